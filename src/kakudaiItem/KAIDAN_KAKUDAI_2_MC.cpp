/*
 * Runs the change from teacup to box as a chain of states, moved on by one `play_loop` call per
 * frame. `hitTestSwipeItem` starts the chain when the water is dropped, `fade` drives the cover,
 * and the cup and box are swapped while the cover is opaque. From the drop to the remark it takes
 * 10 + 10 + 15 + 10 = 45 calls. `animFlg` is raised for all of that time, and the chain cannot
 * start twice because `animStat` never returns to STEP_TAIKI.
 */
#include "kakudaiItem/KAIDAN_KAKUDAI_2_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/SoundMaster.h"
#include "mc/SwipeItemMC.h"
#include "runtime/HitTest.h"

namespace {

constexpr int FRAME_FULL = 2; // the teacup filled
constexpr int FRAME_OPEN = 2; // the box open
constexpr int FADE_FULL = 10; // tenths of opacity
// fps x 0.4 and fps x 0.6 compared without cutting the fraction: the 10th and the 15th frame.
constexpr double POUR_WAIT = 24 * 0.4;
constexpr double HOLD_WAIT = 24 * 0.6;

void untouchable(rt::Node* node) {
    if (!node) return;
    node->setTouchEnabled(false);
    node->setTouchChildren(false);
}

} // namespace

rt::Contract KAIDAN_KAKUDAI_2_MC::contract() {
    rt::Contract c;
    c.symbol = "KAIDAN_KAKUDAI_2_MC";
    c.children = {{"_yunomiMC", rt::ChildKind::Symbol, FRAME_FULL},
                  {"_hakoMC", rt::ChildKind::Symbol, FRAME_OPEN},
                  {"_fadeMC", rt::ChildKind::Any}};
    c.sounds = {"SE_EKITAI"};
    // Has to match the `talkBokuSet(2, 1)` at the end of the chain.
    c.steps = {"boku_talk_2_1"};
    return c;
}

void KAIDAN_KAKUDAI_2_MC::init() {
    rt::Node* box = childByName("_hakoMC");
    rt::Node* cover = childByName("_fadeMC");
    if (box) {
        box->setVisible(false);
        // The box's children take no touch, so the tap lands on the box itself.
        box->setTouchChildren(false);
        tapOn<KAIDAN_KAKUDAI_2_MC>(*box, [](KAIDAN_KAKUDAI_2_MC& view) { view.kakudaiFlg = 3; });
    }
    if (cover) cover->setVisible(false);
    untouchable(cover);
    // The cup needs no touch: a drop on it is found by comparing boxes.
    untouchable(childByName("_yunomiMC"));
}

bool KAIDAN_KAKUDAI_2_MC::hitTestSwipeItem(SwipeItemMC& item) {
    rt::Clip* cup = child("_yunomiMC");
    if (animStat != STEP_TAIKI || item.getItemNo() != WATER || !cup || !rt::boxesOverlap(item, *cup))
        return false;
    if (game) game->soundMaster->playSE("SE_EKITAI");
    cup->showFrame(FRAME_FULL);
    itemRemoveFlg = WATER;
    delayCnt = 0;
    animStat = STEP_DELAY;
    animFlg = 1;
    return true;
}

void KAIDAN_KAKUDAI_2_MC::play_loop() {
    switch (animStat) {
    case STEP_DELAY:
        if (++delayCnt < POUR_WAIT) return;
        // Shows the cover at opacity 0 and sets the count to 0, from which the next ten calls
        // raise it to 10.
        fade(0);
        animStat = STEP_FADE_START;
        return;
    case STEP_FADE_START:
        fade(fadeTenths + 1);
        if (fadeTenths < FADE_FULL) return;
        delayCnt = 0;
        animStat = STEP_FADE_DELAY;
        return;
    case STEP_FADE_DELAY:
        if (++delayCnt < HOLD_WAIT) return;
        // Both changes fall in one call, under the full cover, so neither is seen.
        if (rt::Node* cup = childByName("_yunomiMC")) cup->setVisible(false);
        if (rt::Node* box = childByName("_hakoMC")) box->setVisible(true);
        animStat = STEP_FADE_END;
        return;
    case STEP_FADE_END:
        fade(fadeTenths - 1);
        if (fadeTenths > 0) return;
        // Restores the full opacity for the hidden cover. `fade` also makes the cover visible, so
        // hiding it has to come after.
        fade(FADE_FULL);
        if (rt::Node* cover = childByName("_fadeMC")) cover->setVisible(false);
        animStat = STEP_END;
        talkBokuSet(2, 1);
        animFlg = 0;
        return;
    default:
        return;
    }
}

void KAIDAN_KAKUDAI_2_MC::fade(int tenths) {
    // Whole tenths make the tests for 10 and 0 exact, which repeated steps of 0.1 would not. The
    // count is stored before the cover is looked up, so the chain reaches its end even without
    // one.
    fadeTenths = tenths;
    rt::Node* cover = childByName("_fadeMC");
    if (!cover) return;
    cover->setVisible(true);
    cover->setAlpha(tenths / 10.0);
}

void KAIDAN_KAKUDAI_2_MC::gimicClear() {
    // Changes the frame only; it was `play_loop` that made the box visible.
    if (rt::Clip* box = child("_hakoMC")) box->showFrame(FRAME_OPEN);
}

void register_KAIDAN_KAKUDAI_2_MC(rt::Registry& registry) {
    registerKakudaiView<KAIDAN_KAKUDAI_2_MC>(registry, "KAIDAN_KAKUDAI_2_MC");
}
