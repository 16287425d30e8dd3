/*
 * Carries the machine from the accepted drop to its first button press. The drop locks the input
 * and starts a counted wait; play_loop ends the wait, unlocks and calls onReady, and onFrame gets
 * the frames after that. Subclass waits begun with lockFor share the same counter.
 */
#include "kakudaiItem/KakudaiSlotMachine.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "mc/SwipeItemMC.h"
#include "runtime/HitTest.h"

#include <utility>

KakudaiSlotMachine::KakudaiSlotMachine(const std::any& context, Slot slot)
    : KakudaiBaseMC(context), machineSlot(slot) {}

bool KakudaiSlotMachine::hitTestSwipeItem(SwipeItemMC& item) {
    const rt::Node* area = childByName(machineSlot.area);
    if (animStat != STEP_ITEM_TAIKI || item.getItemNo() != machineSlot.item || !area ||
        !rt::boxesOverlap(item, *area))
        return false;
    if (game) game->soundMaster->playSE(machineSlot.sound);
    itemRemoveFlg = machineSlot.removeFlg;
    lockFor(STEP_ITEM_DELAY);
    return true;
}

void KakudaiSlotMachine::play_loop() {
    KakudaiBaseMC::play_loop();
    const int key = std::exchange(buttonFlg, 0);
    if (animStat == STEP_ITEM_TAIKI) return;
    if (animStat == STEP_ITEM_DELAY) {
        if (frameOfWait() < waitFrames(START_SECONDS)) return;
        animStat = STEP_BUTTON_TAIKI;
        animFlg = 0;
        // Called after the state and lock are set, so an onReady that calls lockFor keeps its own
        // state.
        onReady();
        return;
    }
    onFrame(key);
}

void KakudaiSlotMachine::lockFor(int state) {
    delayCnt = 0;
    animStat = state;
    animFlg = 1;
}

int KakudaiSlotMachine::waitFrames(double seconds) const {
    return static_cast<int>((game ? game->fps : 24) * seconds);
}
