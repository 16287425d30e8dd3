#pragma once
// Zoom view 1 of stage HIMAWARI: the sunflower's head with 397 seeds set out in rings, which the view
// makes as its own children at construction. The finger rubbed over the head takes every seed it
// passes: the touch down and every move of the held touch test all seeds, each seed taken counts once
// and sounds one of five notes in turn. The view keeps the count; the item view adds it to view 2's
// and solves the stage at 400. No parent view. Built by the item view on first use and kept until the
// game scene goes; seeds taken stay taken.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiStageValue.h"

#include "runtime/Contract.h"
#include "runtime/Geometry.h"

#include <memory>
#include <vector>

class ItemTaneMC;

namespace rt {
class Library;
class Registry;
} // namespace rt

class HIMAWARI_KAKUDAI_1_MC : public KakudaiBaseMC, public KakudaiStageValue {
public:
    using KakudaiBaseMC::KakudaiBaseMC;
    static constexpr int TANE_MAX = 397; // seeds on the head
    static constexpr int SE_MAX = 5;     // "SE_GET_1" to "SE_GET_5"

    const char* kind() const override { return "HIMAWARI_KAKUDAI_1_MC"; }
    static rt::Contract contract();

    // The places of the seeds 1 to `count` around the head's centre, for a head of radius `r0`: each
    // seed a whole number of degrees past the one before (the step 360 / seeds of the ring, cut), a new
    // ring at 360, 18 points further in and 6 seeds fewer, both starting over when spent.
    static std::vector<rt::Point> taneLayout(double r0, int count = TANE_MAX);

    void init(const rt::Library& library); // the seeds laid out on `_taneAddAreaMC`, the touch bound
    int stageValue() const override { return taneGetNum; }

    int taneGetNum = 0; // seeds taken

private:
    void pick(rt::Point stagePoint);

    std::vector<std::shared_ptr<ItemTaneMC>> tanes; // the children "tane1" to "tane397", in order
    int seFlg = 1;                                  // the note of the next seed taken, 1 to SE_MAX
};

void register_HIMAWARI_KAKUDAI_1_MC(rt::Registry& registry);
