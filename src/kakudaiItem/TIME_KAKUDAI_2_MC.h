#pragma once
// Zoom view 2 of stage TIME: the card telephone in the booth. The telephone card dropped into its slot
// starts it (the card is used up); three of its twelve keys then make a call, the number running into
// the display from the right. 1, 1, 7 reaches the time of day: 12 frames later the boy's remark, and
// the keys go dead for good. Any other number: 14 frames later another remark and an empty display
// for a new try. Reached from the booth (view 1), which the back button returns to.
#include "kakudaiItem/KakudaiSlotMachine.h"

#include "runtime/Contract.h"

#include <array>

namespace rt {
class Registry;
}

class TIME_KAKUDAI_2_MC : public KakudaiSlotMachine {
public:
    static constexpr int BUTTON_MAX = 12;      // keys `_button1MC` to `_button12MC`, key i numbered i
    static constexpr int PASSWORD_MAX = 3;     // keys of a call
    static constexpr int STEP_CLEAR_DELAY = 5; // the right number called
    static constexpr int STEP_FAIL_DELAY = 6;  // a wrong number called
    static constexpr std::array<int, PASSWORD_MAX> ANS_BUTTON_ARR = {1, 1, 7};

    explicit TIME_KAKUDAI_2_MC(const std::any& context);
    const char* kind() const override { return "TIME_KAKUDAI_2_MC"; }
    static rt::Contract contract();

    void init(); // the keys bound as press buttons, the display and the start text hidden
    void open() override;

    int gimicClearFlg = 0; // 1 once the right number has been called

protected:
    void onReady() override;
    void onFrame(int key) override;

private:
    void press(int key);
    void restartStep();

    std::array<int, PASSWORD_MAX + 1> BUTTON_STAT_ARR = {}; // the keys of this try from 1; 0 none
    int ketaNum = 0;                                        // keys entered in this try
};

void register_TIME_KAKUDAI_2_MC(rt::Registry& registry);
