#pragma once
// A machine of a zoom view that starts when the player drops the right item into its slot (the card
// telephone of TIME, the vending machine of MUSHI): the item is used up, the machine takes one second
// under the input lock to start, and from then on takes the presses of its buttons. The pending press
// (`buttonFlg`) is taken at the start of every frame, so a press before the machine is ready is
// dropped. A subclass says what the machine does when ready and with each press.
#include "kakudaiItem/KakudaiBaseMC.h"

class KakudaiSlotMachine : public KakudaiBaseMC {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_ITEM_TAIKI = 1;   // waiting for the item
    static constexpr int STEP_ITEM_DELAY = 2;   // the item going in, input locked
    static constexpr int STEP_BUTTON_TAIKI = 3; // ready for the buttons
    static constexpr double START_SECONDS = 1;  // from the drop to ready

    struct Slot {
        const char* area;  // the slot's drop area
        int item;          // the item it takes
        const char* sound; // played at the drop
        int removeFlg;     // `itemRemoveFlg` given at the drop
    };

    KakudaiSlotMachine(const std::any& context, Slot slot);

    bool hitTestSwipeItem(SwipeItemMC& item) override; // the right item over the slot, once
    void play_loop() override;
    int getAnimStat() const { return animStat; }

protected:
    virtual void onReady() = 0;              // the machine has started
    virtual void onFrame(int /*key*/) = 0;   // every frame from ready on, with the press taken (0 none)
    void lockFor(int state);                 // a wait under the input lock begins: counter 0, locked
    int frameOfWait() { return ++delayCnt; } // counts a frame of the wait; the frame's number
    int waitFrames(double seconds) const;    // int(fps x seconds)

    int buttonFlg = 0; // the key pressed since the last frame; 0 none
    int animStat = STEP_ITEM_TAIKI;

private:
    Slot machineSlot; // where the item goes in
    int delayCnt = 0;
};
