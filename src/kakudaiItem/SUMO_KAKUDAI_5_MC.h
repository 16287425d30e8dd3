#pragma once
// Zoom view 5 of stage SUMO: a paper-sumo bout on a board, fought with two buttons (tonton, the taps
// on the board). Five presses make a bout: each of the first four plays one move, the fifth judges
// it: 1, 2, 1, 1, 2 wins and solves the stage, anything else loses. After a lost bout the boy's
// remark ends, a cover fades in, the bout is reset under it and the cover fades out again. Presses
// made while the buttons are not ready are lost. No parent view, no drop.
#include "kakudaiItem/KakudaiBaseMC.h"

#include "runtime/Contract.h"

#include <array>

namespace rt {
class Registry;
}

class SUMO_KAKUDAI_5_MC : public KakudaiBaseMC {
public:
    enum Step {
        STEP_END = 0,
        STEP_TAIKI = 1,
        STEP_DELAY = 2,
        STEP_LOSE = 3,
        STEP_WIN = 4,
        STEP_FADE_START = 5,
        STEP_FADE_DELAY = 6,
        STEP_FADE_END = 7
    };
    static constexpr int PUSH_MAX = 5;   // presses to a bout
    static constexpr int BUTTON_MAX = 2; // `_button1MC`, `_button2MC`: frame 1 ready, 2 pressed
    static constexpr std::array<int, PUSH_MAX> BUTTON_ANS_ARR = {1, 2, 1, 1, 2};

    explicit SUMO_KAKUDAI_5_MC(const std::any& context) : KakudaiBaseMC(context) {}
    const char* kind() const override { return "SUMO_KAKUDAI_5_MC"; }
    static rt::Contract contract();
    void init(); // the buttons bound as taps with their keys; the bout and the cover take no touch

    void open() override; // the remark, before the first press of a bout
    void play_loop() override;
    void kaiwaEnd() override; // the end of the remark after a lost bout starts the restart
    int step() const { return animStat; }

private:
    void press(int button);
    void judge();
    void ready(bool on); // both buttons at frame 1 and touchable, or pressed and dead
    void fadeIn();
    void fadeDelay();
    void fadeOut();
    void reset();
    bool boutAt(const char* label) const; // the bout stands on the frame of `label`

    int animStat = STEP_TAIKI;
    int pushButtonNum = 0;                       // presses made in this bout
    std::array<int, PUSH_MAX> BUTTON_STAT_ARR{}; // the presses made, in order; 0 not made
    int buttonPushFlg = 0;                       // the press since the last frame; 0 none
    int faleFlg = 0;                             // 1 from a lost bout until its remark ends
    int delayCnt = 0;
};

void register_SUMO_KAKUDAI_5_MC(rt::Registry& registry);
