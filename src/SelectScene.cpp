/*
 * Runs the stage selection as a state machine, one step per frame. `_start` takes the drawn
 * controls and pop-ups, builds the pages and opens one of them. Touch and button listeners then
 * just store requests, which `play_loop` takes before it steps the state in `sceneStat`, then a
 * running page turn, and lets the remaining steps act on them. Pop-ups answer through the
 * callbacks handed out in `takeListPops` and `takeConfirmPop`, which call the scene's methods
 * directly. Starting a stage ends the stepping, and `_delete` gives up pages and pop-ups.
 */
#include "SelectScene.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "Tables.h"
#include "lib/MyClickManager.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/PageMC.h"
#include "pop/AddPop.h"
#include "pop/CharSelectPop.h"
#include "pop/CondiPop.h"
#include "pop/ConfirmPop.h"
#include "pop/HatenaPop.h"
#include "pop/NoticePop.h"
#include "pop/ProfilePop_1.h"
#include "pop/ReviewPop.h"
#include "pop/TaikiPop.h"
#include "pop/YokokuPop.h"
#include "system/Ad.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <cmath>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace {

// Codes that `bindControls` passes to `bindButton` and `play_loop` gets back from `takeButton`;
// they start at 1 because `play_loop` acts on values above 0 only.
constexpr int BTN_CHAR = 1, BTN_ADD = 2, BTN_HATENA = 3;
constexpr int ADD_BTN_CLOSED = 1, ADD_BTN_OPEN = 2; // `_addBtn`'s frames
constexpr int SWIPE_NEXT = 1, SWIPE_PREV = 2;       // the extra-story list's page moves
// A page that has been turned away is parked here as well as hidden; `pageMoveStart` puts it back
// in the default place before it opens again.
constexpr double OFF_STAGE_X = 2000;
constexpr double FOOTER_HEIGHT = 100; // the footer banner, at the bottom of the visible area
constexpr double DOT_DIM = 0.5;       // the dots of the pages not shown

// Null when the node is gone or is no clip, so callers test the result. The raw pointer owns
// nothing: use it at once and keep the handle, not the pointer.
rt::Clip* clipOf(const rt::Handle& h) {
    return dynamic_cast<rt::Clip*>(h.lock().get());
}

} // namespace

SelectScene::SelectScene(GameContext& game) : SceneClip(game, "SelectScene") {}

SelectScene::~SelectScene() = default;

// Set-up -------------------------------------------------------------------------------------------

void SelectScene::_start() {
    GameContext& app = game();
    app.pro->setCheckAfterFlg(false);
    // `startFooter` uses `getStdY` as the stage y of the visible area's top, so taking `saHeight`
    // off a drawn y moves a control along with that edge. With a value of -80, `saHeight` is 80
    // and a control drawn at y 100 goes to 20.
    saHeight = -app.pro->getStdY();
    startLoop();
    handAnimMC = Tutility::childHandle(this, "_handAnimMC");
    if (auto* hand = clipOf(handAnimMC)) {
        Tutility::toEnabled(*hand, false);
        hand->stop();
        hand->setVisible(false);
        hand->setY(hand->y() - saHeight);
    }
    // The order of the set-up calls matters: `makePages` needs the footer and left arrow found
    // here, `openFirstPage` needs the pages, and `newMarkCheck` needs the mark found inside the
    // character button.
    bindControls();
    takeListPops();
    obiMC = Tutility::childHandle(this, "_obiMC");
    Tutility::toEnabled(obiMC, false);
    Tutility::toEnabled(newMarkMC, false);
    makePages();
    openFirstPage();
    setArrowsAndDots();
    newMarkCheck();
    layoutDots();
    if (auto* notice = childAs<NoticePop>("_noticePop")) {
        noticePop = std::static_pointer_cast<NoticePop>(notice->shared_from_this());
        // With something to announce, the scene begins in the notice state in place of STEP_START,
        // and the hand plays until the callback given to `popOpen` stops and hides it.
        if (noticePop->getNoticeCnt() > 0) {
            noticePop->popOpen(rt::whileAlive(*this, [](SelectScene& s) {
                if (auto* hand = clipOf(s.handAnimMC)) {
                    hand->stop();
                    hand->setVisible(false);
                }
            }));
            sceneStat = STEP_NOTICE_POP;
            if (auto* hand = clipOf(handAnimMC)) {
                hand->playFrom(1);
                hand->setVisible(true);
            }
        }
    }
    takeConfirmPop();
    app.soundMaster->playBGM("BGM_SCENARIO");
    // The press stores its point and time, the release its point; `swipeStep` decides later
    // whether they make a swipe. The flag holds one event, so a press and a release between two
    // frame steps leave just the release, which is enough because the press's data are kept apart.
    app.myClickManager->addEventListenerDownUp(
        *this,
        rt::whileAlive(*this,
                       [](SelectScene& s, const rt::PointerEvent& e) {
                           s.gamenTouchEventFlg = 1;
                           s.touchDownPoint = e.stagePoint;
                           s.toucchTime = static_cast<double>(s.game().loop().now()) / 1000;
                       }),
        rt::whileAlive(*this, [](SelectScene& s, const rt::PointerEvent& e) {
            s.gamenTouchEventFlg = 2;
            s.touchUpPoint = e.stagePoint;
        }));
    // By now the pages have been added, so the band ends up above them. Whatever is added on top
    // later covers it until this is repeated, as `offerPops` does.
    putOnTop("_obiMC");
    app.adManager->interAdMC->setHouchiOn(true);
    app.adManager->interAdMC->setChudanFukkiOn(true);
    startFooter();
}

void SelectScene::bindControls() {
    GameContext& app = game();
    footerMC = Tutility::childHandle(this, "_footerMC");
    rt::Node* footer = footerMC.lock().get();
    leftBtn = Tutility::childHandle(footer, "_leftBtn");
    rightBtn = Tutility::childHandle(footer, "_rightBtn");
    const std::pair<rt::Handle*, int> arrows[] = {{&leftBtn, 1}, {&rightBtn, 2}};
    // The capture `direction = direction` copies the value, since before C++20 a lambda cannot
    // capture a structured binding by name. A missing arrow is skipped; a swipe still turns the
    // pages.
    for (const auto& [arrow, direction] : arrows) {
        if (auto btn = arrow->lock())
            app.myClickManager->addEventListener(
                *btn, rt::whileAlive(*this, [direction = direction](SelectScene& s, const rt::PointerEvent&) {
                    s.pageMoveFlg = direction;
                }));
    }
    hatenaBtn = Tutility::childHandle(this, "_hatenaBtn");
    charSelectBtn = Tutility::childHandle(this, "_charSelectBtn");
    addBtn = Tutility::childHandle(this, "_addBtn");
    const std::pair<rt::Handle*, int> tops[] = {
        {&charSelectBtn, BTN_CHAR}, {&addBtn, BTN_ADD}, {&hatenaBtn, BTN_HATENA}};
    for (const auto& [top, code] : tops)
        if (auto btn = top->lock()) {
            btn->setY(btn->y() - saHeight);
            bindButton(*btn, code);
        }
    // The mark is a child of the character button, so this lookup must follow the button's own.
    newMarkMC = Tutility::childHandle(charSelectBtn.lock().get(), "_newMarkMC");
}

// The drawn lists and their pop-ups get the scene's callbacks; the extra-story list opens on the page of
// the last story.
void SelectScene::takeListPops() {
    // Takes the pop-up class from the pointer to be filled, so one lambda serves four types.
    // `shared_from_this` makes the scene a co-owner of the drawn child; without such a child the
    // pointer stays null, which is why later uses test it.
    auto take = [this](auto& held, const char* name) {
        using Pop = typename std::remove_reference_t<decltype(held)>::element_type;
        if (auto* pop = childAs<Pop>(name)) held = std::static_pointer_cast<Pop>(pop->shared_from_this());
    };
    take(addPop, "_addPop");
    take(condiPop, "_condiPop");
    take(charSelectPop, "_charSelectPop");
    take(profilePop, "_profilePop");
    auto confirm = rt::whileAlive(
        *this, [](SelectScene& s, int no, const std::string& type) { s.confirmCallBackfunc(no, type); });
    if (addPop)
        addPop->setIniPage(rt::whileAlive(*this, [](SelectScene& s, int no) { s.condiCallBackfunc(no); }));
    if (condiPop)
        condiPop->setCallBack(
            confirm, rt::whileAlive(*this, [](SelectScene& s, bool show) { s.taikiCallBackfunc(show); }));
    if (profilePop) profilePop->setCallBack(confirm);
    if (charSelectPop) charSelectPop->init();
}

// The first character opened but not yet viewed is the last chosen one, so the list opens on its page.
void SelectScene::newMarkCheck() {
    auto* mark = clipOf(newMarkMC);
    // Switched off first, so the mark stays off when the loop below finds no character.
    if (mark) {
        mark->setVisible(false);
        mark->stop();
    }
    GameContext& app = game();
    for (int no = 1; no <= app.pro->CHAR_MAX_; ++no) {
        if (app.pro->getCharStatFlg(no) != Tables::STEP_CHAR_KAIHO) continue;
        app.pro->setSelectCharNo(no);
        if (mark) {
            mark->setVisible(true);
            mark->playFrom(1);
        }
        return;
    }
}

// Pages go directly above the backdrop, so the controls and pop-ups drawn later stay above them.
void SelectScene::makePages() {
    GameContext& app = game();
    // Rounds up, so a partly filled last page counts: with four stages a page, 10 stages give (10
    // + 3) / 4 = 3 pages. At least one page exists even with no stages, as `page(pageNo)` is used
    // without a test.
    PAGE_MAX = std::max(1, (app._tables->getStageNum() + PageMC::ONE_PAGE_MAX - 1) / PageMC::ONE_PAGE_MAX);
    PAGE_ARR.assign(PAGE_MAX + 1, nullptr);
    DOT_ARR.assign(PAGE_MAX + 1, rt::Handle{});
    auto footer = footerMC.lock();
    const auto left = leftBtn.lock();
    for (int no = 1; no <= PAGE_MAX; ++no) {
        auto page = PageMC::create(
            app, rt::whileAlive(*this, [](SelectScene& s, int stageNo) { s.touchStageNo = stageNo; }));
        page->setName("_page" + std::to_string(no));
        // Index 1 is just above the lowest child; the `min` keeps the index valid while the scene
        // has no children.
        addChildAt(page, std::min(1, numChildren()));
        page->setWaku(no);
        page->setVisible(no == 1);
        PAGE_ARR[no] = page;
        // Without a footer the dot handles stay empty, and the methods that place or dim the dots
        // pass over them.
        if (!footer) continue;
        auto dot = app.library().create("SelectPageDotMC", app.registryContext());
        dot->setName("_dot" + std::to_string(no));
        Tutility::toEnabled(*dot, false);
        dot->setY(left ? left->y() : 0);
        DOT_ARR[no] = dot->handle();
        footer->addChild(std::move(dot));
    }
    // The drawn page serves only to tell where pages belong. The pages made above are named
    // `_page1` and so on, so this name cannot find one of them.
    if (rt::Node* placed = childByName("_pageMC1")) {
        defaultPageX = placed->x();
        defaultPageY = placed->y();
        if (auto* drawnPage = dynamic_cast<PageMC*>(placed)) drawnPage->_remove();
        placed->removeFromParent();
    }
}

// Stages 1 to 4 are on page 1, 5 to 8 on page 2, and so on.
void SelectScene::openFirstPage() {
    const int last = game().pro->getLastStageNo();
    // Stage 4 gives 3 / 4 + 1 = page 1 and stage 5 gives 4 / 4 + 1 = page 2. The clamp keeps the
    // index inside `PAGE_ARR` when the stored stage is 0 or beyond the last page.
    pageNo = std::clamp((last - 1) / PageMC::ONE_PAGE_MAX + 1, 1, PAGE_MAX);
    // `makePages` leaves page 1 visible, so it is put away first. If it is also the page to open,
    // the lines below bring it back; the other way round it would vanish.
    page(1).setVisible(false);
    page(1).setX(OFF_STAGE_X);
    PageMC& first = page(pageNo);
    first.setPosition({defaultPageX, defaultPageY});
    first.setVisible(true);
    first.animEnd();
    first.wakuAnimSet(PageMC::ANIM_OPEN);
}

void SelectScene::layoutDots() {
    auto left = leftBtn.lock();
    auto right = rightBtn.lock();
    auto firstDot = DOT_ARR.size() > 1 ? DOT_ARR[1].lock() : nullptr;
    if (!left || !right || !firstDot) return;
    // Between the arrows' drawn edges, so that no dot runs under an arrow.
    const double dotW = firstDot->width();
    const rt::Rect leftBox = left->boundsIn(left->parent()), rightBox = right->boundsIn(right->parent());
    const double start = leftBox.x + leftBox.width;
    const double end = rightBox.x;
    // Shares the free width equally before, between and after the dots. With edges at 100 and 500
    // and three dots 40 wide, the gap is (400 - 120) / 4 = 70 and the dots get x 190, 300 and 410,
    // each the middle of its dot.
    const double gap = (end - start - PAGE_MAX * dotW) / (PAGE_MAX + 1);
    for (int no = 1; no <= PAGE_MAX; ++no)
        if (auto dot = DOT_ARR[no].lock()) dot->setX(start + gap + dotW / 2 + (no - 1) * (dotW + gap));
}

void SelectScene::setArrowsAndDots() {
    Tutility::setShown(leftBtn, pageNo > 1);
    Tutility::setShown(rightBtn, pageNo < PAGE_MAX);
    for (int no = 1; no <= PAGE_MAX; ++no)
        if (auto dot = DOT_ARR[no].lock()) dot->setAlpha(no == pageNo ? 1 : DOT_DIM);
}

// The banner sits at the bottom of the visible area, as in the game scene.
void SelectScene::startFooter() {
    GameContext& app = game();
    if (!app.ad_fotter) return;
    const double stdY = app.pro->getStdY();
    // A display wider than the stage gives a negative x: stage 640 and display 720 give -40. With
    // `stdY` -80 and a display height of 1120 the banner's top is at 940.
    app.ad_fotter->_start({(app.stageWidth - app.displayWidth) / 2.0,
                           stdY + app.displayHeight - FOOTER_HEIGHT, static_cast<double>(app.displayWidth),
                           FOOTER_HEIGHT});
}

// The frame step ---------------------------------------------------------------------------------

void SelectScene::play_loop() {
    // This return comes before the requests are taken, so they stay stored until the help page has
    // closed.
    if (hatenaPop && hatenaPop->getStat() > 0) return;
    const int button = takeButton();
    const int pageMove = std::exchange(pageMoveFlg, 0);
    // Not const, unlike the others: `swipeStep` sets it to 0 when the same touch turns out to be a
    // swipe.
    int stageTap = std::exchange(touchStageNo, 0);
    const int touchEvent = std::exchange(gamenTouchEventFlg, 0);
    // The requests are already out of their fields, so each early return from here on drops them.
    if (!stateStep()) return;
    if (!pageMoveStep()) return;
    if (sceneStat == STEP_TAIKI) {
        arrivalStep();
        // An animation has just been started on the shown page; going on could turn that page or
        // start a stage in the same frame.
        if (sceneStat != STEP_TAIKI) return;
    }
    swipeStep(stageTap, touchEvent);
    if (pageMove > 0) pageMoveStart(pageMove);
    if (button > 0) buttonStep(button);
    if (stageTap > 0) startStage(stageTap);
    if (sceneStat != STEP_END) game().pro->_loop();
}

// Advances what the current state owns and tells `play_loop` whether to go on to the input steps.
bool SelectScene::stateStep() {
    PageMC& shown = page(pageNo);
    switch (sceneStat) {
    case STEP_END:
        return false;
    case STEP_START:
        shown.play_loop();
        // The frame in which the opening ends goes on as a waiting frame, so `arrivalStep` follows
        // without a gap.
        if (shown.getAnimStat() != PageMC::ANIM_DONE) return false;
        sceneStat = STEP_TAIKI;
        return true;
    case STEP_CLEAR_KAIHO:
    case STEP_KAIHO:
        shown.play_loop();
        // The end of the clear animations leads back to waiting, not straight to the unlocks: the
        // next `arrivalStep` looks for those and hides the arrows again if it finds some.
        if (sceneStat == STEP_CLEAR_KAIHO ? !shown.checkIsClearKaiho() : !shown.checkIsKaiho()) {
            sceneStat = STEP_TAIKI;
            setArrowsAndDots();
        }
        return false;
    case STEP_NOTICE_POP:
        if (!noticePop || !noticePop->play_loop()) sceneStat = STEP_TAIKI;
        return true;
    case STEP_CHAR_SELECT:
        return charSelectStep();
    case STEP_ADD:
        return addStep();
    default:
        return true;
    }
}

// The character list stands still while the profile or the confirmation it led to shows.
bool SelectScene::charSelectStep() {
    const bool confirmShows = confirmPop && confirmPop->getStat() > 0;
    // The profile is stepped in each frame of this state, even under a confirmation; its result
    // tells whether it still holds the list.
    const bool profileShows = profilePop && profilePop->play_loop();
    if (!confirmShows && !profileShows && charSelectPop) charSelectPop->play_loop();
    // The character button also works while the extra-story list is open, so closing the character
    // list must lead back to that list if it is still there.
    if (!charSelectPop || charSelectPop->getStat() == 0)
        sceneStat = addPop && addPop->getStat() > 0 ? STEP_ADD : STEP_TAIKI;
    return true;
}

// The extra-story list stands still while the conditions or the confirmation over it show.
bool SelectScene::addStep() {
    const bool confirmShows = confirmPop && confirmPop->getAnimStat() > 0;
    const bool condiShows = condiPop && condiPop->play_loop();
    if (!confirmShows && !condiShows && addPop) addPop->play_loop();
    // `addButton` only begins the closing; the state lasts until the list reports 0, so the list
    // goes on being stepped while it closes.
    if (!addPop || addPop->getStat() == 0) sceneStat = STEP_TAIKI;
    return true;
}

// A turn has two halves: the outgoing page closes, then the incoming one opens. `moveFlg` is above
// 0 throughout, and the false result keeps input out until the frame after the turn.
bool SelectScene::pageMoveStep() {
    if (moveFlg == 0) return true;
    PageMC& outgoing = page(moveFlgOld);
    PageMC& incoming = page(moveFlg);
    outgoing.play_loop();
    incoming.play_loop();
    // The sequence relies on `animEnd` taking a page out of ANIM_DONE. If the outgoing page stayed
    // done, this branch would run in each frame and the second one would never be reached.
    if (outgoing.getAnimStat() == PageMC::ANIM_DONE) {
        outgoing.setVisible(false);
        outgoing.setX(OFF_STAGE_X);
        outgoing.animEnd();
        incoming.setVisible(true);
        incoming.wakuAnimSet(PageMC::ANIM_OPEN);
    } else if (incoming.getAnimStat() == PageMC::ANIM_DONE) {
        incoming.animEnd();
        moveFlg = 0;
        sceneStat = STEP_TAIKI;
        setArrowsAndDots();
        // `pageMoveStart` disabled both pages. The incoming one takes taps again from here, the
        // outgoing one when it is next turned in.
        Tutility::toEnabled(incoming, true);
    }
    return false;
}

// Clear animations of the shown page come before its unlocks.
void SelectScene::arrivalStep() {
    PageMC& shown = page(pageNo);
    const bool clears = shown.checkClearKaihoHako();
    // `checkKaihoHako` is not called when there are clear animations, so unlocks wait for a later
    // pass through this method.
    if (clears || shown.checkKaihoHako()) {
        sceneStat = clears ? STEP_CLEAR_KAIHO : STEP_KAIHO;
        Tutility::setShown(leftBtn, false);
        Tutility::setShown(rightBtn, false);
        return;
    }
    // Stepped from here alone, so the review pop-up stands still while a page turns or the scene
    // is in another state than waiting.
    if (reviewPop) reviewPop->play_loop();
    offerPops();
}

// The review request at most once per visit; the preview once per run, never over the review.
void SelectScene::offerPops() {
    GameContext& app = game();
    // A non-null `reviewPop` also records that the request was made in this visit, so the pointer
    // must be kept after the pop-up closes.
    if (!reviewPop && app.adManager->sinsaCheck() && app.pro->getReviewTiming()) {
        reviewPop = makePop<ReviewPop>("_reviewPop");
        reviewPop->init();
        reviewPop->popOpen();
        // `makePop` adds the pop-up as the topmost child, above the band, so the band is raised
        // again.
        putOnTop("_obiMC");
    }
    if (reviewPop && reviewPop->getStat() > 0) return;
    if (!app.pro->getYokokuTiming()) return;
    if (!yokokuPop) {
        yokokuPop = makePop<YokokuPop>("_yokokuPop");
        yokokuPop->init();
    }
    yokokuPop->popOpen();
    putOnTop("_yokokuPop");
}

// A quick horizontal stroke turns the page; it drops a stage tap of the same frame.
void SelectScene::swipeStep(int& stageTap, int touchEvent) {
    if (touchEvent != 2) return;
    // Measured up to this frame step, not to the moment of release, so up to a frame is added. The
    // clock value is divided by 1000 as for `toucchTime`, which makes the difference milliseconds.
    const double elapsed = static_cast<double>(game().loop().now()) / 1000 - toucchTime;
    const double dx = touchUpPoint.x - touchDownPoint.x;
    // A stroke from x 400 to 300 in 200 ms counts, with `dx` -100. Exactly 300 ms or exactly 80 px
    // does not.
    if (elapsed >= SWIPE_MS || std::abs(dx) <= SWIPE_PX) return;
    if (sceneStat == STEP_ADD) {
        if (condiPop && condiPop->getStat() > 0) return;
        // The list's codes run against the scene's own: 1 is next here, while 1 in `pageMoveFlg`
        // of the scene is previous.
        const int move = dx < 0 ? SWIPE_NEXT : SWIPE_PREV;
        if (addPop && addPop->checkPageMove(move)) addPop->pageMoveFlg = move;
        return;
    }
    if (sceneStat != STEP_TAIKI) return;
    // Dropped even on the first or last page, where the swipe turns nothing, so a stroke never
    // starts the stage under it.
    stageTap = 0;
    // `play_loop` has already taken this frame's page request, so the turn starts in the next
    // frame.
    if (dx < 0 && pageNo < PAGE_MAX) pageMoveFlg = 2;
    if (dx > 0 && pageNo > 1) pageMoveFlg = 1;
}

void SelectScene::pageMoveStart(int direction) {
    // Direction 1 goes back and anything else forward. A request past either end leaves everything
    // as it was.
    const int next = direction == 1 ? pageNo - 1 : pageNo + 1;
    if (next < 1 || next > PAGE_MAX) return;
    Tutility::setShown(leftBtn, true);
    Tutility::setShown(rightBtn, true);
    // Must come before `pageNo` changes below, or the incoming page would be disabled in place of
    // the outgoing one.
    Tutility::toEnabled(page(pageNo), false);
    moveFlgOld = pageNo;
    moveFlg = next;
    pageNo = next;
    PageMC& incoming = page(next);
    Tutility::toEnabled(incoming, false);
    // Hidden but already in place: it lies where the outgoing page is still closing, and
    // `pageMoveStep` shows it once that is over.
    incoming.setVisible(false);
    incoming.setPosition({defaultPageX, defaultPageY});
    incoming.animEnd();
    page(moveFlgOld).wakuAnimSet(PageMC::ANIM_CLOSE);
    if (pageNo == 1) Tutility::setShown(leftBtn, false);
    if (pageNo == PAGE_MAX) Tutility::setShown(rightBtn, false);
}

void SelectScene::buttonStep(int button) {
    if (button == BTN_CHAR && charSelectPop) {
        // The pages of the list are built at the first press, not on arrival, and only once per
        // visit.
        if (!checkIniChar) {
            checkIniChar = true;
            charSelectPop->setPage();
            charSelectPop->setCallBack(
                rt::whileAlive(*this, [](SelectScene& s, int no) { s.profileCallBackfunc(no); }));
        }
        // The state changes only if the list did open; otherwise the press has no effect on the
        // scene.
        if (charSelectPop->popOpen()) sceneStat = STEP_CHAR_SELECT;
        return;
    }
    if (button == BTN_ADD) {
        addButton();
        return;
    }
    if (button != BTN_HATENA) return;
    if (!hatenaPop) {
        hatenaPop = makePop<HatenaPop>("_hatenaPop");
        hatenaPop->init();
    }
    hatenaPop->popOpen();
}

void SelectScene::addButton() {
    if (!addPop) return;
    if (noticePop) noticePop->popClose();
    // One button does both: when `popOpen` refuses, `popClose` is tried, and the help button and
    // the button's frame follow whichever succeeded.
    if (addPop->popOpen()) {
        if (auto* btn = clipOf(addBtn)) btn->showFrame(ADD_BTN_OPEN);
        Tutility::setShown(hatenaBtn, false);
        sceneStat = STEP_ADD;
    } else if (addPop->popClose()) {
        if (condiPop) condiPop->popClose();
        Tutility::setShown(hatenaBtn, true);
        if (auto* btn = clipOf(addBtn)) btn->showFrame(ADD_BTN_CLOSED);
    }
}

void SelectScene::startStage(int stageNo) {
    GameContext& app = game();
    app.pro->setSelectStageNo(stageNo);
    app.sceneController->toScene("GameScene");
    app.soundMaster->playSE("SE_SELECT_START");
    app.soundMaster->stopFadeBGM(BGM_FADE_MS);
    // With this state `stateStep` ends each further frame step, so no second tap on a page can
    // start another stage.
    sceneStat = STEP_END;
}

void SelectScene::takeConfirmPop() {
    auto* confirm = childAs<ConfirmPop>("_confirmPop");
    if (!confirm) return;
    confirmPop = std::static_pointer_cast<ConfirmPop>(confirm->shared_from_this());
    // The confirmation calls `startStage` directly instead of setting `touchStageNo`, so the state
    // checks of the frame step do not apply to it.
    confirmPop->setCallBack(
        rt::whileAlive(*this, [](SelectScene& s, bool show) { s.taikiCallBackfunc(show); }),
        rt::whileAlive(*this, [](SelectScene& s, int stageNo) { s.startStage(stageNo); }));
}

void SelectScene::confirmCallBackfunc(int no, const std::string& type) {
    if (confirmPop) confirmPop->popOpen(no, type);
}

void SelectScene::condiCallBackfunc(int addNo) {
    if (!condiPop) return;
    condiPop->popOpen(addNo);
    game().soundMaster->playSE("SE_TAP");
}

void SelectScene::profileCallBackfunc(int charNo) {
    GameContext& app = game();
    app.pro->setSelectCharNo(charNo);
    // Has to precede `newMarkCheck`, which would otherwise find this character again as not yet
    // viewed. That call may also move the stored selection on to the next such character, so the
    // profile is given `charNo` itself.
    app.pro->changeCharStat(charNo, Tables::STEP_CHAR_LOOK);
    if (profilePop) profilePop->popOpen(charNo);
    app.soundMaster->playSE("SE_TAP");
    newMarkCheck();
}

void SelectScene::taikiCallBackfunc(bool show) {
    // Made even when the first call asks to hide. Later calls change only its visibility, not its
    // place among the children.
    if (!taikiPop) taikiPop = makePop<TaikiPop>("_taikiPop");
    taikiPop->setVisible(show);
}

// Pop-ups made in code are the scene's topmost children, at (0, 0).
template <class Pop> std::shared_ptr<Pop> SelectScene::makePop(const char* name) {
    auto pop = Pop::create(game().library(), game().registryContext());
    pop->setName(name);
    pop->setPosition({0, 0});
    addChild(pop);
    return pop;
}

void SelectScene::putOnTop(const char* name) {
    if (rt::Node* child = childByName(name)) setChildIndex(*child, numChildren() - 1);
}

// Leaving and waiting ----------------------------------------------------------------------------

void SelectScene::_remove() {
    game().myClickManager->removeEventListenerAll(*this);
    game().adManager->_adStopAll();
    SceneClip::_remove();
}

// Each pop-up gets its `_remove` while its pointer is still set; only then are the pointers
// dropped and the children removed.
void SelectScene::_delete() {
    GameContext& app = game();
    Tutility::_stopAllMovieClips(*this);
    app.myClickManager->removeEventListenerAll(*this);
    if (noticePop) noticePop->_remove();
    if (reviewPop) reviewPop->_remove();
    if (yokokuPop) yokokuPop->_remove();
    if (hatenaPop) hatenaPop->_remove();
    if (confirmPop) confirmPop->_remove();
    if (taikiPop) taikiPop->_remove();
    for (BasePop* pop :
         std::initializer_list<BasePop*>{addPop.get(), condiPop.get(), charSelectPop.get(), profilePop.get()})
        if (pop) pop->_remove();
    addPop = nullptr;
    condiPop = nullptr;
    charSelectPop = nullptr;
    profilePop = nullptr;
    noticePop = nullptr;
    confirmPop = nullptr;
    reviewPop = nullptr;
    yokokuPop = nullptr;
    hatenaPop = nullptr;
    taikiPop = nullptr;
    for (auto& p : PAGE_ARR) {
        if (!p) continue;
        // `PAGE_ARR` still holds the page after it leaves the scene, so `_remove` can be called on
        // it.
        p->removeFromParent();
        p->_remove();
    }
    // From here `page()` has nothing to index, so no frame step may follow.
    PAGE_ARR.clear();
    DOT_ARR.clear();
    removeChildren();
}

// Only advertisements and music stop here; pages, pop-ups and `sceneStat` are kept for `_fukki`.
void SelectScene::_taiki() {
    game().adManager->_adStopAll();
    game().soundMaster->stopFadeBGM(BGM_FADE_MS);
    SceneClip::_taiki();
}

void SelectScene::_fukki() {
    SceneClip::_fukki();
    game().soundMaster->playBGM("BGM_SCENARIO");
    // A waiting overlay left from before the pause would otherwise cover the scene.
    if (taikiPop) taikiPop->setVisible(false);
    // A number of 0 means no extra story was chosen, and then the list has nothing to update.
    if (addPop && game().pro->getAddStageSelectNo() > 0)
        addPop->changeVisibleNew(game().pro->getAddStageSelectNo());
}
