#include "common/PuzzleFrame.h"

#include "GameContext.h"
#include "Tables.h"
#include "common/ItemBar.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StageRules.h"
#include "lib/Tutility.h"
#include "mc/ItemWakuMC.h"
#include "mc/SwipeItemMC.h"
#include "pop/ItemPop.h"
#include "pop/ItemPopRules.h"
#include "runtime/Stage.h"
#include "stage/STAGE_BASE.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double MANUAL_OUT_X = 1000;   // the first tutorial sheet, once closed
constexpr double TALK_HIT_ALPHA = 0.2;  // the tap area during a talk started by the item view
constexpr double TALK_ITEM_ALPHA = 0.5; // the bar's pictures during such a talk
constexpr int MOUSE_DOWN = 1, MOUSE_UP = 2, MOUSE_MOVE = 3;

void playLabel(const rt::Handle& mc, const char* label) {
    if (auto clip = mc.as<rt::Clip>()) clip->playFrom(label);
}

} // namespace

PuzzleFrame::PuzzleFrame(Owner& o, Def d) : owner(o), def(std::move(d)) {
    if (auto header = def.header.lock()) {
        bar = std::make_unique<ItemBar>(*header, def.swipeItemMC, def.stageTag);
        if (rt::Node* sheet = header->childByName("_manual2MC")) manual2MC = sheet->handle();
    }
}

PuzzleFrame::~PuzzleFrame() = default;

// The puzzle frame -------------------------------------------------------------------------------------

// Talk requests first, so a talk asked for in this frame starts before the item view is stepped.
bool PuzzleFrame::nazotokiLoop() {
    auto stage = def.stageMC.as<STAGE_BASE>();
    auto pop = def.itemPop.as<ItemPop>();
    if (!stage || !pop || !bar) return false;
    stage->play_loop();
    talkRequests(*stage);
    const bool animating = itemPopLoop();
    if (pop->getStat() > 0) {
        itemPopFlgCatch();
        if (pop->clearDentatuFlg > 0) {
            pop->clearDentatuFlg = 0;
            if (SwipeItemMC* swipe = bar->swipe()) swipe->useItemStart();
            clearStart();
        }
    } else {
        stageFlgCatch(*stage, *pop);
        if (stage->clearDentatuFlg > 0) {
            stage->clearDentatuFlg = 0;
            clearStart();
        }
    }
    stage->changeBehavior(pop->checkFlg());
    manual2Check(*pop);
    return !animating;
}

void PuzzleFrame::talkLoop() {
    itemPopLoop();
    itemPopFlgCatch();
}

// A talk of character 1 before one of character 2; the boy's remark, asked for in the same frame,
// replaces either.
void PuzzleFrame::talkRequests(STAGE_BASE& stage) {
    if (!stage.changeStep1Tag.empty() || !stage.changeStep2Tag.empty()) {
        owner.setTalk(!stage.changeStep1Tag.empty() ? stage.changeStep1Tag : stage.changeStep2Tag);
        stage.changeStep1Tag.clear();
        stage.changeStep2Tag.clear();
    }
    if (!stage.changeStepBokuTag.empty()) {
        owner.setTalk(stage.changeStepBokuTag);
        stage.changeStepBokuTag.clear();
    }
}

bool PuzzleFrame::itemPopLoop() {
    auto pop = def.itemPop.as<ItemPop>();
    if (!pop) return false;
    const bool animating = pop->play_loop();
    if (pop->popCloseFlg == 1) {
        Tutility::toEnabled(def.stageMC, true);
        pop->popCloseFlg = 0;
    }
    return animating;
}

// The view's flags, in its order; nothing while it is closed.
void PuzzleFrame::itemPopFlgCatch() {
    auto pop = def.itemPop.as<ItemPop>();
    if (!pop || pop->getStat() == 0) return;
    if (!pop->changeStepBokuTag.empty()) {
        owner.setTalk(pop->changeStepBokuTag);
        pop->changeStepBokuTag.clear();
        pop->setKaiwaFlg(1);
        owner.setTalkHitAlpha(TALK_HIT_ALPHA);
        bar->changeItemAlpha(TALK_ITEM_ALPHA);
    }
    if (pop->kakudaideOpenFlg > 0) openView(*pop, std::exchange(pop->kakudaideOpenFlg, 0));
    if (pop->getAnimFlg() != animFlg) {
        animFlg = pop->getAnimFlg();
        Tutility::toEnabled(def.scene, animFlg == 0);
    }
    itemPopItemFlgs(*pop);
}

// A replacement of an item that no slot holds leaves the bar and the view as they are.
void PuzzleFrame::itemPopItemFlgs(ItemPop& pop) {
    if (pop.itemRemoveFlg > 0) bar->removeItem(std::exchange(pop.itemRemoveFlg, 0));
    if (pop.itemUwagakiFlg > 0) {
        const int from = std::exchange(pop.itemUwagakiFlg, 0);
        const int to = std::exchange(pop.itemUwagakiNo, 0);
        if (bar->replaceItem(from, to) == 0)
            owner.warn("item " + std::to_string(from) +
                       " to be replaced is in no slot; the bar is unchanged");
        else if (pop.getStat() > 0)
            pop.popOpen(def.stageTag, to, "change");
    }
    if (pop.itemGetFlg > 0) getItemMC(std::exchange(pop.itemGetFlg, 0));
}

// With the bar full the stage keeps its pick-up in view, so it can be taken once a slot is free.
void PuzzleFrame::stageFlgCatch(STAGE_BASE& stage, ItemPop& pop) {
    if (const int no = stage.getItemFlg(); no > 0) stage.changeVisible(no, !getItemMC(no));
    if (const int no = stage.getKakudaiFlg(); no > 0) {
        openView(pop, no);
        stage.setKakudaiFlg(0);
    }
}

// A zoom number no class makes shows what the stage's rules say it is, its item or the boy's
// remark; of one they say nothing of, the request is logged and the item view stays as it was.
void PuzzleFrame::openView(ItemPop& pop, int no) {
    if (pop.buildsView(def.stageTag, no)) {
        kakudaiNo = no;
        pop.popOpen(def.stageTag, no, "focus");
        return;
    }
    const auto* area = ItemPopRules::area(def.stageTag, no);
    if (area && area->item > 0) {
        pop.popOpen(def.stageTag, area->item, "open");
    } else if (area && area->remark) {
        if (pop.getStat() > 0)
            pop.changeStepBokuTag = area->remark;
        else
            owner.setTalk(area->remark);
    } else {
        owner.warn("zoom view " + std::to_string(no) + " asked for, but no class makes " + def.stageTag +
                   "_KAKUDAI_" + std::to_string(no) + "_MC and the stage's rules say nothing of it; " +
                   "the item view stays as it was");
    }
}

void PuzzleFrame::clearStart() {
    owner.setTalk(std::string(Tables::TAG_CLEAR) + "1");
    game().pro->setStageClearFlg();
}

void PuzzleFrame::manual2Check(const ItemPop& pop) {
    ItemWakuMC* first = bar->slot(1);
    if (!game().pro->getTutorialFlg() || manual2OpenFlg == 1 || !first || first->getItemStat() == 0 ||
        pop.getStat() > 0)
        return;
    Tutility::setShown(manual2MC, true);
    manual2OpenFlg = 1;
}

// Items -----------------------------------------------------------------------------------------------

// The first empty slot takes the item. With all five full it is not given: false, and logged.
bool PuzzleFrame::getItemMC(int no, bool withCallback) {
    if (!bar || bar->itemSet(no) == 0) {
        owner.warn("item bar full; item " + std::to_string(no) + " not given");
        return false;
    }
    if (auto pop = def.itemPop.as<ItemPop>()) {
        ItemPop::OpenCallback callback;
        if (withCallback) callback = [&o = owner](const std::string& tag) { o.popCallBackFunc(tag); };
        pop->popOpen(def.stageTag, no, "get", std::move(callback));
    }
    const auto& gosei = StageRules::of(def.stageTag).goseiTutorial;
    if (std::find(gosei.begin(), gosei.end(), no) != gosei.end() && game().pro->getGoseiTutorialFlg() &&
        goseiManualCloseFlg == 0 && ++goseiManualTrigger == 2) {
        Tutility::setShown(def.goseiManualMC, true);
        playLabel(def.goseiManualMC, "OPEN");
    }
    return true;
}

// The stage's take-back talk takes the items of slots 2 to 5 back, restarting their zoom views.
void PuzzleFrame::talkEnded(const std::string& tag) {
    releaseKaiwaMark();
    openManual1();
    const char* takeBack = StageRules::of(def.stageTag).takeBackTalk;
    if (!takeBack || tag != takeBack) return;
    auto pop = def.itemPop.as<ItemPop>();
    for (int n = 2; n <= ItemBar::ITEM_MAX; ++n) {
        ItemWakuMC* slot = bar->slot(n);
        if (!slot || slot->getItemStat() == 0) continue;
        const int itemNo = slot->getItemNo();
        slot->useItemCallBack();
        if (pop) pop->iniKakudai(itemNo);
    }
}

void PuzzleFrame::releaseKaiwaMark() {
    auto pop = def.itemPop.as<ItemPop>();
    if (!pop || pop->getKaiwaFlg() == 0) return;
    pop->setKaiwaFlg(0);
    owner.setTalkHitAlpha(0);
    bar->changeItemAlpha(1);
    pop->canTouch();
}

void PuzzleFrame::resetClear() {
    if (auto stage = def.stageMC.as<STAGE_BASE>()) stage->clearDentatuFlg = 0;
    if (auto pop = def.itemPop.as<ItemPop>()) pop->clearDentatuFlg = 0;
}

void PuzzleFrame::kakudaiGimicStart() {
    if (auto pop = def.itemPop.as<ItemPop>()) pop->kakudaiChange(kakudaiNo);
}

// Pointer input ------------------------------------------------------------------------------------------

// A release that never came (the scene took no touch during an animation or the input lock, or the
// finger left the window) cancels the drag: the item goes back to its slot rather than hanging over
// the stage, and the next press starts afresh.
bool PuzzleFrame::pointerStep(int mouse, rt::Point point, rt::Point pressAt) {
    if (!bar) return true;
    switch (mouse) {
    case MOUSE_DOWN:
        if (!owner.menuOrLogOpen() && bar->press(point)) game().soundMaster->playSE("SE_TAP");
        return true;
    case MOUSE_MOVE:
        return !bar->move(point, pressAt);
    case MOUSE_UP:
        releaseDrag(point);
        return true;
    default:
        if (bar->armedSlot() > 0 && !game().stageRoot().isPointerDown()) {
            if (bar->dragging()) owner.warn("a drag's release was lost; the item is back in its slot");
            bar->cancel();
        }
        return true;
    }
}

// A drop the target uses empties its slot; any other drop puts the item back. A release without a
// drag, inside the slot pressed, opens the item view on its item.
void PuzzleFrame::releaseDrag(rt::Point point) {
    auto pop = def.itemPop.as<ItemPop>();
    auto stage = def.stageMC.as<STAGE_BASE>();
    SwipeItemMC* swipe = bar->swipe();
    if (!pop || !stage || !swipe) return;
    if (bar->dragging()) {
        const int slotNo = bar->armedSlot();
        const int itemNo = swipe->getItemNo();
        if (pop->getStat() == 0) {
            if (stage->hitTestMC(*swipe) && stage->getUseItemFlg() > 0) {
                bar->useItem(slotNo);
                stage->setUseItemFlg(0);
            } else {
                bar->returnItem();
            }
        } else if (pop->hitTestMC(*swipe)) {
            itemPopFlgCatch();
            // The view's flags may have put another item in that slot; only the dropped one goes.
            if (ItemWakuMC* slot = bar->slot(slotNo); slot && slot->getItemNo() == itemNo)
                bar->useItem(slotNo);
        } else if (pop->itemRemoveFlg == 0) {
            bar->returnItem();
        }
        bar->clear();
    }
    if (const int armed = bar->armedSlot(); armed > 0 && bar->inArmedSlot(point))
        pop->popOpen(def.stageTag, bar->slot(armed)->getItemNo(), "open");
    bar->clear();
}

// Tutorial sheets ---------------------------------------------------------------------------------------

void PuzzleFrame::manualLoop() {
    auto sheet = def.manual1MC.as<rt::Clip>();
    if (sheet && manual1OpenFlg == 1 && sheet->currentFrame() == sheet->totalFrames())
        sheet->setX(MANUAL_OUT_X);
}

void PuzzleFrame::openManual1() {
    if (!game().pro->getTutorialFlg() || manual1OpenFlg == 1) return;
    Tutility::setShown(def.manual1MC, true);
    playLabel(def.manual1MC, "OPEN");
    Tutility::toEnabled(def.stageMC, false);
    manual1OpenFlg = 1;
}

// Closing does not wait on the tutorial still being pending: a clear that ends the tutorial while
// the sheet is open must not leave it over the scene for good.
void PuzzleFrame::closeManual1() {
    auto sheet = def.manual1MC.lock();
    if (!sheet || manual1OpenFlg == 0) return;
    if (rt::Node* close = sheet->childByName("_closeBtn")) close->setVisible(false);
    playLabel(def.manual1MC, "CLOSE");
    Tutility::toEnabled(def.stageMC, true);
    Tutility::toEnabled(*sheet, false);
}

void PuzzleFrame::closeGoseiManual() {
    playLabel(def.goseiManualMC, "CLOSE");
    goseiManualCloseFlg = 1;
    Tutility::toEnabled(def.goseiManualMC, false);
}
