/*
 * Switches a faucet between its frames by taps and washes an item dropped on it while the water
 * runs. The current frame is the only record of whether the water is on, so onTap,
 * hitTestSwipeItem and close all read it.
 */
#include "kakudaiItem/TOMATO_KAKUDAI_1_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/SoundMaster.h"
#include "mc/SwipeItemMC.h"
#include "runtime/HitTest.h"

rt::Contract TOMATO_KAKUDAI_1_MC::contract() {
    rt::Contract c;
    c.symbol = "TOMATO_KAKUDAI_1_MC";
    c.children = {{"_itemHitAreaMC", rt::ChildKind::Hit}};
    c.frames = 2;
    return c;
}

void TOMATO_KAKUDAI_1_MC::init() {
    showFrame(FRAME_CLOSED);
    if (rt::Node* area = childByName("_itemHitAreaMC")) itemHitAreaMC = area->handle();
    tapOn<TOMATO_KAKUDAI_1_MC>(*this, [](TOMATO_KAKUDAI_1_MC& view) { view.onTap(); });
}

// The faucet turns round its frames: from the last one back to the first.
void TOMATO_KAKUDAI_1_MC::onTap() {
    // After the wash the frame can no longer change by a tap, so the water keeps running until the
    // view closes.
    if (tomatoWashFlg == 1 || !game) return;
    const int next = currentFrame() == totalFrames() ? FRAME_CLOSED : currentFrame() + 1;
    showFrame(next);
    game->soundMaster->playSE("SE_JAGUCHI");
    if (next == FRAME_CLOSED)
        game->soundMaster->stopSE("SE_MIZU");
    else if (next == FRAME_RUNNING)
        game->soundMaster->playSE("SE_MIZU");
}

// The item number is not tested: whatever goes under the water is washed.
bool TOMATO_KAKUDAI_1_MC::hitTestSwipeItem(SwipeItemMC& item) {
    auto area = itemHitAreaMC.lock();
    // The boxes need only overlap; a refused item changes nothing.
    if (currentFrame() != FRAME_RUNNING || !area || !rt::boxesOverlap(item, *area)) return false;
    if (game) game->soundMaster->playSE("SE_WASH");
    tomatoWashFlg = 1;
    clearDentatuFlg = 1;
    return true;
}

void TOMATO_KAKUDAI_1_MC::open() {
    // tomatoWashFlg is kept, so a washed view reopens closed and stays so.
    showFrame(FRAME_CLOSED);
}

void TOMATO_KAKUDAI_1_MC::close() {
    // This depends on the frame still being the running one, so the reset to frame 1 is left to
    // open.
    if (currentFrame() == FRAME_RUNNING && game) game->soundMaster->stopSE("SE_MIZU");
}

void register_TOMATO_KAKUDAI_1_MC(rt::Registry& registry) {
    registerKakudaiView<TOMATO_KAKUDAI_1_MC>(registry, "TOMATO_KAKUDAI_1_MC");
}
