/*
 * Keeps one block of ice in two values, iceSetFlg for its presence and iceCnt for the turns made
 * on it. A drop sets the first, the handle raises the second and moves the shaved ice on by a
 * frame, and a tap on the finished ice requests the item and returns both to 0.
 */
#include "kakudaiItem/KAKIGORI_KAKUDAI_4_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/SwipeItemMC.h"
#include "runtime/HitTest.h"

namespace {

constexpr int FRAME_UNSHAVED = 1;

} // namespace

rt::Contract KAKIGORI_KAKUDAI_4_MC::contract() {
    rt::Contract c;
    c.symbol = "KAKIGORI_KAKUDAI_4_MC";
    c.children = {{"_iceHitAreaMC", rt::ChildKind::Any},    {"_handleMC", rt::ChildKind::Symbol, 2},
                  {"_handleHitAreaMC", rt::ChildKind::Any}, {"_kakigoriMC", rt::ChildKind::Symbol, 2},
                  {"_mitsuMC", rt::ChildKind::Any},         {"_milkMC", rt::ChildKind::Any}};
    c.sounds = {"SE_TAP", "SE_KAJIRU"};
    c.steps = {"boku_talk_1_3", "boku_talk_1_4"};
    return c;
}

void KAKIGORI_KAKUDAI_4_MC::init() {
    // Neither needs touch to do its work: the first is the box a dropped block must overlap, the
    // second is swung by taps on `_handleHitAreaMC`.
    for (const char* name : {"_iceHitAreaMC", "_handleMC"})
        if (rt::Node* mc = childByName(name)) Tutility::toEnabled(*mc, false);
    if (rt::Node* area = childByName("_handleHitAreaMC"))
        tapOn<KAKIGORI_KAKUDAI_4_MC>(*area, [](KAKIGORI_KAKUDAI_4_MC& view) { view.onHandle(); });
    if (rt::Node* shaved = childByName("_kakigoriMC")) {
        shaved->setTouchChildren(false);
        tapOn<KAKIGORI_KAKUDAI_4_MC>(*shaved, [](KAKIGORI_KAKUDAI_4_MC& view) { view.onKakigori(); });
    }
    if (rt::Node* syrup = childByName("_mitsuMC")) {
        syrup->setTouchChildren(false);
        tapOn<KAKIGORI_KAKUDAI_4_MC>(*syrup,
                                     [](KAKIGORI_KAKUDAI_4_MC& view) { view.take("_mitsuMC", ITEM_SYRUP); });
    }
    if (rt::Node* milk = childByName("_milkMC")) {
        milk->setTouchChildren(false);
        tapOn<KAKIGORI_KAKUDAI_4_MC>(*milk,
                                     [](KAKIGORI_KAKUDAI_4_MC& view) { view.take("_milkMC", ITEM_MILK); });
    }
}

// The first frame stands for no turns, so a clip of 5 frames takes 4. Without the clip the result
// is 0 and a loaded shaver counts as finished at once.
int KAKIGORI_KAKUDAI_4_MC::iceMax() const {
    const rt::Clip* shaved = child("_kakigoriMC");
    return shaved ? shaved->totalFrames() - FRAME_UNSHAVED : 0;
}

// A second block is refused while one is in; a refusal returns false, so the item is not used up.
bool KAKIGORI_KAKUDAI_4_MC::hitTestSwipeItem(SwipeItemMC& item) {
    rt::Node* place = childByName("_iceHitAreaMC");
    if (item.getItemNo() != ITEM_ICE || iceSetFlg != 0 || !place || !rt::boxesOverlap(item, *place))
        return false;
    iceSetFlg = 1;
    talkBokuSet(1, 3);
    return true;
}

// The handle has two frames, so its next frame swaps them at each turn.
void KAKIGORI_KAKUDAI_4_MC::onHandle() {
    rt::Clip* handle = child("_handleMC");
    // Tested before the handle moves, so a turn past the end neither swings it nor raises iceCnt,
    // and the frame set below stays within the clip.
    if (iceSetFlg == 1 && iceCnt >= iceMax()) {
        talkBokuSet(1, 4);
        return;
    }
    if (handle) handle->showFrame(handle->currentFrame() == handle->totalFrames() ? 1 : 2);
    if (iceSetFlg == 0) {
        if (game) game->soundMaster->playSE("SE_TAP");
        return;
    }
    ++iceCnt;
    if (game) game->soundMaster->playSE("SE_KAJIRU");
    if (rt::Clip* shaved = child("_kakigoriMC")) shaved->showFrame(iceCnt + FRAME_UNSHAVED);
}

// Clearing both values lets the next block be dropped in and counted from 0.
void KAKIGORI_KAKUDAI_4_MC::onKakigori() {
    if (iceSetFlg == 0 || iceCnt < iceMax()) return;
    if (rt::Node* shaved = childByName("_kakigoriMC")) shaved->setVisible(false);
    itemGetFlg = ITEM_SHAVED;
    iceSetFlg = 0;
    iceCnt = 0;
}

void KAKIGORI_KAKUDAI_4_MC::take(const char* name, int item) {
    if (rt::Node* mc = childByName(name)) mc->setVisible(false);
    itemGetFlg = item;
    stageItemGetFlg = item;
}

void register_KAKIGORI_KAKUDAI_4_MC(rt::Registry& registry) {
    registerKakudaiView<KAKIGORI_KAKUDAI_4_MC>(registry, "KAKIGORI_KAKUDAI_4_MC");
}
