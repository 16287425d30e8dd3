#pragma once
// Zoom view 3 of stage MUSHI: the vending machine by the shrine. The 100-yen coin dropped into its
// slot starts it (the coin is used up); a second later its four buttons light with the lamp. Button 2
// is the juice: the machine goes dark, sounds the can falling two frames later and gives the closed can
// (item 3) in the 28th frame. The other buttons only draw the boy's remark. One drink per play; no
// parent view.
#include "kakudaiItem/KakudaiSlotMachine.h"

#include "runtime/Contract.h"

namespace rt {
class Registry;
}

class MUSHI_KAKUDAI_3_MC : public KakudaiSlotMachine {
public:
    static constexpr int BUTTON_MAX = 4;        // `_button1MC` to `_button4MC`: frame 1 unlit, 2 lit
    static constexpr int BUTTON_JUICE = 2;      // the one that gives the drink
    static constexpr int STEP_BUTTON_DELAY = 4; // the drink coming out
    static constexpr int ITEM_CAN = 3;          // the closed can

    explicit MUSHI_KAKUDAI_3_MC(const std::any& context);
    const char* kind() const override { return "MUSHI_KAKUDAI_3_MC"; }
    static rt::Contract contract();

    void init(); // the buttons bound as taps with their keys, the lamp hidden

protected:
    void onReady() override;
    void onFrame(int key) override;

private:
    void light(bool on);
};

void register_MUSHI_KAKUDAI_3_MC(rt::Registry& registry);
