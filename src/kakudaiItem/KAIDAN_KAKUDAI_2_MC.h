#pragma once
// The teacup view of stage KAIDAN: the teacup takes the water of the bottle (item 5 dropped on it),
// then, with the input locked, a cover fades in, the box that stood behind the cup takes its place
// and the cover fades out, and the boy remarks on the box. A tap on the box asks for its hub (view
// 3); when the box's lock (view 4) is solved, the item view calls `gimicClear` and the box shows
// open. Only item 5 on the teacup is taken; every other drop goes back to the bar.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiHub.h"

#include "runtime/Contract.h"

class KAIDAN_KAKUDAI_2_MC : public KakudaiBaseMC, public KakudaiHub {
public:
    enum Step {
        STEP_END = 0,
        STEP_TAIKI = 1,
        STEP_DELAY = 2,
        STEP_FADE_START = 3,
        STEP_FADE_DELAY = 4,
        STEP_FADE_END = 5
    };
    static constexpr int WATER = 5; // the bottle once turned in the item view

    explicit KAIDAN_KAKUDAI_2_MC(const std::any& context) : KakudaiBaseMC(context) {}
    const char* kind() const override { return "KAIDAN_KAKUDAI_2_MC"; }
    static rt::Contract contract();
    void init();

    bool hitTestSwipeItem(SwipeItemMC& item) override;
    void play_loop() override;
    void gimicClear() override;
    int step() const { return animStat; }

private:
    void fade(int tenths); // the cover's opacity in tenths
    rt::Clip* child(const char* name) const { return dynamic_cast<rt::Clip*>(childByName(name)); }

    int animStat = STEP_TAIKI;
    int delayCnt = 0;
    int fadeTenths = 0;
};
