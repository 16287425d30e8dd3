/*
 * Lets the player browse characters by tab and passes a picked number to the owner's callback.
 * `init` comes first, because it records the rest position that `setPage` gives the list pages;
 * `setPage` then builds either those pages or the single stage page, depending on the start scene.
 * While the pop-up is open, `play_loop` runs the shown tab's content, then a running slide, and
 * otherwise takes the waiting arrow and button presses. A slide moves two pages at once, with
 * `moveFlg` above 0 marking that it is under way.
 */
#include "pop/CharSelectPop.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "mc/CharPageMC.h"
#include "mc/CharSelectPageMC.h"
#include "mc/KankeZoom.h"
#include "runtime/TextField.h"
#include "system/SceneController.h"

#include <utility>

namespace {
constexpr double ARRIVE_EPSILON = 1e-6; // points: 640 / 12 steps do not add up exactly

// From BTN_LIST on, a number is the tab's mode plus 1: BTN_STAGE (3) leads to
// `tabVisibleCheck(2)`, the stage tab.
constexpr int BTN_CLOSE = 1, BTN_LIST = 2, BTN_STAGE = 3, BTN_KANKEI = 4; // `buttonFlg`
constexpr int PAGE_NEXT = 1, PAGE_PREV = 2;                               // `pageMoveFlg`
constexpr int TAB_ON = 1, TAB_OFF = 2;                                    // the tabs' frames
constexpr double GAME_STAGE_TAB_X = 95, GAME_KANKEI_TAB_X = 273;          // the two tabs in the game
constexpr double SLIDE_FADE = 0.1;                                        // the old page, a frame
// The order follows the tab modes, since `TABS[mode - 1]` picks the tab to light: mode 3 gives
// "_CharKankeiBtn".
constexpr const char* TABS[] = {"_CharListBtn", "_CharBtn", "_CharKankeiBtn"};

void showClipFrame(rt::Node& node, int frame) {
    Tutility::showFrameClamped(node, frame);
}

} // namespace

rt::Contract CharSelectPop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_closeBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_rightBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_leftBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_pageNoText", rt::ChildKind::Text},
                  {"_dialogMC/_containerMC", rt::ChildKind::Any},
                  {"_dialogMC/_stageContainerMC", rt::ChildKind::Any},
                  {"_dialogMC/_charKankeiMC", rt::ChildKind::Symbol},
                  {"_dialogMC/_charKankeiBackMC", rt::ChildKind::Any}};
    for (const char* tab : TABS)
        c.children.push_back({std::string("_dialogMC/") + tab, rt::ChildKind::Symbol, TAB_OFF});
    c.symbols = {"CharSelectPageMC", "CharPageMC"};
    return c;
}

// The tabs stand on their lower edge, so they shrink towards it when pressed.
void CharSelectPop::init() {
    bindPress("_closeBtn", BTN_CLOSE);
    ButtonManager& buttons = *game->buttonManager;
    const std::pair<const char*, int> arrows[] = {{"_rightBtn", PAGE_NEXT}, {"_leftBtn", PAGE_PREV}};
    for (const auto& [arrow, move] : arrows)
        buttons.addEventListenerDownUp(
            part(arrow),
            rt::whileAlive(*this, [move = move](CharSelectPop& pop,
                                                const rt::PointerEvent&) { pop.pageMoveFlg = move; }),
            PRESS_SCALE);
    const std::pair<const char*, int> tabs[] = {
        {"_CharListBtn", BTN_LIST}, {"_CharBtn", BTN_STAGE}, {"_CharKankeiBtn", BTN_KANKEI}};
    for (const auto& [tab, flg] : tabs)
        buttons.addEventListenerDownUpLowerStandard(
            part(tab),
            rt::whileAlive(*this,
                           [flg = flg](CharSelectPop& pop, const rt::PointerEvent&) { pop.buttonFlg = flg; }),
            PRESS_SCALE);
    // The container's drawn x is where a list page rests; `setListPages` and the slide both
    // measure from it.
    defaultPageX = part("_containerMC").x();
    part("_pageNoText").setTouchEnabled(false);
}

// Set-up ------------------------------------------------------------------------------------------

void CharSelectPop::setPage() {
    if (game->sceneController->getStartSceneClass() == "SelectScene")
        setListPages();
    else
        setStagePage();
    rt::Node& dialog = part("");
    // The pages were added to the dialog after it was drawn, so the close button is moved to the
    // end of the child order, behind them in the list.
    dialog.setChildIndex(part("_closeBtn"), dialog.numChildren() - 1);
    buttonVisibleCheck();
}

// Nine characters a page: 9 opens page 1, 10 page 2.
void CharSelectPop::setListPages() {
    GameContext& app = *game;
    PAGE_MAX = (app.pro->CHAR_MAX_ + CharSelectPageMC::HITOWAKU_MAX - 1) / CharSelectPageMC::HITOWAKU_MAX;
    PAGE_ARR.assign(PAGE_MAX + 1, nullptr);
    rt::Node& dialog = part("");
    for (int no = 1; no <= PAGE_MAX; ++no) {
        auto page = CharSelectPageMC::create(app.library(), app.registryContext());
        page->setName("_charPage" + std::to_string(no));
        page->setPosition({defaultPageX, PAGE_Y});
        dialog.addChild(page);
        page->setPage(no);
        page->setVisible(no == 1);
        PAGE_ARR[no] = page;
    }
    const int last = app.pro->getLastCharNo();
    // Opens on the page holding the last character: with nine a page, 9 gives 8 / 9 + 1 = 1 and 10
    // gives 9 / 9 + 1 = 2. A last number of 0 also gives page 1, as -1 / 9 rounds to 0, and the
    // clamp holds a number past the end to the last page.
    pageNo = std::clamp((last - 1) / CharSelectPageMC::HITOWAKU_MAX + 1, 1, PAGE_MAX);
    // Page 1 is put away before the chosen page is placed, so when both are the same page the
    // lines below bring it back.
    PAGE_ARR[1]->setVisible(false);
    PAGE_ARR[1]->setX(OFF_STAGE_X);
    PAGE_ARR[pageNo]->setPosition({defaultPageX, PAGE_Y});
    PAGE_ARR[pageNo]->setVisible(true);
    part("_CharBtn").setVisible(false);
    part("_stageContainerMC").setVisible(false);
    // Comes after `pageNo` and the pages are set, because it shows the page they point to.
    tabVisibleCheck(CHAR_LIST_TAB);
}

void CharSelectPop::setStagePage() {
    GameContext& app = *game;
    charPageMC = CharPageMC::create(app.library(), app.registryContext());
    charPageMC->setName("_charStagePage");
    rt::Node& marker = part("_stageContainerMC");
    // The marker gives the position; the page itself becomes a child of the dialog.
    charPageMC->setPosition({marker.x(), marker.y()});
    part("").addChild(charPageMC);
    part("_CharListBtn").setVisible(false);
    part("_CharBtn").setX(GAME_STAGE_TAB_X);
    part("_CharKankeiBtn").setX(GAME_KANKEI_TAB_X);
    tabVisibleCheck(CHAR_STAGE_TAB);
}

void CharSelectPop::setAfterFWaku() {
    if (charPageMC) charPageMC->setAfterWaku();
}

// Tabs and arrows --------------------------------------------------------------------------------

rt::Node* CharSelectPop::currentPage() const {
    // Without list pages the vector is empty, so page 1 is out of range and the result is null,
    // which callers test for.
    return pageNo < static_cast<int>(PAGE_ARR.size()) ? PAGE_ARR[pageNo].get() : nullptr;
}

// Hides the content of all three tabs and sets their buttons to the off frame first, then shows
// what `mode` needs, so it works whichever tab was shown before.
void CharSelectPop::tabVisibleCheck(int mode) {
    if (charPageMC) charPageMC->setVisible(false);
    if (rt::Node* page = currentPage()) page->setVisible(false);
    for (const char* hidden : {"_charKankeiMC", "_charKankeiBackMC", "_pageNoText"})
        part(hidden).setVisible(false);
    for (const char* tab : TABS)
        showClipFrame(part(tab), TAB_OFF);
    MODE = mode;
    const bool list = mode == CHAR_LIST_TAB;
    for (const char* arrow : {"_rightBtn", "_leftBtn"}) {
        // The arrows are switched here by alpha and touch, while `buttonVisibleCheck` uses
        // visibility. Keeping the two apart lets the choice of arrows for the current page survive
        // a visit to another tab.
        part(arrow).setAlpha(list ? 1 : 0);
        Tutility::toEnabled(part(arrow), list);
    }
    if (list) {
        if (rt::Node* page = currentPage()) page->setVisible(true);
        part("_pageNoText").setVisible(true);
    } else if (mode == CHAR_STAGE_TAB) {
        if (charPageMC) charPageMC->setVisible(true);
    } else {
        part("_charKankeiMC").setVisible(true);
        part("_charKankeiBackMC").setVisible(true);
    }
    showClipFrame(part(TABS[mode - 1]), TAB_ON);
}

// Page 1 is tested first, so a single page shows only the right arrow.
void CharSelectPop::buttonVisibleCheck() {
    part("_rightBtn").setVisible(false);
    part("_leftBtn").setVisible(false);
    // With three pages, page 1 shows right, page 2 both and page 3 left. With the stage page
    // `pageNo` stays 1, so the right arrow is marked visible here, but `tabVisibleCheck` has set
    // it to alpha 0 without touches.
    if (pageNo == 1)
        part("_rightBtn").setVisible(true);
    else if (pageNo == PAGE_MAX)
        part("_leftBtn").setVisible(true);
    else {
        part("_rightBtn").setVisible(true);
        part("_leftBtn").setVisible(true);
    }
}

void CharSelectPop::setPageLabel() {
    dynamic_cast<rt::TextField&>(part("_pageNoText")).setText("- " + std::to_string(pageNo) + " -");
}

// Opening and the frame step ----------------------------------------------------------------------

bool CharSelectPop::popOpen() {
    // `frameEnd` sets `stat` to 0 before its callback and the state to STEP_END after it, so an
    // opening tried from inside that callback is refused.
    if (stat == 1 || popAnimStat != STEP_END) return false;
    buttonFlg = 0;
    openCommon();
    setPageLabel();
    part("_closeBtn").setVisible(true);
    return true;
}

bool CharSelectPop::play_loop() {
    if (stat == 0) return false;
    // Taken in every state, so a tab or close press made while the pop-up is still opening is
    // dropped.
    const int button = std::exchange(buttonFlg, 0);
    switch (popAnimStat) {
    case STEP_END:
        return true;
    case STEP_FADE_IN:
        if (isOpenAnimEnd()) {
            part("_closeBtn").setVisible(true);
            // The opening ends here without `openEnd`, so an opener given to the pop-up stays
            // untouchable until `frameEnd`.
            popAnimStat = STEP_TAIKI;
        }
        return true;
    case STEP_TAIKI:
        taikiStep();
        break;
    default:
        break;
    }
    // Returning here drops the button press taken above, so neither a tab change nor a close can
    // begin while two pages are moving.
    if (moveFlg > 0) {
        slideStep();
        return true;
    }
    // Clears an arrow press made outside the list tab; otherwise it would start a slide on the
    // return to the list.
    if (MODE != CHAR_LIST_TAB) pageMoveFlg = 0;
    if (const int move = std::exchange(pageMoveFlg, 0); move > 0) slideStart(move);
    if (button == BTN_CLOSE) {
        // `stat` stays 1 until the "frameEnd" cue, so this method goes on returning true while the
        // close animation plays.
        popAnimStat = STEP_FADE_OUT;
        playFrom("POP_CLOSE");
        part("_closeBtn").setVisible(false);
    } else if (button >= BTN_LIST) {
        tabVisibleCheck(button - 1);
    }
    return true;
}

// The shown tab's content runs one step and a pick is handed on.
void CharSelectPop::taikiStep() {
    // Whichever content is shown, its pick is read and set back to 0 at once, so one pick reaches
    // the callback once.
    int picked = 0;
    if (MODE == CHAR_LIST_TAB && currentPage()) {
        CharSelectPageMC& page = *PAGE_ARR[pageNo];
        page.play_loop();
        picked = page.getSelectCharNo();
        page.setSelectCharNo(0);
    } else if (MODE == CHAR_STAGE_TAB && charPageMC) {
        charPageMC->play_loop();
        picked = charPageMC->getSelectCharNo();
        charPageMC->setSelectCharNo(0);
    } else if (MODE == CHAR_KANKEI_TAB) {
        auto& map = dynamic_cast<KankeZoom&>(part("_charKankeiMC"));
        map.play_loop();
        picked = map.getSelectCharNo();
        map.setSelectCharNo(0);
        // A pick on the map is also reported to the stage page or list page that holds the same
        // character, since those did not take the pick themselves.
        if (picked > 0) changeVisibleNew(picked);
    }
    if (picked > 0 && profileCallBackFunc) profileCallBackFunc(picked);
}

void CharSelectPop::changeVisibleNew(int charNo) {
    if (charPageMC) charPageMC->changeVisibleNew(charNo);
    if (PAGE_MAX == 0) return;
    // Turns a character number into a page and a place on it: with nine a page, 10 gives page 9 /
    // 9 + 1 = 2 and place 10 - 9 = 1.
    const int page = (charNo - 1) / CharSelectPageMC::HITOWAKU_MAX + 1;
    if (page >= 1 && page <= PAGE_MAX)
        PAGE_ARR[page]->changeVisibleNew(charNo - (page - 1) * CharSelectPageMC::HITOWAKU_MAX);
}

// Page slide -------------------------------------------------------------------------------------

void CharSelectPop::slideStart(int direction) {
    const int next = direction == PAGE_NEXT ? pageNo + 1 : pageNo - 1;
    // Leaves before anything is hidden or changed, as when the right arrow is pressed on a single
    // page and `next` is 2.
    if (next < 1 || next > PAGE_MAX) return;
    part("_rightBtn").setVisible(false);
    part("_leftBtn").setVisible(false);
    part("_closeBtn").setVisible(false);
    // Both pages lose their touches for the slide. `slideStep` gives them back to the incoming
    // page, and the outgoing one regains them when it next slides in.
    Tutility::toEnabled(*PAGE_ARR[pageNo], false);
    moveFlgOld = pageNo;
    // `pageNo` changes at the start of the slide, so `currentPage` and `taikiStep` already work on
    // the incoming page while it moves.
    moveFlg = pageNo = next;
    CharSelectPageMC& incoming = *PAGE_ARR[next];
    Tutility::toEnabled(incoming, false);
    const double entryX = direction == PAGE_NEXT ? 640 + defaultPageX : -defaultPageX;
    incoming.setPosition({entryX, PAGE_Y});
    incoming.setVisible(true);
    // Positive for the next page and negative for the previous one, so `slideStep` can subtract
    // the speeds in both directions.
    const double d = entryX - PAGE_ARR[moveFlgOld]->x();
    moveSpeedXOld = d / game->fps;
    // At 24 frames a second a distance of 640 gives 640 / 12, about 53.3 a step, and the old page
    // gets 640 / 24, about 26.7. The new page arrives after 12 steps while the old one has gone
    // half as far.
    moveSpeedX = d / (game->fps / 2.0);
}

void CharSelectPop::slideStep() {
    CharSelectPageMC& incoming = *PAGE_ARR[moveFlg];
    CharSelectPageMC& outgoing = *PAGE_ARR[moveFlgOld];
    incoming.setX(incoming.x() - moveSpeedX);
    outgoing.setX(outgoing.x() - moveSpeedXOld);
    // From alpha 1 the page has faded out after about ten steps; the floor of 0 holds for the
    // steps that remain.
    outgoing.setAlpha(std::max(0.0, outgoing.alpha() - SLIDE_FADE));
    // Arrived on reaching the rest x (within a rounding of the steps) or passing it.
    const bool arrived = moveSpeedX > 0 ? incoming.x() <= defaultPageX + ARRIVE_EPSILON
                                        : incoming.x() >= defaultPageX - ARRIVE_EPSILON;
    if (!arrived) return;
    setPageLabel();
    // Removes the rounding or overshoot of the last step, so errors do not add up over many
    // slides.
    incoming.setX(defaultPageX);
    outgoing.setY(AWAY_Y);
    outgoing.setVisible(false);
    // `slideStart` restores a page's position and visibility but not its alpha, so without this
    // the page would come back faded out.
    outgoing.setAlpha(1);
    outgoing.setPosition({defaultPageX, AWAY_Y});
    // Ends the slide: from the next frame `play_loop` takes arrows, tabs and the close button
    // again.
    moveFlg = moveFlgOld = 0;
    Tutility::toEnabled(incoming, true);
    buttonVisibleCheck();
    part("_closeBtn").setVisible(true);
}

void CharSelectPop::_remove() {
    // The base `_remove` clears `game` and the children, so a second call has to stop here, before
    // `part` looks for a child that is gone and throws.
    if (!game) return;
    for (auto& page : PAGE_ARR)
        if (page) {
            page->_remove();
            page->removeFromParent();
        }
    PAGE_ARR.clear();
    if (charPageMC) {
        charPageMC->_remove();
        charPageMC->removeFromParent();
        charPageMC = nullptr;
    }
    // The map is found by its path in the dialog, so this has to run before the base class removes
    // the children.
    dynamic_cast<KankeZoom&>(part("_charKankeiMC"))._remove();
    profileCallBackFunc = nullptr;
    BasePop::_remove();
}
