#pragma once
// The digit-wheel lock shared by the wheel views: a row of wheels `_button1MC`..., each tap moving
// its wheel on by one (the last position wraps to 1) and showing it on `_number1MC`...; after every
// tap the positions are compared with the view's combination, and a match must then stand
// unchanged for `DELAY_TIMING` frames (a tap during the wait cancels it). The success then either
// hands over to the view's hub (`gimicClearFlg`, after a short step with the input locked) or
// clears the stage at once. Each view is a row of `WheelLockRow`: its combination, positions,
// start, sounds and result. The lock runs only while it is the shown zoom view, so a wait pauses
// while the item view is closed; nothing of it is saved.
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiLock.h"

#include "runtime/Contract.h"

#include <vector>

namespace rt {
class Registry;
}

struct WheelLockRow {
    enum class Result { HandOver, Clear };
    const char* symbol;
    int passwordMax;         // positions 1 to passwordMax
    int start;               // the position of every wheel at construction
    std::vector<int> answer; // one position per wheel
    const char* tapSound;
    Result result;
    const char* successSound; // at the end of the settle wait
    int parent;               // kakudaiUwagakiFlg
};

class KakudaiWheelLock : public KakudaiBaseMC, public KakudaiLock {
public:
    static constexpr int DELAY_TIMING = 5;   // frames a matching combination must stand
    static constexpr int HAND_OVER_WAIT = 9; // int(fps x 0.4): the success step before the hand-over
    enum Step { STEP_END = 0, STEP_TAIKI = 1, STEP_DELAY = 2 };

    KakudaiWheelLock(const std::any& context, const WheelLockRow& row);
    const char* kind() const override { return row.symbol; }
    static rt::Contract contract(const WheelLockRow& row);
    static void regist(rt::Registry& registry, const WheelLockRow& row);

    void play_loop() override;
    int getGimicClearFlg() const override { return gimicClearFlg; }
    void setGimicClearFlg(int flg) override { gimicClearFlg = flg; }

    int position(int wheel) const { return BUTTON_STAT_ARR.at(static_cast<size_t>(wheel)); }
    int step() const { return animStat; }

    int gimicClearFlg = 0;

private:
    void init(); // binds the wheels and shows the start positions
    void turn(int wheel);
    void compare();
    void succeed();
    int buttonMax() const { return static_cast<int>(row.answer.size()); }

    const WheelLockRow& row;
    std::vector<int> BUTTON_STAT_ARR; // element 0 unused
    int buttonFlg = 0;
    bool isClear = false;
    int delayCnt = 0;
    int animStat = STEP_TAIKI;
};
