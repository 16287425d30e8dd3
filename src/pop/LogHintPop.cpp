/*
 * Shows either the collected log or the stage's hint and answer in one dialog, by hiding the page
 * parts and then showing those a page needs. Button handlers leave a number in `buttonFlg`;
 * `play_loop` takes it and turns the page through `popOpen`, closes, or starts a video. A finished
 * video comes back through `rewardCallBack`, which saves the unlock in `Pro` and redraws an open
 * hint-mode page, so the saved flags decide what is drawn. `init` has to run before the first
 * opening, because it binds the buttons and measures the heights that decide about scrolling.
 */
#include "pop/LogHintPop.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/MyClickManager.h"
#include "lib/MyScroll.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/TextAutoSize.h"
#include "lib/Tutility.h"
#include "pop/NoAdPop.h"
#include "pop/VideoGate.h"
#include "runtime/Picture.h"
#include "runtime/TextField.h"
#include "system/VideoRewardBase.h"

#include <utility>

namespace {

constexpr const char* kLogArea = "_containerMC/_logContainerMC";
constexpr const char* kHintArea = "_containerMC/_hintContainerMC";
constexpr const char* kAnserArea = "_containerMC/_ansContainerMC";
constexpr double kAnserPictureTop = 20; // points below the answer area's origin

// The cast is to a reference, so a node that is no clip throws `std::bad_cast` instead of giving
// null.
rt::Clip& asClip(rt::Node& node) {
    return dynamic_cast<rt::Clip&>(node);
}

} // namespace

LogHintPop::LogHintPop(const std::any& context) : PopClass(context) {}
LogHintPop::~LogHintPop() = default;

rt::Contract LogHintPop::contract() {
    using K = rt::ChildKind;
    rt::Contract c;
    c.children = {{"_dialogMC/_hintBtn", K::Symbol},
                  {"_dialogMC/_anserBtn", K::Symbol},
                  {"_dialogMC/_closeBtn", K::Symbol},
                  {"_dialogMC/_haikeiMC", K::Any},
                  {"_dialogMC/_containerMC/_logContainerMC/_logTxt", K::Text},
                  {"_dialogMC/_containerMC/_logMaskMC", K::Any},
                  {"_dialogMC/_containerMC/_logBallMC", K::Symbol},
                  {"_dialogMC/_containerMC/_logBarMC", K::Symbol},
                  {"_dialogMC/_containerMC/_hintSetumeiMC", K::Any},
                  {"_dialogMC/_containerMC/_hintContainerMC/_logTxt", K::Text},
                  {"_dialogMC/_containerMC/_hintMaskMC", K::Any},
                  {"_dialogMC/_containerMC/_ansSetumeiMC", K::Any},
                  {"_dialogMC/_containerMC/_ansContainerMC/_logTxt", K::Text},
                  {"_dialogMC/_containerMC/_ansMaskMC", K::Any},
                  {"_dialogMC/_containerMC/_ansBallMC", K::Symbol},
                  {"_dialogMC/_containerMC/_ansBarMC", K::Symbol},
                  {"_dialogMC/_containerMC/_adBtn", K::Symbol},
                  {"_dialogMC/_containerMC/_minaiBtn", K::Symbol},
                  {"_noAdPop", K::Symbol}};
    c.sounds = {"SE_TAP"};
    c.symbols = {"NoAdPop"};
    return c;
}

// The child is dereferenced without a test: `containerPath` must be one of the three areas for
// which `contract` lists a `_logTxt`.
rt::TextField& LogHintPop::field(const char* containerPath) const {
    return dynamic_cast<rt::TextField&>(*part(containerPath).childByName("_logTxt"));
}

void LogHintPop::init() {
    noAdPop = NoAdPop::takeFrom(*this);
    bindButtons();
    Tutility::toEnabled(part("_containerMC/_hintSetumeiMC"), false);
    Tutility::toEnabled(part("_containerMC/_ansSetumeiMC"), false);
    // The fields are emptied and fitted before the heights are read below. Text left in them would
    // enlarge `logDefaultHeight` and `anserDefaultHeight`, and long content would then count as
    // fitting.
    for (const char* area : {kLogArea, kHintArea, kAnserArea}) {
        field(area).setText("");
        TextAutoSize::fitHeight(field(area));
    }
    part(kLogArea).setMask(part("_containerMC/_logMaskMC").handle());
    part(kHintArea).setMask(part("_containerMC/_hintMaskMC").handle());
    part(kAnserArea).setMask(part("_containerMC/_ansMaskMC").handle());
    logDefaultHeight = part(kLogArea).height();
    anserDefaultHeight = part(kAnserArea).height();
    asClip(part("_hintBtn")).showFrame(3);
    part("_anserBtn").setVisible(false);
    part("_containerMC").setVisible(false);
}

// Handlers only record the press; the frame step carries it out.
void LogHintPop::bindButtons() {
    ButtonManager& buttons = *game->buttonManager;
    for (auto [path, flg] : {std::pair{"_hintBtn", BTN_HINT}, std::pair{"_anserBtn", BTN_ANSER}}) {
        // The handler holds a handle and looks the view up at each press, so a press that outlives
        // the view does nothing.
        const auto press = [self = handle(), flg = flg](const rt::PointerEvent&) {
            if (auto pop = self.as<LogHintPop>()) pop->buttonFlg = flg;
        };
        buttons.addEventListenerDownUpLowerStandard(part(path), press, PRESS_SCALE);
        // The tabs have no press sound because `popOpen` plays "SE_TAP" itself when it turns the
        // page of an open view.
        buttons.changeSoundEfect(part(path), "");
    }
    bindPress("_closeBtn", BTN_CLOSE);
    bindPress("_containerMC/_adBtn", BTN_AD);
    buttons.changeSoundEfect(bindPress("_containerMC/_minaiBtn", &LogHintPop::minaiBtn), "");
}

// "Not now" closes like the close button, with the tap sound of its own.
void LogHintPop::minaiBtn() {
    game->soundMaster->playSE("SE_TAP");
    buttonFlg = BTN_CLOSE;
}

// `_anserBtn` is not in this list: `showLogPage`, `showHintPage` and `showAnserPage` set its
// visibility themselves.
void LogHintPop::hideAll() {
    for (const char* path :
         {kLogArea, "_containerMC/_logBallMC", "_containerMC/_logBarMC", "_containerMC/_hintSetumeiMC",
          "_containerMC/_ansSetumeiMC", kHintArea, kAnserArea, "_containerMC/_ansBallMC",
          "_containerMC/_ansBarMC", "_hintBtn", "_containerMC/_adBtn", "_containerMC/_minaiBtn"})
        part(path).setVisible(false);
    if (noAdPop) noAdPop->setVisible(false);
}

// A hint-mode page survives closing: hint mode reopens on the page shown last, and only a tab press
// while the view is open turns it.
void LogHintPop::popOpen(const std::string& page) {
    const bool wasOpen = stat == 1;
    asClip(part("_hintBtn")).showFrame(1);
    asClip(part("_anserBtn")).showFrame(1);
    if (wasOpen) game->soundMaster->playSE("SE_TAP");
    hideAll();
    // If the view was closed on "anser", `popOpen("hint")` leaves `pageTag` at "anser" and the
    // answer page comes up. With the view open the same call sets "hint". A `pageTag` of "" or
    // "log" is no hint-mode page and is replaced in either case.
    if (pageTag == "hint" || pageTag == "anser") {
        if (wasOpen) pageTag = page;
    } else {
        pageTag = page;
    }
    // Set to the request even where `pageTag` was kept, so `rewardCallBack` can tell log mode from
    // hint mode.
    modeTag = page;
    // Both scrollers stop here, and the page drawn next restarts its own if it needs one, so a
    // hidden page's scroller doesn't go on running.
    stopScrollers();
    // The field is refilled and fitted before `showLogPage` reads the area's height; in the other
    // order the choice to scroll would rest on the old text.
    if (addLogFlg == 1) {
        field(kLogArea).setText(logTxt);
        TextAutoSize::fitHeight(field(kLogArea));
        addLogFlg = 0;
    }
    if (page == "log")
        showLogPage();
    else
        changeHintAns();
    if (wasOpen) return;
    part("_containerMC").setVisible(true);
    game->soundMaster->playSE("SE_TAP");
    openCommon();
}

// The newest lines sit at the bottom of the area: a long log opens at its end.
void LogHintPop::showLogPage() {
    part("_anserBtn").setVisible(false);
    rt::Node& area = part(kLogArea);
    area.setVisible(true);
    // Compared with the height of the empty area: if that was 300, a log of 300 gets no knob or
    // scroller and one of 301 gets both.
    const bool tall = area.height() > logDefaultHeight;
    part("_containerMC/_logBallMC").setVisible(tall);
    part("_containerMC/_logBarMC").setVisible(tall);
    if (!tall) return;
    if (!logScroll) {
        logScroll = std::make_unique<MyScroll>(area);
        logScroll->toUseDepthMeter(part("_containerMC/_logBallMC"), part("_containerMC/_logBarMC"),
                                   *game->myClickManager);
    }
    logScroll->_start();
    logScroll->checkMySize();
    // Depth 0 is the end of the content and depth 1, used for the answer picture, its top. It is
    // set at every showing, so a tall log returns to its newest lines.
    logScroll->OrderDepth(0);
}

// Hides the hint and answer parts itself because `rewardCallBack` calls it without `hideAll`;
// otherwise the video offer would stay over the page just unlocked. The page comes from `pageTag`,
// and for a tag other than "hint" or "anser" nothing is shown.
void LogHintPop::changeHintAns() {
    for (const char* path : {"_containerMC/_hintSetumeiMC", "_containerMC/_ansSetumeiMC", kHintArea,
                             kAnserArea, "_containerMC/_ansBallMC", "_containerMC/_ansBarMC",
                             "_containerMC/_adBtn", "_containerMC/_minaiBtn"})
        part(path).setVisible(false);
    const int stageNo = game->pro->getStageSelectNo();
    const std::string tag = game->_tables->getStageTag(stageNo);
    if (pageTag == "hint")
        showHintPage(stageNo, tag);
    else if (pageTag == "anser")
        showAnserPage(stageNo, tag);
}

void LogHintPop::showHintPage(int stageNo, const std::string& tag) {
    rt::Node& hintTab = part("_hintBtn");
    hintTab.setVisible(true);
    asClip(hintTab).showFrame(1);
    if (game->pro->getHintKaihoFlg(stageNo) > 0) {
        part(kHintArea).setVisible(true);
        part("_anserBtn").setVisible(true);
        asClip(part("_anserBtn")).showFrame(2);
        // Composed at the first unlocked showing and reused afterwards, so a different `tag` in a
        // later call doesn't change the text.
        if (hintText.empty()) hintText = "[ぼく]\n" + game->_tables->getHint(tag);
        field(kHintArea).setText(hintText);
        TextAutoSize::fitHeight(field(kHintArea));
        return;
    }
    // Reached while the hint is locked: the explanation, the video button and the decline button
    // stand in for the text.
    for (const char* path : {"_containerMC/_hintSetumeiMC", "_containerMC/_adBtn", "_containerMC/_minaiBtn"})
        part(path).setVisible(true);
}

// The answer picture opens at its top; one no taller than its area is put at the end and the knob
// stepped once, so that knob and picture agree.
void LogHintPop::showAnserPage(int stageNo, const std::string& tag) {
    rt::Node& anserTab = part("_anserBtn");
    // With the hint and answer flags at 0 and 0, the page stays blank and its tab is hidden. At 1
    // and 0 the video offer for the answer appears, and with the answer flag at 1 the picture is
    // shown, whatever the hint flag is.
    if (game->pro->getAnserKaihoFlg(stageNo) <= 0 && game->pro->getHintKaihoFlg(stageNo) <= 0) {
        anserTab.setVisible(false);
        return;
    }
    anserTab.setVisible(true);
    asClip(anserTab).showFrame(1);
    part("_hintBtn").setVisible(true);
    asClip(part("_hintBtn")).showFrame(2);
    if (game->pro->getAnserKaihoFlg(stageNo) <= 0) {
        for (const char* path :
             {"_containerMC/_ansSetumeiMC", "_containerMC/_adBtn", "_containerMC/_minaiBtn"})
            part(path).setVisible(true);
        return;
    }
    rt::Node& area = part(kAnserArea);
    area.setVisible(true);
    // Built before the scroller is made and the height compared, since both depend on the picture
    // being in the area.
    if (!anserBuilt) buildAnserPicture(tag);
    part("_containerMC/_ansBallMC").setVisible(true);
    part("_containerMC/_ansBarMC").setVisible(true);
    // The top position is set once, when the scroller is made. Later showings restart it without
    // moving a tall picture back to the top.
    if (!anserScroll) {
        anserScroll = std::make_unique<MyScroll>(area);
        anserScroll->toUseDepthMeter(part("_containerMC/_ansBallMC"), part("_containerMC/_ansBarMC"),
                                     *game->myClickManager);
        anserScroll->checkMySize();
        anserScroll->OrderDepth(1);
    }
    anserScroll->_start();
    if (area.height() <= anserDefaultHeight) {
        anserScroll->OrderDepth(0);
        anserScroll->play_loop();
    }
}

// Centred on the area's origin, its top 20 points below it. A missing picture leaves the area empty.
void LogHintPop::buildAnserPicture(const std::string& tag) {
    // Set before the lookup, so a missing picture is not searched for again at each showing.
    anserBuilt = true;
    const std::string name = "ANS_" + tag + "_BMP";
    auto bmp = game->bitmapDataMaster->getAnsBmp(name);
    if (!bmp) return;
    auto picture = std::make_shared<rt::Picture>(bmp, name);
    picture->setName("_anserPicture");
    // Half the width to the left centres it: a picture 600 wide starts at x -300 and ends at 300.
    picture->setPosition({-bmp->width() / 2.0, kAnserPictureTop});
    part(kAnserArea).addChild(picture);
}

void LogHintPop::play_loop() {
    if (stat == 0) return;
    if (popAnimStat == STEP_FADE_IN && isOpenAnimEnd()) popAnimStat = STEP_END;
    // Taken before the closing test below, so a press made during the close is cleared and can't
    // act at the next opening.
    const int flg = std::exchange(buttonFlg, 0);
    if (logScroll) logScroll->play_loop();
    if (anserScroll) anserScroll->play_loop();
    if (popAnimStat == STEP_FADE_OUT) return; // presses while closing are dropped
    switch (flg) {
    case BTN_HINT:
        // The view is open here, so this turns the page and makes it the one remembered in
        // `pageTag`.
        popOpen("hint");
        break;
    case BTN_ANSER:
        popOpen("anser");
        break;
    case BTN_CLOSE:
        closeCommon();
        stopScrollers();
        break;
    case BTN_AD:
        pressAd();
        break;
    default:
        break;
    }
}

void LogHintPop::pressAd() {
    // Page and stage are noted before the video starts, because the player may turn the page or
    // close the view before the result arrives.
    videoPageTag = pageTag;
    videoStageNo = game->pro->getStageSelectNo();
    VideoGate::press(*game, {.noVideo =
                                 [this] {
                                     if (noAdPop) noAdPop->popOpen();
                                 },
                             .starting = [this] { Tutility::toEnabled(part("_containerMC/_adBtn"), false); },
                             .result =
                                 [self = handle()](const std::string& result) {
                                     // The result may come after the view is gone, so it goes
                                     // through a handle and not through `this`.
                                     if (auto pop = self.as<LogHintPop>()) pop->rewardCallBack(result);
                                 }});
}

void LogHintPop::rewardCallBack(const std::string& result) {
    if (!game) return; // removed while the video played
    // Comes before the result is sorted, because a failed or broken-off video must also give the
    // button back.
    Tutility::toEnabled(part("_containerMC/_adBtn"), true);
    // Reading the page also clears it. A second result for the same video finds "" and unlocks
    // nothing.
    const std::string page = std::exchange(videoPageTag, "");
    if (result == VideoRewardBase::VIDEO_FAILED) {
        if (stat == 1 && noAdPop) noAdPop->popOpen();
        return;
    }
    if (result != VideoRewardBase::VIDEO_FINISHED) return;
    // The unlock is saved even if the view has been closed meanwhile; the next opening then draws
    // it from the flags.
    if (page == "hint")
        game->pro->setHintKaihoFlg(videoStageNo);
    else if (page == "anser")
        game->pro->setAnserKaihoFlg(videoStageNo);
    else
        return;
    // In log mode a redraw would put hint parts over the log, so it is left to the next hint-mode
    // opening.
    if (stat == 1 && modeTag != "log") changeHintAns();
}

// Leaves the text field alone: `addLogFlg` makes the next `popOpen` fill it, so a run of lines
// costs one fitting.
void LogHintPop::pushLogTxt(const std::string& text) {
    logTxt += text;
    addLogFlg = 1;
}

void LogHintPop::stopScrollers() {
    if (logScroll) logScroll->_stop();
    if (anserScroll) anserScroll->_stop();
}

void LogHintPop::_remove() {
    // `game` is null once the view has been removed, so a repeated call ends here.
    // `rewardCallBack` relies on the same sign.
    if (!game) return;
    if (noAdPop) noAdPop->_remove();
    noAdPop.reset();
    // The scrollers are removed before the base class takes down the view whose area, knob and bar
    // they were given.
    for (auto* scroll : {&logScroll, &anserScroll})
        if (*scroll) (*scroll)->_remove();
    logScroll.reset();
    anserScroll.reset();
    logTxt.clear();
    if (rt::Node* picture = part(kAnserArea).childByName("_anserPicture")) picture->removeFromParent();
    BasePop::_remove();
}
