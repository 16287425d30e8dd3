#pragma once
// Zoom view 2 of stage MUSHI: six butterflies resting on the flowers, caught by tapping them in the
// order of their numbers (the spots on their wings). A tap on a butterfly already passed is ignored;
// the sixth in order makes all six flap, and when the last has flapped the butterfly goes into the
// insect cage (`itemOpenFlg` 3) with the boy's remark. A skipped number makes all six fly away,
// fading as they go; the view stays empty until it is opened again. No parent view.
// (chou butterfly, habataki flapping.)
#include "kakudaiItem/KakudaiBaseMC.h"

#include "runtime/Contract.h"

#include <array>

namespace rt {
class Registry;
}

class MUSHI_KAKUDAI_2_MC : public KakudaiBaseMC {
public:
    enum Step { STEP_END = 0, STEP_TAIKI = 1, STEP_ANIM = 2, STEP_FAIL = 3 };
    static constexpr int BUTTERFLY_MAX = 6;
    static constexpr int PASSWORD_MAX = 6; // taps in a correct sequence
    struct Move {
        double x, y; // points a frame
    };
    static constexpr std::array<Move, BUTTERFLY_MAX> MOVE_ARR = {
        {{3, 6}, {0, -5}, {-5, -5}, {-5, 3}, {-5, -5}, {3, 5}}};
    static constexpr int INSECT = 3; // the butterfly's place in the cage

    explicit MUSHI_KAKUDAI_2_MC(const std::any& context) : KakudaiBaseMC(context) {}
    const char* kind() const override { return "MUSHI_KAKUDAI_2_MC"; }
    static rt::Contract contract();
    void init(); // the butterflies bound as taps with their numbers, resting; the fliers hidden

    void open() override; // after a fly-away: the six back and the count from the start
    void play_loop() override;
    int step() const { return animStat; }

private:
    void onTap(int no);
    void flyAway();
    void fly();
    void caught();
    void rest(bool shown); // the six on their first frame, stopped

    int animStat = STEP_TAIKI;
    int touchFlg = 0;  // the butterfly tapped since the last frame; the last of several
    int activeFlg = 0; // the last one accepted
    int touchNum = 0;  // taps accepted
    int failFlg = 0;   // 1 from the end of a fly-away until the next opening
    int flyAlpha = 0;  // the fliers' opacity in hundredths; below 0 it has gone
};

void register_MUSHI_KAKUDAI_2_MC(rt::Registry& registry);
