/*
 * Runs the result view as a state machine on `popAnimStat`, which `play_loop` steps once a frame:
 * fade-in, wait, sideways slide, wait, upward move, then the ready state, from which the log opens
 * and to which it returns. `play_loop` takes the pending press and passes it to `handleButton`
 * only in the ready and log states. The rectangle ad starts in `ready`, stops when a dialog, the
 * log or the scene change takes over, and starts again when the dialog or log closes. `init` must
 * come before `popOpen` and `logTxtSet`, which use its positions and scroller.
 */
#include "pop/ResultPop.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "Tables.h"
#include "lib/DrawnPath.h"
#include "lib/MyClickManager.h"
#include "lib/MyScroll.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/TextAutoSize.h"
#include "lib/Tutility.h"
#include "pop/LineAtPop.h"
#include "pop/SharePop.h"
#include "runtime/TextField.h"
#include "system/Ad.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <cmath>
#include <utility>

namespace {

// Relative to `_dialogMC`, as `part` takes its paths.
constexpr const char* kLogArea = "_logMC/_logContainerMC";

rt::TextField& textOf(rt::Node& node) {
    return dynamic_cast<rt::TextField&>(node);
}

double distance(rt::Point a, rt::Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

ResultPop::ResultPop(const std::any& context) : PopClass(context) {}
ResultPop::~ResultPop() = default;

rt::Contract ResultPop::contract() {
    using K = rt::ChildKind;
    rt::Contract c;
    c.children = {{"_dialogMC/_headerMC/_stageNoTxt", K::Text},
                  {"_dialogMC/_headerMC/_stageNameTxt", K::Text},
                  {"_dialogMC/_tagMC", K::Symbol},
                  {"_dialogMC/_haikeiMC", K::Any},
                  {"_dialogMC/_adWakuMC", K::Any},
                  {"_dialogMC/_footerMC/_shareBtn", K::Symbol},
                  {"_dialogMC/_footerMC/_sintyakuBtn", K::Symbol},
                  {"_dialogMC/_footerMC/_osusumeBtn", K::Symbol},
                  {"_dialogMC/_selectBtn", K::Symbol},
                  {"_dialogMC/_logBtn", K::Symbol},
                  {"_dialogMC/_logMC/_closeBtn", K::Symbol},
                  {"_dialogMC/_logMC/_logContainerMC/_logTxt", K::Text},
                  {"_dialogMC/_logMC/_logMaskMC", K::Any},
                  {"_dialogMC/_logMC/_logBallMC", K::Symbol},
                  {"_dialogMC/_logMC/_logBarMC", K::Symbol},
                  {"_adDummy", K::Any}};
    c.sounds = {"SE_MEKURU", "SE_TAP"};
    // The two dialogs are created at run time and are not drawn children, so they are named here
    // and not among the children.
    c.symbols = {"SharePop", "LineAtPop"};
    return c;
}

void ResultPop::init() {
    rt::Node& tag = part("_tagMC");
    // The label's drawn x is where the slide ends; the start lies `TAG_SLIDE` to the left, so a
    // label drawn at x 600 starts at 37.
    tagEndPos = {tag.x(), TAG_Y};
    tagStartPos = {tag.x() - TAG_SLIDE, TAG_Y};
    tag.setY(TAG_Y);
    rt::Node& header = part("_headerMC");
    headerStartPos = {header.x(), HEADER_Y};
    headerEndPos = {header.x(), HEADER_END_Y};
    header.setY(HEADER_Y);
    for (const char* path : {"_tagMC", "_headerMC", "_adWakuMC"})
        Tutility::toEnabled(part(path), false);
    bindButtons();
    rt::Node& area = part(kLogArea);
    area.setMask(part("_logMC/_logMaskMC").handle());
    rt::TextField& field = textOf(*area.childByName("_logTxt"));
    // The field is emptied and fitted before the container is measured, which gives `logTxtSet`
    // the height of an empty log to compare with.
    field.setText("");
    TextAutoSize::fitHeight(field);
    defaultLogContainerHeight = area.height();
    myScrollLog = std::make_unique<MyScroll>(area);
    myScrollLog->checkMySize();
    myScrollLog->OrderDepth(0);
    myScrollLog->toUseDepthMeter(part("_logMC/_logBallMC"), part("_logMC/_logBarMC"), *game->myClickManager);
}

// Handlers only record the press; the frame step carries it out.
void ResultPop::bindButtons() {
    const std::pair<const char*, int> bound[] = {{"_footerMC/_shareBtn", BTN_SHARE},
                                                 {"_footerMC/_sintyakuBtn", BTN_SINTYAKU},
                                                 {"_footerMC/_osusumeBtn", BTN_OSUSUME},
                                                 {"_selectBtn", BTN_SELECT},
                                                 {"_logBtn", BTN_LOG},
                                                 {"_logMC/_closeBtn", BTN_LOG_CLOSE}};
    for (auto [path, flg] : bound)
        bindPress(path, flg);
    game->buttonManager->changeSoundEfect(part("_selectBtn"), ""); // it plays "SE_TAP" itself as it leaves
}

void ResultPop::popOpen(const std::string& /*scene*/) {
    openCommon();
    if (rt::Node* owner = parent()) owner->setChildIndex(*this, owner->numChildren() - 1);
    const int stageNo = game->pro->getStageSelectNo();
    textOf(part("_headerMC/_stageNoTxt")).setText(Tables::getTwoDigitNo(stageNo));
    textOf(part("_headerMC/_stageNameTxt")).setText(game->_tables->getStageName(stageNo));
    part("_headerMC").setPosition(headerStartPos);
    part("_tagMC").setPosition(tagStartPos);
    part("_tagMC").setVisible(false);
    // `ready` shows all of these again except the log, which waits for `openLog`.
    for (const char* path : {"_footerMC", "_selectBtn", "_logBtn", "_adWakuMC", "_logMC"})
        part(path).setVisible(false);
    if (game->ad_fotter) game->ad_fotter->_stop();
}

void ResultPop::logTxtSet(const std::string& text) {
    // Adds a last line holding one full-width space, so the fitted field reaches a line below the
    // text. `getLogTxt` returns the log with this ending.
    logTxt = text + "\r\u3000";
    rt::Node& area = part(kLogArea);
    rt::TextField& field = textOf(*area.childByName("_logTxt"));
    field.setText(logTxt);
    TextAutoSize::fitHeight(field);
    // The scroller has to measure again after the field was fitted, or it would keep the size of
    // the earlier text.
    myScrollLog->checkMySize();
    const bool tall = area.height() > defaultLogContainerHeight;
    part("_logMC/_logBallMC").setVisible(tall);
    part("_logMC/_logBarMC").setVisible(tall);
    myScrollLog->OrderDepth(1);
    // The log is not on screen yet, so the scroller rests until `openLog` starts it.
    myScrollLog->_stop();
}

bool ResultPop::play_loop() {
    if (stat == 0) return false;
    // Taken before the state is looked at, so a press made during the animation is dropped and
    // does not fire once the view is ready.
    const int flg = std::exchange(buttonFlg, 0);
    switch (popAnimStat) {
    case STEP_FADE_IN:
        return stepFadeIn();
    case STEP_ANIM_YOKO_DALAY:
        if (++popDelayCnt >= game->fps) startYoko();
        return true;
    case STEP_ANIM_YOKO:
        if (moveStep(part("_tagMC"), tagStartPos, tagEndPos, tagDis, tagDisMax)) {
            // The two waits share this counter; `stepFadeIn` clears it for the first and this line
            // for the second.
            popDelayCnt = 0;
            popAnimStat = STEP_ANIM_TATE_DALAY;
        }
        return true;
    case STEP_ANIM_TATE_DALAY:
        if (++popDelayCnt >= game->fps) startTate();
        return true;
    case STEP_ANIM_TATE: {
        const bool arrived =
            moveStep(part("_headerMC"), headerStartPos, headerEndPos, headerDis, headerDisMax);
        // The label's own arrival is ignored: its distance equals the header's, so the header's
        // result stands for both.
        moveStep(part("_tagMC"), tagStartPos, tagEndPos, tagDis, tagDisMax);
        if (arrived) ready();
        return true;
    }
    case STEP_END:
        // The dialogs are stepped before the new press is handled, so a dialog opened by this
        // press gets its first step on the next frame.
        if (sharePop) sharePop->play_loop();
        if (lineAtPop) lineAtPop->play_loop();
        handleButton(flg);
        // False means only that nothing animates; the view is still open and taking presses.
        return false;
    case STEP_LOG:
        myScrollLog->play_loop();
        // The footer's dialogs are not run while the log is open, so they are not opened either:
        // one opened now could never be closed.
        if (flg == BTN_SELECT || flg == BTN_LOG_CLOSE) handleButton(flg);
        return false;
    default:
        return false;
    }
}

bool ResultPop::stepFadeIn() {
    if (isOpenAnimEnd()) {
        popDelayCnt = 0;
        popAnimStat = STEP_ANIM_YOKO_DALAY;
    }
    return true;
}

void ResultPop::startYoko() {
    popAnimStat = STEP_ANIM_YOKO;
    game->soundMaster->playSE("SE_MEKURU");
    part("_tagMC").setVisible(true);
    // Both start at the full distance; `moveStep` then shrinks `tagDis` and keeps `tagDisMax` as
    // the measure of the whole way.
    tagDis = tagDisMax = distance(tagStartPos, tagEndPos);
}

// The label rises with the header: its end goes up by the header's distance and it starts from where
// it stands, so both arrive on the same frame.
void ResultPop::startTate() {
    popAnimStat = STEP_ANIM_TATE;
    part("_headerMC").setPosition(headerStartPos);
    headerDis = headerDisMax = distance(headerStartPos, headerEndPos);
    // The header climbs 455 - 200 = 255 points, so the label's end goes from y 355 to 100. This
    // must come before the distance is taken below, which is then 255 as well.
    tagEndPos.y -= HEADER_Y - HEADER_END_Y;
    tagStartPos = {part("_tagMC").x(), part("_tagMC").y()};
    tagDis = tagDisMax = distance(tagStartPos, tagEndPos);
}

void ResultPop::ready() {
    popAnimStat = STEP_END;
    for (const char* path : {"_footerMC", "_selectBtn", "_logBtn", "_adWakuMC"})
        part(path).setVisible(true);
    startRectangle();
}

// One eased step: the remaining distance shrinks by the speed and the clip stands that share of the
// way back from the end; under one whole point it lands exactly on the end.
bool ResultPop::moveStep(rt::Node& mc, rt::Point start, rt::Point end, double& dis, double disMax) const {
    // A slide of 563 points has 450.4 left after one frame, so the clip stands at 0.8 of the way
    // back from the end. About 1.09 is left after 28 frames and 0.87 after 29, which the cast cuts
    // to 0, ending the move.
    dis *= MOVE_SPEED;
    if (static_cast<int>(dis) <= 0) {
        mc.setPosition(end);
        return true;
    }
    const double t = disMax == 0 ? 0 : dis / disMax;
    mc.setPosition({end.x + t * (start.x - end.x), end.y + t * (start.y - end.y)});
    return false;
}

void ResultPop::handleButton(int flg) {
    switch (flg) {
    case BTN_SHARE:
        openSharePop();
        break;
    case BTN_SINTYAKU:
        openLineAtPop();
        break;
    case BTN_OSUSUME:
        game->adManager->_start_jishaWall();
        break;
    case BTN_SELECT:
        game->sceneController->toScene("SelectScene");
        stopRectangle();
        game->soundMaster->playSE("SE_TAP");
        game->soundMaster->stopFadeBGM(600);
        // The log state lets this press through too, so the state is put back to ready here.
        popAnimStat = STEP_END;
        break;
    case BTN_LOG:
        openLog();
        break;
    case BTN_LOG_CLOSE:
        closeLog();
        break;
    default:
        break;
    }
}

// The dialog is kept after it closes, so `init` and `adopt` run once and later presses only raise
// it and open it again.
void ResultPop::openSharePop() {
    if (!sharePop) {
        sharePop = SharePop::create(game->library(), game->registryContext());
        sharePop->init();
        adopt(*sharePop);
    }
    // Needed at each opening, since the LINE dialog may have been added or raised above this one
    // in the meantime.
    setChildIndex(*sharePop, numChildren() - 1);
    sharePop->popOpen("result");
    stopRectangle();
}

void ResultPop::openLineAtPop() {
    if (!lineAtPop) {
        lineAtPop = LineAtPop::create(game->library(), game->registryContext());
        lineAtPop->init();
        adopt(*lineAtPop);
    }
    setChildIndex(*lineAtPop, numChildren() - 1);
    lineAtPop->popOpen();
    stopRectangle();
}

// A dialog of the view: a child at (0, 0) whose closing starts the rectangle ad again.
void ResultPop::adopt(BasePop& pop) {
    pop.setPosition({0, 0});
    // The child list now holds the dialog beside the member pointer, which is why `_remove` takes
    // it out of the view as well as resetting the pointer.
    addChild(pop.shared_from_this());
    pop.setCallBackFunction(rt::whileAlive(*this, &ResultPop::startRectangle));
}

// The footer stays visible, but in this state `play_loop` ignores its buttons. The log and select
// buttons are hidden until `closeLog` brings them back.
void ResultPop::openLog() {
    popAnimStat = STEP_LOG;
    stopRectangle();
    part("_logMC").setVisible(true);
    part("_logBtn").setVisible(false);
    part("_selectBtn").setVisible(false);
    myScrollLog->_start();
}

void ResultPop::closeLog() {
    popAnimStat = STEP_END;
    startRectangle();
    part("_logMC").setVisible(false);
    part("_logBtn").setVisible(true);
    part("_selectBtn").setVisible(true);
    myScrollLog->_stop();
}

void ResultPop::startRectangle() {
    // `_adDummy` is a child of the view itself and not of `_dialogMC`, so it is looked up from the
    // view and not through `part`. Its bounds give the ad its place.
    if (game && game->ad_rectan_600)
        game->ad_rectan_600->_start(DrawnPath::at(*this, "_adDummy").boundsIn(nullptr));
}

void ResultPop::stopRectangle() {
    if (game->ad_rectan_600) game->ad_rectan_600->_stop();
}

void ResultPop::_remove() {
    if (!game) return;
    // There is no scroller if `init` never ran or the view was already removed.
    if (myScrollLog) myScrollLog->_remove();
    myScrollLog.reset();
    for (BasePop* pop : {static_cast<BasePop*>(sharePop.get()), static_cast<BasePop*>(lineAtPop.get())}) {
        if (!pop) continue;
        // Each dialog gets its own `_remove` while it is still in the view, and leaves the child
        // list before the last pointers are dropped. The null test covers a dialog that was never
        // opened.
        pop->_remove();
        pop->removeFromParent();
    }
    sharePop.reset();
    lineAtPop.reset();
    BasePop::_remove();
}
