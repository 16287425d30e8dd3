#pragma once
// Zoom view 1 of stage HANABI: the boy's phone. The first tap on its light app switches the light on
// (the app and the screen go to frame 2); 9 frames later the boy says so and the view asks to be
// closed. The item view reads `lightFlg` every puzzle frame and hands it to the two dark places
// (views 2 and 3) and to the stage clip. No parent view; only the stage's dialogue opens it.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiStageValue.h"

#include "runtime/Contract.h"

namespace rt {
class Registry;
}

class HANABI_KAKUDAI_1_MC : public KakudaiBaseMC, public KakudaiStageValue {
public:
    using KakudaiBaseMC::KakudaiBaseMC;
    static constexpr int STEP_END = 0;
    static constexpr int STEP_TAIKI = 1; // waiting for the tap on the app
    static constexpr int STEP_DELAY = 2; // the light on, the remark on its way
    static constexpr int FRAME_LIT = 2;  // of the app and of the screen

    const char* kind() const override { return "HANABI_KAKUDAI_1_MC"; }
    static rt::Contract contract();

    void init(); // the tap on the app bound
    void play_loop() override;
    int stageValue() const override { return lightFlg; }
    int getAnimStat() const { return animStat; }

    int lightFlg = 0; // 1 once the light is on, for the rest of the stage

private:
    void onLightApp();

    int animStat = STEP_TAIKI;
    int delayCnt = 0;
};

void register_HANABI_KAKUDAI_1_MC(rt::Registry& registry);
