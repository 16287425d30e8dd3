/*
 * Manages one page of stage frames: which stages they show, their opening and closing, their
 * unlock animations and taps on them. `create` collects the frames and `setWaku` gives them stage
 * numbers, on which the state checks and `onTap` rely. `wakuAnimSet` starts a page animation, and
 * `play_loop` steps the frames and notices its end. The two Hako checks start unlock animations
 * and advance the saved stage state in the same step.
 */
#include "mc/PageMC.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/MyClickManager.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "mc/SelectWakuBaseMC.h"
#include "runtime/HitTest.h"
#include "runtime/PointerEvent.h"

#include <string>

PageMC::PageMC(const std::any& context) : game(context) {}

rt::Contract PageMC::contract() {
    rt::Contract c;
    for (int slot = 1; slot <= ONE_PAGE_MAX; ++slot)
        c.children.push_back({"_wakuAnim" + std::to_string(slot) + "MC", rt::ChildKind::Symbol});
    c.sounds = {"SE_KAMI_MEKURU", "SE_STAGE_KAIHO"};
    return c;
}

std::shared_ptr<PageMC> PageMC::create(GameContext& game, TapCallback onTap) {
    auto page = DrawnClass::create(game.library(), game.registryContext());
    page->tapCallback = std::move(onTap);
    game.myClickManager->addEventListener(
        *page, rt::whileAlive(*page, [](PageMC& p, const rt::PointerEvent& e) { p.onTap(e.stagePoint); }));
    for (int slot = 1; slot <= ONE_PAGE_MAX; ++slot) {
        auto* frame = page->childAs<SelectWakuBaseMC>("_wakuAnim" + std::to_string(slot) + "MC");
        if (!frame) continue;
        // The page shares ownership of its frames. A frame the layout lacks leaves a null entry,
        // which the other methods skip.
        page->WAKU_ARR[slot] = std::static_pointer_cast<SelectWakuBaseMC>(frame->shared_from_this());
        frame->animStop();
    }
    return page;
}

SelectWakuBaseMC* PageMC::waku(int slot) const {
    return slot >= 1 && slot <= ONE_PAGE_MAX ? WAKU_ARR[slot].get() : nullptr;
}

bool PageMC::inUse(int slot) const {
    const SelectWakuBaseMC* frame = waku(slot);
    // The last page may have more slots than stages remain; those beyond the stage count are not
    // in use.
    return frame && frame->getUseFlg() == 1 && frame->getStageNo() <= game->_tables->getStageNum();
}

void PageMC::setWaku(int no) {
    pageNo = no;
    // Pages count from 1: slot 1 of page 1 is stage 1, and slot 1 of page 2 is stage
    // `ONE_PAGE_MAX` + 1.
    for (int slot = 1; slot <= ONE_PAGE_MAX; ++slot)
        if (SelectWakuBaseMC* frame = waku(slot)) frame->changeSamune((pageNo - 1) * ONE_PAGE_MAX + slot);
}

void PageMC::wakuAnimSet(int stat) {
    animStat = stat;
    for (int slot = 1; slot <= ONE_PAGE_MAX; ++slot) {
        SelectWakuBaseMC* frame = waku(slot);
        if (!frame) continue;
        if (stat == ANIM_CLOSE)
            frame->popClose();
        else if (stat == ANIM_OPEN)
            frame->popOpen();
    }
    // Played after the loop, so a closing page sounds once and not once per frame.
    if (stat == ANIM_CLOSE) game->soundMaster->playSE("SE_KAMI_MEKURU");
}

bool PageMC::checkClearKaihoHako() {
    bool started = false;
    for (int slot = 1; slot <= ONE_PAGE_MAX; ++slot) {
        if (!inUse(slot)) continue;
        SelectWakuBaseMC& frame = *waku(slot);
        if (frame.getIsShutter() != 0) continue;
        if (game->pro->getStageStatFlg(frame.getStageNo()) != Tables::STEP_CLEAR_TAIKI) continue;
        frame.startShutter();
        // Advancing the state as the animation starts keeps a later call from starting it again
        // for this stage. `checkIsClearKaiho` reports whether the shutter is still set.
        game->pro->changeStageStat(frame.getStageNo(), Tables::STEP_CLEAR);
        started = true;
    }
    return started;
}

bool PageMC::checkKaihoHako() {
    bool started = false;
    for (int slot = 1; slot <= ONE_PAGE_MAX; ++slot) {
        if (!inUse(slot)) continue;
        SelectWakuBaseMC& frame = *waku(slot);
        if (frame.getIsDissolve() != 0) continue;
        if (game->pro->getStageStatFlg(frame.getStageNo()) != Tables::STEP_KAIHO_TAIKI) continue;
        frame.startDissolve();
        // From this state on `onTap` accepts the stage, even while its frame is still dissolving.
        game->pro->changeStageStat(frame.getStageNo(), Tables::STEP_TAIKI);
        started = true;
    }
    if (started) game->soundMaster->playSE("SE_STAGE_KAIHO");
    return started;
}

bool PageMC::checkIsClearKaiho() const {
    for (int slot = 1; slot <= ONE_PAGE_MAX; ++slot)
        if (inUse(slot) && waku(slot)->getIsShutter() != 0) return true;
    return false;
}

bool PageMC::checkIsKaiho() const {
    for (int slot = 1; slot <= ONE_PAGE_MAX; ++slot)
        if (inUse(slot) && waku(slot)->getIsDissolve() != 0) return true;
    return false;
}

void PageMC::play_loop() {
    for (int slot = 1; slot <= ONE_PAGE_MAX; ++slot)
        if (SelectWakuBaseMC* frame = waku(slot)) frame->play_loop();
    // The frames have just been stepped, so this sees their new positions. Closing is judged by
    // the last slot and opening by the first; if that frame is missing, the animation counts as
    // done at once.
    if (animStat == ANIM_CLOSE) {
        const SelectWakuBaseMC* last = waku(ONE_PAGE_MAX);
        if (!last || last->currentFrame() == last->totalFrames()) animStat = ANIM_DONE;
    } else if (animStat == ANIM_OPEN) {
        const SelectWakuBaseMC* first = waku(1);
        if (!first || first->currentLabel() == "OPEN_END") animStat = ANIM_DONE;
    }
}

// Slots are tried in order; a frame of a locked or unlock-pending stage is passed over.
void PageMC::onTap(rt::Point stagePoint) {
    for (int slot = 1; slot <= ONE_PAGE_MAX; ++slot) {
        if (!inUse(slot)) continue;
        const SelectWakuBaseMC& frame = *waku(slot);
        // Bounds are taken in stage space to match the tap point.
        if (!rt::contains(frame.boundsIn(nullptr), stagePoint)) continue;
        if (game->pro->getStageStatFlg(frame.getStageNo()) < Tables::STEP_TAIKI) continue;
        if (tapCallback) tapCallback(frame.getStageNo());
        // One tap reports at most one stage, and nothing of the page is touched after the callback
        // returns.
        return;
    }
}

void PageMC::_remove() {
    game->myClickManager->removeEventListenerAll(*this);
    for (auto& frame : WAKU_ARR) {
        // Each frame is shut down before the page drops its share of it; afterwards `waku` returns
        // null for every slot.
        if (frame) frame->_remove();
        frame.reset();
    }
    removeChildren();
}
