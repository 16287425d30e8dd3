#pragma once
// Zoom view 1 of stage TOMATO: a faucet. A tap on the view turns the water on (frame 2) or off
// (frame 1); the dirty tomato dropped under the running water is washed, which solves the stage (the
// item view then turns it into item 2, the clean tomato). No parent view. Built by the item view
// through the class registry on first use and kept until the game scene goes.
#include "kakudaiItem/KakudaiBaseMC.h"

#include "runtime/Contract.h"

namespace rt {
class Registry;
}

class TOMATO_KAKUDAI_1_MC : public KakudaiBaseMC {
public:
    using KakudaiBaseMC::KakudaiBaseMC;
    static constexpr int FRAME_CLOSED = 1;  // the tap closed
    static constexpr int FRAME_RUNNING = 2; // the water running ("SE_MIZU" loops)

    const char* kind() const override { return "TOMATO_KAKUDAI_1_MC"; }
    static rt::Contract contract();

    void init(); // frame 1, the tap on the whole view bound

    bool hitTestSwipeItem(SwipeItemMC& item) override; // any item under the running water
    void open() override;                              // the faucet shows closed, no sound changes
    void close() override;                             // the running water stops sounding

    int tomatoWashFlg = 0; // 1 once the tomato is washed: taps change nothing more

private:
    void onTap();
};

void register_TOMATO_KAKUDAI_1_MC(rt::Registry& registry);
