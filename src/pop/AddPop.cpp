/*
 * Builds the story pages and their dots once, then turns the pages with a slide driven frame by
 * frame. The arrows merely write pageMoveFlg; play_loop takes the request and deals with the
 * opening, a running slide, a tapped story and a new slide in that order, so one step excludes
 * those after it. pageNo changes as soon as a slide starts, while moveFlg and moveFlgOld hold the
 * incoming and outgoing page until it ends; a moveFlg above 0 means a slide is running.
 */
#include "pop/AddPop.h"

#include "ButtonManager.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/AddSelectPageMC.h"

#include <utility>

namespace {
constexpr double ARRIVE_EPSILON = 1e-6; // points: 640 / 12 steps do not add up exactly
constexpr int PAGE_NEXT = 1, PAGE_PREV = 2;
} // namespace

rt::Contract AddPop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_containerMC", rt::ChildKind::Any},
                  {"_dialogMC/_footerMC/_rightBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_footerMC/_leftBtn", rt::ChildKind::Symbol}};
    c.symbols = {"AddSelectPageMC", "SelectPageDotMC"};
    c.sounds = {"SE_SURAIDO"};
    return c;
}

void AddPop::drawn() {
    PopClass::drawn();
    if (!game) return; // drawn without a game (lint)
    saHeight = -game->pro->getStdY();
    defaultPageX = part("_containerMC").x();
    const std::pair<const char*, int> arrows[] = {{"_footerMC/_rightBtn", PAGE_NEXT},
                                                  {"_footerMC/_leftBtn", PAGE_PREV}};
    for (const auto& [path, move] : arrows) {
        rt::Node& arrow = part(path);
        arrow.setY(arrow.y() + saHeight);
        game->buttonManager->addEventListenerDownUp(
            arrow,
            rt::whileAlive(*this,
                           [move = move](AddPop& pop, const rt::PointerEvent&) { pop.pageMoveFlg = move; }),
            PRESS_SCALE);
    }
    // The order counts: makePages reads the dots' height from the left arrow already moved above,
    // and layoutDots needs the dots to exist.
    makePages();
    layoutDots();
    setArrowsAndDots();
}

void AddPop::makePages() {
    GameContext& app = *game;
    // Rounds up: 18 stories in threes give (18 + 2) / 3 = 6 pages, and 19 would give 7.
    PAGE_MAX = (app.pro->ADD_MAX + AddSelectPageMC::WAKU_MAX - 1) / AddSelectPageMC::WAKU_MAX;
    PAGE_ARR.assign(PAGE_MAX + 1, nullptr);
    DOT_ARR.assign(PAGE_MAX + 1, {});
    rt::Node& dialog = part("");
    const double dotY = part("_footerMC/_leftBtn").y();
    for (int no = 1; no <= PAGE_MAX; ++no) {
        auto page = AddSelectPageMC::create(app.library(), app.registryContext());
        page->setName("_addPage" + std::to_string(no));
        page->setPosition({defaultPageX, PAGE_Y});
        dialog.addChild(page);
        page->setPage(no);
        page->setVisible(no == 1);
        PAGE_ARR[no] = page;
        auto dot = app.library().create("SelectPageDotMC", app.registryContext());
        dot->setName("_dot" + std::to_string(no));
        Tutility::toEnabled(*dot, false);
        dot->setY(dotY);
        // The handle is taken before the dot is moved into the footer, as the pointer is empty
        // afterwards.
        DOT_ARR[no] = dot->handle();
        footer().addChild(std::move(dot));
    }
}

void AddPop::layoutDots() {
    rt::Node& left = part("_footerMC/_leftBtn");
    rt::Node& right = part("_footerMC/_rightBtn");
    auto first = DOT_ARR.size() > 1 ? DOT_ARR[1].lock() : nullptr;
    if (!first) return;
    const double dotW = first->width();
    const double start = left.x() + left.width() / 4;
    const double end = right.x() - right.width() / 4;
    // Equal gaps before, between and after the dots. With start 100, end 570 and six dots 20 wide,
    // the gap is (470 - 120) / 7 = 50; the first dot goes to 100 + 50 + 10 = 160 and each next one
    // 70 further, the sixth to 510.
    const double gap = (end - start - PAGE_MAX * dotW) / (PAGE_MAX + 1);
    for (int no = 1; no <= PAGE_MAX; ++no)
        if (auto dot = DOT_ARR[no].lock()) dot->setX(start + gap + dotW / 2 + (no - 1) * (dotW + gap));
}

void AddPop::setArrowsAndDots() {
    part("_footerMC/_leftBtn").setVisible(pageNo > 1);
    part("_footerMC/_rightBtn").setVisible(pageNo < PAGE_MAX);
    for (int no = 1; no <= PAGE_MAX; ++no)
        if (auto dot = DOT_ARR[no].lock()) dot->setAlpha(no == pageNo ? 1 : DOT_DIM);
}

// The last story 3 opens page 1, 4 page 2.
void AddPop::setIniPage(CondiCallBack callback) {
    if (callback) callBackFunc = std::move(callback);
    page(pageNo).setVisible(false);
    page(pageNo).setX(AWAY_X);
    const int last = game->pro->getLastAddNo();
    // With no story yet, last 0 gives page 0, which the clamp lifts to 1.
    pageNo = std::clamp((last + AddSelectPageMC::WAKU_MAX - 1) / AddSelectPageMC::WAKU_MAX, 1, PAGE_MAX);
    page(pageNo).setPosition({defaultPageX, PAGE_Y});
    page(pageNo).setVisible(true);
    setArrowsAndDots();
}

bool AddPop::popOpen() {
    if (stat == 1) return false;
    openCommon();
    // Touch stays off until play_loop sees the opening reach POP_ANIM_END.
    Tutility::toEnabled(part(""), false);
    pageMoveFlg = 0;
    return true;
}

bool AddPop::popClose() {
    // A slide has to end first, because play_loop returns before slideStep while the pop-up fades
    // out.
    if (stat == 0 || popAnimStat == STEP_FADE_IN || popAnimStat == STEP_FADE_OUT || moveFlg > 0) return false;
    closeCommon();
    return true;
}

bool AddPop::checkPageMove(int direction) const {
    if (stat == 0 || popAnimStat == STEP_FADE_IN || popAnimStat == STEP_FADE_OUT) return false;
    if (direction == PAGE_NEXT) return pageNo < PAGE_MAX;
    if (direction == PAGE_PREV) return pageNo > 1;
    return false;
}

bool AddPop::play_loop() {
    if (stat == 0) return false;
    // Taken and cleared ahead of the returns below, so a request made during the opening or a
    // slide is dropped instead of turning a page later.
    const int move = std::exchange(pageMoveFlg, 0);
    buttonFlg = 0;
    if (popAnimStat == STEP_FADE_IN) {
        if (currentLabel() == "POP_ANIM_END") {
            popAnimStat = STEP_TAIKI;
            Tutility::toEnabled(part(""), true);
        }
        return true;
    }
    if (popAnimStat == STEP_FADE_OUT) return false;
    page(pageNo).play_loop();
    if (moveFlg > 0) return slideStep();
    if (const int story = page(pageNo).getCondiStageNo(); story > 0) {
        // Cleared before the callback, so the same tap is not handed over again on the next frame.
        page(pageNo).setCondiStageNo(0);
        if (callBackFunc) callBackFunc(story);
        return true;
    }
    if (move > 0) slideStart(move);
    return false;
}

void AddPop::slideStart(int direction) {
    const int next = direction == PAGE_NEXT ? pageNo + 1 : pageNo - 1;
    if (next < 1 || next > PAGE_MAX) return;
    part("_footerMC/_leftBtn").setVisible(false);
    part("_footerMC/_rightBtn").setVisible(false);
    Tutility::toEnabled(page(pageNo), false);
    // Has to be saved before the next line overwrites pageNo.
    moveFlgOld = pageNo;
    moveFlg = pageNo = next;
    AddSelectPageMC& incoming = page(next);
    Tutility::toEnabled(incoming, false);
    const double entryX = direction == PAGE_NEXT ? 640 + defaultPageX : -defaultPageX;
    incoming.setPosition({entryX, PAGE_Y});
    incoming.setVisible(true);
    // With a rest x of 320 the next page enters at 960 and the previous one at -320, so d is 640
    // or -640. At 24 frames a second the incoming page moves 53.3 points a frame and arrives after
    // 12 frames; the outgoing one moves at half that speed, 320 points in the same time.
    const double d = entryX - page(moveFlgOld).x();
    moveSpeedX = d / (game->fps / 2.0);
    moveSpeedXOld = d / game->fps;
    game->soundMaster->playSE("SE_SURAIDO");
}

bool AddPop::slideStep() {
    AddSelectPageMC& incoming = page(moveFlg);
    AddSelectPageMC& outgoing = page(moveFlgOld);
    incoming.setX(incoming.x() - moveSpeedX);
    outgoing.setX(outgoing.x() - moveSpeedXOld);
    // At 0.1 a frame the old page is invisible after about 10 frames, before a slide of 12 ends.
    outgoing.setAlpha(std::max(0.0, outgoing.alpha() - SLIDE_FADE));
    // Arrived on reaching the rest x (within a rounding of the steps) or passing it.
    const bool arrived = moveSpeedX > 0 ? incoming.x() <= defaultPageX + ARRIVE_EPSILON
                                        : incoming.x() >= defaultPageX - ARRIVE_EPSILON;
    if (!arrived) return true;
    incoming.setX(defaultPageX);
    outgoing.setVisible(false);
    outgoing.setX(AWAY_X);
    outgoing.setAlpha(1);
    moveFlg = moveFlgOld = 0;
    // Only the new page gets its touch back; the old one waits until a later slide brings it in.
    Tutility::toEnabled(incoming, true);
    setArrowsAndDots();
    return true;
}

void AddPop::changeVisibleNew(int addNo) {
    if (PAGE_ARR.empty() || addNo < 1) return;
    const int no = (addNo + AddSelectPageMC::WAKU_MAX - 1) / AddSelectPageMC::WAKU_MAX;
    if (no > PAGE_MAX) return;
    // Story 7 is on page (7 + 2) / 3 = 3, where it is box 7 - 2 * 3 = 1.
    page(no).changeVisibleNew(addNo - (no - 1) * AddSelectPageMC::WAKU_MAX);
}

void AddPop::_remove() {
    // Without a game drawn() built no pages or dots, so there is nothing to take down.
    if (!game) return;
    for (auto& p : PAGE_ARR)
        if (p) {
            p->_remove();
            p->removeFromParent();
        }
    PAGE_ARR.clear();
    for (auto& dot : DOT_ARR)
        if (auto d = dot.lock()) d->removeFromParent();
    DOT_ARR.clear();
    callBackFunc = nullptr;
    BasePop::_remove();
}
