#pragma once
// The combination lock shared by the lock views: a row of controls (digit wheels, buttons, track
// pieces, balls, dials, push buttons), each tap moving one control on by a position. A tap only
// stores its control; the frame takes it, so a tap that comes while the lock is not waiting (a turn,
// the success) is dropped. The positions together are compared with the view's combination, and a
// match counts at once, must stand unchanged for a settle wait (a tap during it cancels it), or is
// tried by an open button. The success then runs its beats (sounds, a talk, the input locked from
// the first beat to the last) and ends in the hand-over to the view's hub (`gimicClearFlg`) or the
// stage clear. Each view is a `ComboLockRow`: its controls, positions, combination, sounds and
// success. The lock runs only while it is the shown zoom view, so every wait pauses while the item
// view is closed; nothing of it is saved.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiLock.h"

#include "runtime/Contract.h"

#include <vector>

namespace rt {
class Registry;
}

struct ComboLockRow {
    enum class Move {
        Wrap,     // + 1, the last position to the first
        Bounce,   // back and forth between the first and the last position
        PressOnce // a press hides the button and records it; the combination is the order of presses
    };
    enum class Result { None, HandOver, Clear };
    struct Talk {
        int a = 0, b = 0; // boku_talk_<a>_<b>; 0 = none
    };
    struct Beat {
        int wait = 0; // frames after the beat before
        const char* sound = nullptr;
        Talk talk = {};
        Result result = Result::None;
    };
    struct Button { // a press button of the button service
        const char* name = nullptr;
        double pressedScale = 1;
    };
    struct Cue { // a child sent to a label when the lock is solved
        const char* child;
        const char* label;
        bool play; // shown and played on from the label (hidden, without touches, until then), or stopped
                   // there
    };

    static constexpr int DELAY_TIMING = 5; // frames a settled match must stand
    static constexpr int WAIT_SHORT = 9;   // int(fps x 0.4)
    static constexpr int WAIT_LONG = 12;   // int(fps x 0.5)
    // The success of the hub locks: the click and the boy's remark with the input locked, then the
    // hand-over.
    static std::vector<Beat> remarkThenHandOver() {
        return {{.sound = "SE_KATI", .talk = {1, 2}}, {.wait = WAIT_SHORT, .result = Result::HandOver}};
    }

    const char* symbol = nullptr;
    int controls = 0; // children `control`1MC ... `control`<controls>MC
    const char* control = "_button";
    const char* display = nullptr; // separate display children ("_number"); none: a control shows itself
    int first = 1;                 // positions first to last
    int last = 0;
    int start = 0;
    std::vector<int> answer = {}; // one position per control; for PressOnce the buttons in their order
    Move move = Move::Wrap;
    bool quarterTurns = false; // a position is shown as an angle of 90 degrees a step, not a frame
    int turnFrames = 0;        // frames of a turn's animation
    int settle = 0;            // frames a match must stand; 0 = it counts at once
    const char* tapSound = nullptr;
    Button open = {};    // the match is tried only at its press
    Talk wrongTalk = {}; // at a press of `open` on a wrong combination
    Button reset = {};   // sets every control back to `start`
    std::vector<Beat> success = {};
    std::vector<Cue> solvedCues = {};
    bool freezeOnSolve = false; // the view takes no touches once solved
    int parent = 0;             // kakudaiUwagakiFlg
};

class KakudaiComboLock : public KakudaiBaseMC, public KakudaiLock {
public:
    enum Step { STEP_END = 0, STEP_TAIKI = 1, STEP_DELAY = 2, STEP_TURN = 3 };

    KakudaiComboLock(const std::any& context, const ComboLockRow& row);
    const char* kind() const override { return row.symbol; }
    static rt::Contract contract(const ComboLockRow& row);
    // `file` is the row's own, where the lint reports its names.
    static void regist(rt::Registry& registry, const ComboLockRow& row, const char* file = __builtin_FILE());

    void play_loop() override;
    void _remove() override;
    int getGimicClearFlg() const override { return gimicClearFlg; }
    void setGimicClearFlg(int flg) override { gimicClearFlg = flg; }

    int position(int control) const { return BUTTON_STAT_ARR.at(static_cast<size_t>(control)); }
    int step() const { return animStat; }

    int gimicClearFlg = 0;

private:
    void init();
    void bindControl(int i);
    void bindButton(const ComboLockRow::Button& button, void (*onPress)(KakudaiComboLock&));
    void tap(int control);
    void press(int button);
    void move(int control);
    void turn();
    void show(int control);
    void compare();
    void tryOpen();
    void resetAll();
    void succeed();
    void runBeat();
    rt::Node* controlNode(int i) const;

    const ComboLockRow& row;
    std::vector<int> BUTTON_STAT_ARR;     // element 0 unused
    std::vector<int> BUTTON_OLD_STAT_ARR; // the place before the last move (Bounce)
    std::vector<int> PUSH_NO_ARR;         // the presses of the attempt (PressOnce)
    int buttonFlg = 0;                    // the control tapped since the last frame
    bool openFlg = false;                 // the open button pressed since the last frame
    bool clearHanteiFlg = false;          // the positions equal the combination
    bool isClear = false;                 // the settle wait runs
    int turning = 0;                      // the control in its turn
    int delayCnt = 0;
    size_t beatNo = 0; // the next beat of the success
    int animStat = STEP_TAIKI;
};
