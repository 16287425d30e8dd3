#pragma once
// Zoom view 2 of stage HIMAWARI: the ground under the sunflower, with two seeds in the open and one
// under the fallen leaves. A tap on the leaves sweeps them away; a fifth of a second later the seed
// under them takes taps. Each seed tapped is taken once; the view keeps the count, which the item view
// adds to view 1's. No parent view; built by the item view on first use and kept.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiStageValue.h"

#include "runtime/Contract.h"

namespace rt {
class Registry;
}

class HIMAWARI_KAKUDAI_2_MC : public KakudaiBaseMC, public KakudaiStageValue {
public:
    using KakudaiBaseMC::KakudaiBaseMC;
    static constexpr int STEP_TAIKI = 1; // waiting for taps
    static constexpr int STEP_DELAY = 2; // the leaves just swept away

    const char* kind() const override { return "HIMAWARI_KAKUDAI_2_MC"; }
    static rt::Contract contract();

    void init(); // the leaves and the three seeds bound; the seed under the leaves takes no touch yet
    int stageValue() const override { return taneGetNum; }
    int getAnimStat() const { return animStat; }

    int taneGetNum = 0; // seeds taken, at most 3

private:
    void onLeaves();
    void onTane(const char* name);

    int animStat = STEP_TAIKI;
};

void register_HIMAWARI_KAKUDAI_2_MC(rt::Registry& registry);
