/*
 * Shows an item, or a zoom view of it, in one dialog and turns taps and drops on it into orders
 * for the game scene. `popOpen` loads the content and sets the step, and `play_loop` then advances
 * the opening, drives the live clip and the zoom view, and carries out the recorded press. Gains,
 * removals, replacements and talk are not performed here: they are left in fields such as
 * `itemGetFlg`, `itemRemoveFlg` and `changeStepBokuTag`. `kakudaiFlg` and `kakudaiNo` together
 * tell which zoom view is shown. Once `solved` is 1, no button can be shown again.
 */
#include "pop/ItemPop.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "Tables.h"
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiLiveTap.h"
#include "kakudaiItem/KakudaiStageValue.h"
#include "lib/MyClickManager.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/ItemMC.h"
#include "mc/SwipeItemMC.h"
#include "pop/ItemPopGlue.h"
#include "pop/ItemPopRules.h"
#include "runtime/HitTest.h"
#include "runtime/TextField.h"

#include <any>
#include <utility>

ItemPop::ItemPop(const std::any& context) : PopClass(context) {}

ItemPop::~ItemPop() = default;

void ItemPop::drawn() {
    PopClass::drawn();
    stop();
    setName("_itemPop");
    // The pop-up is parked outside the stage until it is opened.
    setX(OFF_STAGE_X);
    // Has to come before `bindButtons`, which attaches its handlers through the handles looked up
    // here.
    lookUpChildren();
    bindButtons();
}

rt::Contract ItemPop::contract() {
    rt::Contract c;
    c.symbol = "ItemPop";
    c.children = {
        {"_dialogMC", rt::ChildKind::Symbol},
        {"_dialogMC/_itemAnimMC", rt::ChildKind::Symbol},
        {"_dialogMC/_itemAnimMC/_itemMC", rt::ChildKind::Symbol},
        {"_dialogMC/_itemGetMC", rt::ChildKind::Any},
        {"_dialogMC/_itemNameMC", rt::ChildKind::Symbol},
        {"_dialogMC/_itemNameMC/_itemNameTxt", rt::ChildKind::Text},
        {"_dialogMC/_haikeiMC", rt::ChildKind::Hit},
        {"_dialogMC/_closeBtn", rt::ChildKind::Symbol},
        {"_dialogMC/_kakudaiBackBtn", rt::ChildKind::Symbol},
        {"_dialogMC/_kakudaiBackMC", rt::ChildKind::Any},
        {"_dialogMC/_itemHitAreaMC", rt::ChildKind::Hit},
        {"_fadeMC", rt::ChildKind::Any},
    };
    return c;
}

void ItemPop::lookUpChildren() {
    rt::Node* dialog = dialogMC.lock().get();
    itemAnimMC = Tutility::childHandle(dialog, "_itemAnimMC");
    // The parent is locked into a local so that it stays alive while its child is looked up by
    // plain pointer.
    auto anim = itemAnimMC.lock();
    _itemMC = Tutility::childHandle(anim.get(), "_itemMC");
    if (auto item = itemMC()) item->init();
    itemGetMC = Tutility::childHandle(dialog, "_itemGetMC");
    itemNameMC = Tutility::childHandle(dialog, "_itemNameMC");
    auto name = itemNameMC.lock();
    itemNameTxt = Tutility::childHandle(name.get(), "_itemNameTxt");
    haikeiMC = Tutility::childHandle(dialog, "_haikeiMC");
    closeBtn = Tutility::childHandle(dialog, "_closeBtn");
    kakudaiBackBtn = Tutility::childHandle(dialog, "_kakudaiBackBtn");
    kakudaiBackMC = Tutility::childHandle(dialog, "_kakudaiBackMC");
    itemHitAreaMC = Tutility::childHandle(dialog, "_itemHitAreaMC");
    fadeMC = Tutility::childHandle(this, "_fadeMC");
    Tutility::toEnabled(fadeMC, false);
    Tutility::setShown(kakudaiBackBtn, false);
}

// Handlers only record the press; the frame step carries it out.
void ItemPop::bindButtons() {
    if (!game) return;
    // Builds a handler that stores one press number. It keeps a handle, so a press after the
    // pop-up is gone does nothing. There is a single slot: two presses before the next frame step
    // leave only the later one.
    const auto press = [self = handle()](int no) {
        return [self, no](const rt::PointerEvent&) {
            if (auto pop = self.as<ItemPop>()) pop->buttonFlg = no;
        };
    };
    if (auto btn = closeBtn.lock())
        game->buttonManager->addEventListenerDownUp(*btn, press(PRESS_CLOSE), PRESS_SCALE);
    if (auto btn = kakudaiBackBtn.lock())
        game->buttonManager->addEventListenerDownUp(*btn, press(PRESS_BACK), PRESS_SCALE);
    if (auto area = itemHitAreaMC.lock()) game->myClickManager->addEventListener(*area, press(PRESS_ITEM));
    if (auto haikei = haikeiMC.lock())
        game->myClickManager->addEventListener(*haikei, [self = handle()](const rt::PointerEvent&) {
            // The backdrop acts as whichever button is showing: back while the back button is
            // visible, close otherwise.
            if (auto pop = self.as<ItemPop>()) pop->buttonFlg = pop->backVisible() ? PRESS_BACK : PRESS_CLOSE;
        });
}

// Content ------------------------------------------------------------------------------------------

void ItemPop::popOpen(const std::string& tag, int no, const std::string& openMode, OpenCallback callback) {
    stageTag = tag;
    auto item = itemMC();
    if (!item || !game) return;
    // Opening item 4 again while item 4 is already shown changes nothing. With a zoom view on top
    // (`kakudaiFlg` 1) the same call goes on, because it has to leave that view.
    const bool sameItem = stat == 1 && openMode == "open" && item->getItemNo() == no && kakudaiFlg == 0;
    if (sameItem || (openMode == "get" && ItemPopRules::silentGain(tag, no))) return;
    mode = openMode;
    Tutility::setShown(itemAnimMC, false);
    // The backdrop takes no taps while the content changes. `stepCloseBtnCheck` or `stepAnim`
    // turns it on again, unless the item is solved.
    Tutility::toEnabled(haikeiMC, false);
    // Comes before `showContent`, since "change" may run the tap rule of the new item and "focus"
    // may fall back to its picture.
    setItemContent(*item, no);
    showButton(closeBtn, false);
    Tutility::setShown(kakudaiBackMC, true);
    Tutility::setShown(_itemMC, true);
    setText(itemNameTxt, game->_tables->getStageItemName(game->pro->getStageSelectNo(), no));
    showContent(openMode, no);
    // Comes after `showContent`, which can show the tap area that a live clip hides, and before
    // `tellShown`, which gives the area back when no zoom view is up.
    showLiveItem(itemSetMCFlg == 1);
    tellShown();
    openCallback = std::move(callback);
    finishOpen();
}

// Tells whether a zoom view exists for the number, and builds it, still hidden, when it does.
// Asking the registry first keeps `stageTag` unchanged when there is no such class.
bool ItemPop::buildsView(const std::string& tag, int no) {
    if (!game || no < 1 || no > KAKUDAI_MAX) return false;
    if (kakudai(no)) return true;
    if (!game->registry().has(tag + "_KAKUDAI_" + std::to_string(no) + "_MC")) return false;
    // `buildKakudai` makes the class name from this field, so it has to be set first.
    stageTag = tag;
    return buildKakudai(no) != nullptr;
}

// The five live items show their own clip in place of the picture, whatever the timing. When the
// clip cannot be made, the item's own picture is shown rather than the picture shown before.
void ItemPop::setItemContent(ItemMC& item, int no) {
    const auto* live = ItemPopRules::liveItem(selectedStageTag(), no);
    if (live && buildLiveItem(live->className)) {
        // The picture is not loaded, but number and tag are still stored in the item clip, because
        // the tap and drop rules read them from there.
        item.setItemNo(no);
        item.setStageTag(stageTag);
        itemSetMCFlg = 1;
        return;
    }
    item.setItemBmp(stageTag, no);
    itemSetMCFlg = 0;
}

void ItemPop::showContent(const std::string& openMode, int no) {
    if (openMode == "get")
        showGet();
    else if (openMode == "focus")
        showFocus(no);
    else if (openMode == "change")
        showChange();
    else
        showOpen();
}

void ItemPop::showGet() {
    playSE("SE_ITEM_GET");
    Tutility::setShown(itemGetMC, true);
    Tutility::setShown(itemNameMC, true);
    // Makes `finishOpen` or `stepFadeIn` play the item animation. Until then the item clip stays
    // hidden, as `popOpen` left it.
    getFlg = 1;
    // The view is left before `applyBackRule`, which would otherwise judge by the view that is
    // going away. `kakudaiBackFlg` is kept, so the gained item can still lead back to it.
    if (kakudaiFlg == 1) leaveKakudai();
    applyBackRule();
}

void ItemPop::showOpen() {
    getFlg = 0;
    Tutility::setShown(itemNameMC, true);
    Tutility::setShown(itemAnimMC, true);
    Tutility::setShown(itemGetMC, false);
    if (kakudaiFlg == 1) leaveKakudai();
    applyBackRule();
}

// The back button is armed only when a view was built: after the picture fallback there is no view
// to return to.
void ItemPop::showFocus(int no) {
    Tutility::setShown(kakudaiBackMC, false);
    Tutility::setShown(itemGetMC, false);
    Tutility::setShown(itemAnimMC, false);
    getFlg = 0;
    if (kakudaiFlg == 1) leaveKakudai();
    showButton(kakudaiBackBtn, false);
    // Set after `leaveKakudai`, which resets the number to 0.
    kakudaiNo = no;
    showKakudai(no);
    applyBackRule();
    // Set after the rule has been applied, so it serves the next opening: a view without a parent
    // shows no back button, but an item opened from it does.
    if (kakudaiFlg == 1) kakudaiBackFlg = 1;
}

void ItemPop::showChange() {
    getFlg = 0;
    Tutility::setShown(itemNameMC, true);
    showButton(itemHitAreaMC, true);
    Tutility::setShown(itemGetMC, false);
    playSE("SE_SURAIDO");
    playItemAnim();
    // Coming out of a zoom view, the new item is treated as tapped at once, so its tap rule runs
    // without another touch.
    if (kakudaiFlg == 1) {
        leaveKakudai();
        itemTap();
    }
    applyBackRule();
}

// A view reached by the back button is not told `open` again.
void ItemPop::tellShown() {
    if (auto view = shownKakudai()) {
        if (backFlg == 1)
            backFlg = 0;
        else if (openNgFlg == 0)
            view->open();
    } else {
        if (auto live = liveItem(); live && itemSetMCFlg == 1) live->open();
        showButton(itemHitAreaMC, true);
    }
}

// A "change" in an open view ends in STEP_CLOSEBTN_CHECK: its slide plays without holding input.
void ItemPop::finishOpen() {
    // A closed pop-up goes through the opening animation with its close button hidden. An open one
    // skips it: a gain plays the item animation, anything else goes straight to the button check.
    if (stat == 0) {
        openCommon();
        showButton(closeBtn, false);
    } else if (getFlg == 1) {
        popAnimStat = STEP_ANIM;
        playItemAnim();
    } else {
        popAnimStat = STEP_CLOSEBTN_CHECK;
        if (!backVisible()) showButton(closeBtn, true);
        if (kakudaiFlg == 0) Tutility::setShown(itemAnimMC, true);
    }
}

// A view's `getKakudaiUwagakiFlg` is the number of its parent, 0 for none. View 3 with parent 1
// shows the back button and hides the close button, so the two are not offered together. With no
// view shown, `kakudaiBackFlg` alone decides, until the solution.
void ItemPop::applyBackRule() {
    auto view = shownKakudai();
    const bool parentless = view && view->getKakudaiUwagakiFlg() == 0;
    const bool shown = kakudaiBackFlg == 1 && !parentless && clearDentatuFlg == 0;
    showButton(kakudaiBackBtn, shown);
    if (shown) showButton(closeBtn, false);
}

void ItemPop::playItemAnim() {
    Tutility::setShown(itemAnimMC, true);
    if (auto anim = itemAnimMC.as<rt::Clip>()) anim->playFrom("ANIM_START");
}

// Zoom views ---------------------------------------------------------------------------------------

// Every built view is hidden and told `close`, also those not shown: each undoes only its own state.
void ItemPop::leaveKakudai() {
    for (int no = 1; no <= KAKUDAI_MAX; ++no)
        if (auto view = kakudai(no)) {
            view->changeVisible(false);
            view->close();
        }
    showButton(kakudaiBackBtn, false);
    kakudaiFlg = 0;
    // Kept before the number is cleared, because `pressBack` uses it to return from an item to the
    // view it was opened from.
    oldKakudaiNo = kakudaiNo;
    kakudaiNo = 0;
}

// A zoom number without a class shows the picture and name of the item of that number instead,
// which `popOpen` has already loaded; the number then names no view.
void ItemPop::showKakudai(int no) {
    // Hides everything that belongs to the item first; the fallback below puts it back when no
    // view can be built.
    Tutility::setShown(itemNameMC, false);
    Tutility::setShown(itemAnimMC, false);
    showButton(itemHitAreaMC, false);
    Tutility::setShown(kakudaiBackMC, true);
    auto view = buildKakudai(no);
    if (!view) {
        Tutility::setShown(itemNameMC, true);
        Tutility::setShown(itemAnimMC, true);
        showButton(itemHitAreaMC, true);
        Tutility::setShown(kakudaiBackMC, false);
        // There is no view here, so an item opened next must not offer a way back.
        kakudaiBackFlg = 0;
        return;
    }
    kakudaiFlg = 1;
    ItemPopGlue::buildRule(*this, no, *view);
    view->changeStat(true);
    view->changeVisible(true);
    if (view->getKakudaiUwagakiFlg() > 0) kakudaiBackFlg = 1;
    playSE("SE_TAP");
}

// Views are placed where item pictures are centred, above the dialog's own children.
std::shared_ptr<KakudaiBaseMC> ItemPop::buildKakudai(int no) {
    // Each view is built once and then reused. The result is null for a number out of range, for a
    // class that is not registered as a zoom view, or when the dialog or the game is gone, so
    // callers have to test it.
    if (no < 1 || no > KAKUDAI_MAX) return nullptr;
    if (auto view = kakudai(no)) return view;
    auto dialog = dialogMC.lock();
    if (!game || !dialog) return nullptr;
    // With the tag "X" and number 2 the class asked for is "X_KAKUDAI_2_MC".
    const std::string name = stageTag + "_KAKUDAI_" + std::to_string(no) + "_MC";
    auto view = std::dynamic_pointer_cast<KakudaiBaseMC>(
        game->registry().createBuilt(name, game->library(), game->registryContext()));
    if (!view) return nullptr;
    view->setName(name); // found by its class name, as the item view's content
    if (auto anim = itemAnimMC.lock()) view->setPosition({anim->x(), anim->y()});
    // Hidden before it joins the dialog, since `buildsView` may build a view that is not to be
    // shown yet.
    view->changeVisible(false);
    dialog->addChild(view);
    KAKUDAI_ITEM_ARR[no] = view->handle();
    return view;
}

// Built once, inside the item clip, so it moves and hides with the item frame.
bool ItemPop::buildLiveItem(const char* className) {
    // A live clip that already exists is kept, whatever class name is given.
    if (liveItem()) return true;
    auto item = itemMC();
    if (!game || !item) return false;
    auto live = std::dynamic_pointer_cast<KakudaiBaseMC>(
        game->registry().createBuilt(className, game->library(), game->registryContext()));
    if (!live) return false;
    live->setName(className);
    item->addChild(live);
    itemSetMC = live->handle();
    return true;
}

// Showing the live clip hides the item's picture and the tap area (`tellShown` shows the area again).
void ItemPop::showLiveItem(bool shown) {
    auto item = itemMC();
    if (auto live = liveItem()) live->changeVisible(shown);
    if (item) item->changeVisivleBmp(!shown);
    if (shown) showButton(itemHitAreaMC, false);
}

// Frame step ---------------------------------------------------------------------------------------

// A press taken in a frame that returns early is lost, not queued.
bool ItemPop::play_loop() {
    // Returns true while the opening or the item animation holds input, false when the pop-up is
    // closed or at rest.
    if (stat == 0) return false;
    // The clip and the view run before the press is handled. A solution found in this frame has
    // therefore already set the step to STEP_END, and the press is carried out in the same frame.
    driveLiveItem();
    driveKakudai();
    const int press = std::exchange(buttonFlg, 0);
    switch (popAnimStat) {
    case STEP_FADE_IN:
        stepFadeIn();
        return true;
    case STEP_ANIM:
        stepAnim();
        return true;
    case STEP_CLOSEBTN_CHECK:
        // Takes a single frame and does not return early, so a press in that frame is carried out
        // after the buttons are settled.
        stepCloseBtnCheck();
        break;
    default:
        break;
    }
    carryOutPress(press);
    return false;
}

void ItemPop::stepFadeIn() {
    if (!isOpenAnimEnd()) return;
    openEnd();
    if (getFlg == 1) {
        popAnimStat = STEP_ANIM;
        playItemAnim();
        showButton(closeBtn, true);
    } else {
        popAnimStat = STEP_CLOSEBTN_CHECK;
        // With a zoom number set, the item stays hidden and the close button is left to
        // `stepCloseBtnCheck`, which also looks at the talk.
        if (kakudaiNo == 0) {
            Tutility::setShown(itemAnimMC, true);
            showButton(closeBtn, true);
        }
    }
    if (backVisible()) showButton(closeBtn, false);
    // The callback is taken out before it is called, so one that opens the pop-up again can store
    // a new callback without it being wiped afterwards.
    if (auto callback = std::exchange(openCallback, nullptr)) callback("item");
}

void ItemPop::stepCloseBtnCheck() {
    if (solved == 0) Tutility::toEnabled(haikeiMC, true);
    // In a zoom view the close button appears only while `kaiwaFlg` is 0.
    if (kakudaiNo > 0) showButton(closeBtn, kaiwaFlg == 0);
    if (backVisible()) showButton(closeBtn, false);
    popAnimStat = STEP_END;
}

void ItemPop::stepAnim() {
    auto anim = itemAnimMC.as<rt::Clip>();
    // With 20 frames the step waits through frames 1 to 19 and goes on at 20. A missing clip
    // counts as finished, so input is not held forever.
    if (anim && anim->currentFrame() < anim->totalFrames()) return;
    popAnimStat = STEP_END;
    if (solved == 0) {
        showButton(closeBtn, true);
        Tutility::toEnabled(haikeiMC, true);
    }
    if (backVisible()) showButton(closeBtn, false);
}

void ItemPop::carryOutPress(int press) {
    if (press == PRESS_CLOSE)
        pressClose();
    else if (press == PRESS_ITEM) {
        playSE("SE_TAP");
        itemTap();
    } else if (press == PRESS_BACK)
        pressBack();
}

// The zoom number and kakudaiFlg stay: the next `popOpen` leaves the zoom views.
void ItemPop::pressClose() {
    // A close press is dropped while the timeline is still moving.
    if (isPlaying()) return;
    popCloseFlg = 1;
    closeCommon();
    if (auto view = shownKakudai()) view->close();
    kakudaiBackFlg = 0;
    getFlg = 0;
    Tutility::toEnabled(haikeiMC, false);
}

// From a child view to its parent, or from an item shown after a view back to that view. A number
// that names no built view (the picture fallback) leads nowhere, so the press does nothing.
void ItemPop::pressBack() {
    // Two ways back. In view 3 with parent 1 the target is 1. If item 5 was opened from view 2,
    // `kakudaiNo` is 0 and `oldKakudaiNo` is 2, so the target is 2.
    int target = 0;
    if (kakudaiNo > 0) {
        auto view = shownKakudai();
        target = view ? view->getKakudaiUwagakiFlg() : 0;
    } else if (oldKakudaiNo > 0 && kakudai(oldKakudaiNo)) {
        target = oldKakudaiNo;
    }
    if (target == 0) return;
    // Set before `popOpen`, where `tellShown` reads it and leaves out the view's `open`.
    backFlg = 1;
    kakudaiNo = target;
    auto item = itemMC();
    popOpen(item ? item->getStageTag() : stageTag, kakudaiNo, "focus");
}

void ItemPop::onClose() {
    // Goes the same way as the close button: the next frame step carries it out.
    buttonFlg = PRESS_CLOSE;
}

// Stage rules on the item shown ---------------------------------------------------------------------

void ItemPop::itemTap() {
    // One rule can have several effects, and they are all applied. For a replacement
    // `itemUwagakiFlg` holds the number that goes and `itemUwagakiNo` the one that comes: item 4
    // replaced by 6 leaves 4 and 6.
    auto item = itemMC();
    if (!item) return;
    const int no = item->getItemNo();
    const auto* rule = ItemPopRules::itemTap(item->getStageTag(), no);
    if (!rule) return;
    if (rule->talk.a > 0) setTalk(rule->talk);
    if (rule->replaceBy > 0) {
        itemUwagakiFlg = no;
        itemUwagakiNo = rule->replaceBy;
    }
    if (rule->sound) playSE(rule->sound);
    if (rule->gain > 0) itemGetFlg = rule->gain;
    if (rule->live != ItemPopRules::LiveTap::None) liveTap(rule->live);
}

void ItemPop::liveTap(ItemPopRules::LiveTap kind) {
    // Only clips that implement `KakudaiLiveTap` react; for others, or without a live clip, the
    // cast gives null.
    auto* clip = dynamic_cast<KakudaiLiveTap*>(liveItem().get());
    if (!clip) return;
    const int result = clip->onLiveTap();
    if (kind == ItemPopRules::LiveTap::SolutionAbove0 && result > 0) clearDentatu();
    if (kind == ItemPopRules::LiveTap::HideGetMarker) Tutility::setShown(itemGetMC, false);
}

void ItemPop::setTalk(ItemPopRules::Talk talk) {
    // Talk {2, 1} becomes the tag prefix followed by "2_1".
    changeStepBokuTag =
        std::string(Tables::TAG_BOKU_TALK) + std::to_string(talk.a) + "_" + std::to_string(talk.b);
}

// Driving the live clip and the zoom view ------------------------------------------------------------

// The live clip's item gain turns the item shown into that item.
void ItemPop::driveLiveItem() {
    auto live = liveItem();
    auto item = itemMC();
    if (itemSetMCFlg == 0 || !live || !item) return;
    live->play_loop();
    takeTalk(*live);
    if (const int next = live->getItemGetFlg(); next > 0) {
        itemUwagakiFlg = item->getItemNo();
        // The item is exchanged, not used up, so a removal noted by the clip is cleared along with
        // the gain.
        live->setItemRemoveFlg(0);
        itemUwagakiNo = next;
        live->setItemGetFlg(0);
    }
}

// Moves the view's requests into the pop-up's own fields. Each flag is cleared once read; left
// standing, it would repeat the gain or the opening on every frame.
void ItemPop::driveKakudai() {
    auto view = kakudaiNo > 0 ? kakudai(kakudaiNo) : nullptr;
    if (!view) return;
    view->play_loop();
    takeTalk(*view);
    if (view->getKakudaiCloseFlg() > 0) {
        ItemPopGlue::closeRule(*this);
        view->setKakudaiCloseFlg(0);
    }
    if (const int no = view->getItemGetFlg(); no > 0) {
        itemGetFlg = no;
        view->setItemGetFlg(0);
    }
    if (const int no = view->getKakudaiFlg(); no > 0) {
        kakudaideOpenFlg = no;
        view->setKakudaiFlg(0);
    }
    // Copies the view's animation state up to the pop-up; `setAnimFlg` passes it the other way.
    if (view->getAnimFlg() != animFlg) animFlg = view->getAnimFlg();
    if (view->clearDentatuFlg > 0) {
        clearDentatu();
        view->clearDentatuFlg = 0;
        // Ends any step still running, so the tap that closes a solved view is not held back by an
        // animation.
        popAnimStat = STEP_END;
    }
    if (view->getItemOpenFlg() > 0) ItemPopGlue::itemOpenRule(*this, *view);
}

void ItemPop::takeTalk(KakudaiBaseMC& view) {
    // An empty tag means the view has nothing to say. Otherwise the close button goes away for the
    // talk, and `canTouch` can bring it back.
    if (view.getChangeStepBokuTag().empty()) return;
    changeStepBokuTag = view.getChangeStepBokuTag();
    showButton(closeBtn, false);
    view.setChangeStepBokuTag("");
}

// The insect cage comes back with the insect, as if just gained.
void ItemPop::showCageGet() {
    auto item = itemMC();
    // Opened with "open", so `getFlg` stays 0 and the silent-gain rule is not asked. The
    // animation, the marker and the sound of a gain are added by hand.
    popOpen(item ? item->getStageTag() : stageTag, 1, "open");
    playItemAnim();
    Tutility::setShown(itemGetMC, true);
    playSE("SE_ITEM_GET");
}

// Drops ----------------------------------------------------------------------------------------------

bool ItemPop::hitTestMC(SwipeItemMC& item) {
    // The order decides who gets the drop: a live clip that takes drops, then the zoom view, then
    // the item combinations. A live clip that takes none refuses when no zoom view is shown.
    if (stat == 0) return false;
    if (itemSetMCFlg == 1 && liveItem() && ItemPopRules::liveItemTakesDrops(itemTag()))
        return liveItemDrop(item);
    if (auto view = shownKakudai()) return kakudaiDrop(*view, item);
    if (itemSetMCFlg == 1) return false;
    return combinationDrop(item);
}

// A live clip filled by drops: each thing that goes in leaves the bar; the last fills it, and its
// name changes to the filled one when its row gives one.
bool ItemPop::liveItemDrop(SwipeItemMC& item) {
    // Used without a null test because `hitTestMC` has already checked it. True is returned only
    // for the drop that completes the clip; one that merely goes in returns false and is reported
    // through `itemRemoveFlg`.
    auto live = liveItem();
    if (live->hitTestSwipeItem(item)) {
        auto shown = itemMC();
        const auto* row = shown ? ItemPopRules::liveItem(itemTag(), shown->getItemNo()) : nullptr;
        if (row && row->fullName) setText(itemNameTxt, row->fullName);
        clearDentatu();
        return true;
    }
    if (live->getItemRemoveFlg() > 0) {
        live->setItemRemoveFlg(0);
        itemRemoveFlg = item.getItemNo();
    }
    return false;
}

bool ItemPop::kakudaiDrop(KakudaiBaseMC& view, SwipeItemMC& item) {
    if (!view.hitTestSwipeItem(item)) return false;
    if (const int next = ItemPopRules::kakudaiDropReplace(itemTag()); next > 0) {
        // Here the dropped item is the one replaced, not the item shown in the dialog.
        itemUwagakiFlg = item.getItemNo();
        itemUwagakiNo = next;
    }
    if (view.clearDentatuFlg > 0) {
        clearDentatu();
        view.clearDentatuFlg = 0;
    }
    return true;
}

bool ItemPop::combinationDrop(SwipeItemMC& item) {
    auto area = itemHitAreaMC.lock();
    auto shownItem = itemMC();
    if (!area || !shownItem || !rt::boxesOverlap(item, *area)) return false;
    const int shown = shownItem->getItemNo();
    // A talk rule for the shown item wins over any combination and counts as a refused drop,
    // whichever item was dropped.
    if (const auto talk = ItemPopRules::dropTalk(itemTag(), shown); talk.a > 0) {
        setTalk(talk);
        return false;
    }
    const auto* rule = ItemPopRules::combination(itemTag(), shown, item.getItemNo());
    if (!rule) return false;
    // With item 3 shown and a rule that gains 7, item 3 is removed and 7 is given. With a rule
    // that replaces by 8, item 3 turns into 8 and the view counts as solved.
    if (rule->gain > 0) {
        itemRemoveFlg = shown;
        itemGetFlg = rule->gain;
    } else {
        itemUwagakiFlg = shown;
        itemUwagakiNo = rule->replaceBy;
        clearDentatu();
    }
    return true;
}

// The solution: the buttons and the tap area go, and the next tap anywhere closes the view and
// takes every press binding inside it away for the rest of the stage.
void ItemPop::clearDentatu() {
    clearDentatuFlg = 1;
    showButton(closeBtn, false);
    showButton(kakudaiBackBtn, false);
    showButton(itemHitAreaMC, false);
    Tutility::toEnabled(haikeiMC, false);
    kaiwaFlg = 0;
    // Calling this again hides the buttons once more but adds no second tap handler.
    if (solved == 1 || !game) return;
    solved = 1;
    game->myClickManager->addEventListener(*this, [self = handle()](const rt::PointerEvent&) {
        auto pop = self.as<ItemPop>();
        if (!pop || !pop->game) return;
        // Only records the press, so the handlers can be removed right after it; the closing
        // itself runs in the frame step.
        pop->onClose();
        pop->game->myClickManager->removeEventListenerAll(*pop);
        pop->game->buttonManager->removeEventListenerAll(*pop);
    });
}

// Calls of the game scene ------------------------------------------------------------------------------

int ItemPop::checkFlg() {
    return ItemPopGlue::checkFlg(*this);
}

void ItemPop::kaiwaEnd() {
    if (auto view = kakudaiNo > 0 ? kakudai(kakudaiNo) : nullptr) view->kaiwaEnd();
}

// Reaches a built view even when it is not the one shown. A number out of range or not built is
// ignored.
void ItemPop::kakudaiChange(int no) {
    if (auto view = no >= 1 && no <= KAKUDAI_MAX ? kakudai(no) : nullptr) view->kakudaiChange();
}

void ItemPop::iniKakudai(int /*itemNo*/) {
    ItemPopGlue::iniKakudai(*this);
}

void ItemPop::canTouch() {
    // Gives the close button back only in a zoom view without a back button, and only if the
    // stage's rule agrees.
    if (kakudaiFlg == 1 && !backVisible() && ItemPopGlue::closeBtnAfterTalk(*this))
        showButton(closeBtn, true);
}

void ItemPop::setAnimFlg(int flg) {
    animFlg = flg;
    if (auto view = shownKakudai()) view->setAnimFlg(flg);
}

int ItemPop::getItemNo() const {
    auto item = itemMC();
    return item ? item->getItemNo() : 0;
}

// Handlers are taken off while their nodes can still be found, then the built clips leave their
// parents, and the base goes last. Emptying each handle as it is read means a second call finds no
// clip to remove.
void ItemPop::_remove() {
    if (game) {
        for (const rt::Handle& button : {closeBtn, kakudaiBackBtn})
            if (auto node = button.lock()) game->buttonManager->removeEventListenerAll(*node);
        for (const rt::Handle& area : {haikeiMC, itemHitAreaMC})
            if (auto node = area.lock()) game->myClickManager->removeEventListenerAll(*node);
    }
    auto dialog = dialogMC.lock();
    for (rt::Handle& entry : KAKUDAI_ITEM_ARR)
        if (auto view = std::exchange(entry, {}).lock(); view && dialog) dialog->removeChild(*view);
    auto item = itemMC();
    // The live clip sits inside the item clip, so it is taken out before the item clip removes
    // itself.
    if (auto live = std::exchange(itemSetMC, {}).lock(); live && item) item->removeChild(*live);
    if (item) item->_remove();
    openCallback = nullptr;
    BasePop::_remove();
}

// Helpers ----------------------------------------------------------------------------------------------

std::shared_ptr<KakudaiBaseMC> ItemPop::shownKakudai() const {
    // Both fields are tested because after the picture fallback `kakudaiNo` is set although no
    // view is shown.
    return kakudaiFlg == 1 && kakudaiNo > 0 ? kakudai(kakudaiNo) : nullptr;
}

// Null for a number out of range as well as for a view not built yet. Numbers start at 1.
std::shared_ptr<KakudaiBaseMC> ItemPop::kakudai(int no) const {
    return no >= 1 && no <= KAKUDAI_MAX ? KAKUDAI_ITEM_ARR[no].as<KakudaiBaseMC>() : nullptr;
}

std::shared_ptr<KakudaiBaseMC> ItemPop::liveItem() const {
    return itemSetMC.as<KakudaiBaseMC>();
}

std::shared_ptr<ItemMC> ItemPop::itemMC() const {
    return _itemMC.as<ItemMC>();
}

// The stage rules read the tag kept by the item clip: it names the stage being played.
std::string ItemPop::itemTag() const {
    auto item = itemMC();
    return item ? item->getStageTag() : std::string();
}

bool ItemPop::backVisible() const {
    // Reads the button itself and not a flag, so the answer follows every `showButton`, including
    // the hiding at the solution.
    auto back = kakudaiBackBtn.lock();
    return back && back->visible();
}

void ItemPop::showButton(const rt::Handle& button, bool shown) {
    // After the solution a request to show is turned into hiding, so callers need not test
    // `solved` themselves.
    Tutility::setShown(button, shown && solved == 0);
}

void ItemPop::setText(const rt::Handle& field, const std::string& text) {
    if (auto txt = field.as<rt::TextField>()) txt->setText(text);
}

void ItemPop::playSE(const char* name) {
    if (game && game->soundMaster) game->soundMaster->playSE(name);
}

std::string ItemPop::selectedStageTag() const {
    return game ? game->_tables->getStageTag(game->pro->getStageSelectNo()) : std::string();
}
