/*
 * Shows the conditions of one added story as a scrolling column of stage rows, with the story's
 * characters and a start button. `popOpen` fills it from the tables and the saved progress and
 * builds a new scroll. `play_loop` then moves the scroll and turns a recorded touch into a call of
 * the confirm callback for the row it hit. The start button acts at once: it opens a notice while
 * the story is locked, and otherwise asks for a video whose finished result leads to
 * "SpecialScene".
 */
#include "pop/CondiPop.h"

#include "Tables.h"
#include "common/ScenarioLine.h"
#include "jp/tarnwillow/MyTenjin.h"
#include "lib/MyClickManager.h"
#include "lib/MyScroll.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/TextAutoSize.h"
#include "lib/Tutility.h"
#include "mc/AddCondition.h"
#include "mc/CharStageMC.h"
#include "mc/CondiCharWakuMC.h"
#include "pop/ConfirmPop.h"
#include "pop/NgPop.h"
#include "pop/NoAdPop.h"
#include "pop/VideoGate.h"
#include "runtime/TextField.h"
#include "system/SceneController.h"

#include <utility>

namespace {
constexpr int BTN_CLOSE = 1;
constexpr int ROW_MAX = Tables::ADD_CONDITION_MAX;
constexpr int ICON_LOCKED = 1, ICON_OPEN = 2;
constexpr int STORY_FRAMES = 18; // `_stageNoMC` and the arrows: one frame per story

std::string rowName(int no) {
    return "_containerMC/_stage" + std::to_string(no) + "Btn";
}
std::string wakuName(int no) {
    return "_waku" + std::to_string(no) + "MC";
}
} // namespace

CondiPop::CondiPop(const std::any& context) : PopClass(context) {}
CondiPop::~CondiPop() = default;

rt::Contract CondiPop::contract() {
    rt::Contract c;
    c.children = {{"_ngPop", rt::ChildKind::Symbol},
                  {"_noAdPop", rt::ChildKind::Symbol},
                  {"_dialogMC/_closeBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_startBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_stageNoMC", rt::ChildKind::Symbol, STORY_FRAMES},
                  {"_dialogMC/_iconMC", rt::ChildKind::Symbol, ICON_OPEN},
                  {"_dialogMC/_arrow1MC", rt::ChildKind::Symbol, STORY_FRAMES},
                  {"_dialogMC/_arrow2MC", rt::ChildKind::Symbol, STORY_FRAMES},
                  {"_dialogMC/_storyNameTxt", rt::ChildKind::Text},
                  {"_dialogMC/_condiBunshiTxt", rt::ChildKind::Text},
                  {"_dialogMC/_condiBunboTxt", rt::ChildKind::Text},
                  {"_dialogMC/_setsumeiTxt", rt::ChildKind::Text},
                  {"_dialogMC/_maskMC", rt::ChildKind::Any},
                  {"_dialogMC/_containerMC/_dummyHaikeiMC", rt::ChildKind::Any}};
    for (int no = 1; no <= CHAR_WAKU_MAX; ++no)
        c.children.push_back({"_dialogMC/" + wakuName(no), rt::ChildKind::Symbol});
    for (int no = 1; no <= ROW_MAX; ++no)
        c.children.push_back({"_dialogMC/" + rowName(no), rt::ChildKind::Symbol});
    c.sounds = {"SE_SELECT_START"};
    return c;
}

CharStageMC& CondiPop::row(int no) const {
    // `no` runs from 1 to ROW_MAX. A missing row makes `part` throw, and a child of another class
    // makes the cast throw.
    return dynamic_cast<CharStageMC&>(part(rowName(no).c_str()));
}

void CondiPop::drawn() {
    PopClass::drawn();
    // These are the positions and the height as drawn. Later openings move the rows, scroll the
    // container and scale the background, so they must be read here, before the first opening.
    firstRowY = row(1).y();
    containerY = part("_containerMC").y();
    // At least 1, because `fillRows` divides by it.
    haikeiHeight = std::max(1.0, part("_containerMC/_dummyHaikeiMC").height());
    if (!game) return; // drawn without a game (lint)
    part("_containerMC").setMask(part("_maskMC").handle());
    noAdPop = NoAdPop::takeFrom(*this);
    if (auto* ng = childAs<NgPop>("_ngPop")) {
        // Shares ownership with the notice's existing owner, so the pointer stays valid until
        // `_remove` lets it go.
        ngPop = std::static_pointer_cast<NgPop>(ng->shared_from_this());
        ngPop->init();
        ngPop->setVisible(false);
    }
    bindPress("_closeBtn", BTN_CLOSE);
    // Bound to a method instead of a number, so `startBtn` runs with the press and does not wait
    // for `play_loop`.
    bindPress("_startBtn", &CondiPop::startBtn);
    // Just the stage point is kept here; `play_loop` finds the row under it, once the pop-up is
    // ready for input.
    game->myClickManager->addEventListenerUP(
        part(""), rt::whileAlive(*this, [](CondiPop& pop, const rt::PointerEvent& e) {
            pop.touchFlg = 1;
            pop.touchPos = e.stagePoint;
        }));
}

void CondiPop::setCallBack(ConfirmCallBack confirm, TaikiCallBack taiki) {
    confirmCallBack = std::move(confirm);
    taikiCallBack = std::move(taiki);
}

// Opening -----------------------------------------------------------------------------------------

void CondiPop::popOpen(int no) {
    GameContext& app = *game;
    openCommon();
    // The whole pop-up ignores touches until `play_loop` sees the opening reach "POP_ANIM_END".
    Tutility::toEnabled(*this, false);
    addStageNo = no;
    stageNum = 0;
    touchFlg = buttonFlg = 0;
    Tutility::showFrameClamped(part("_stageNoMC"), no);
    dynamic_cast<rt::TextField&>(part("_storyNameTxt")).setText(app._tables->getAddStageName(no));
    // The same limit decides in `startBtn` whether a press asks for the video, so the icon and the
    // button agree.
    const bool open = app.pro->getAddStatFlg(no) >= Tables::STEP_ADD_KAIHO_TAIKI;
    Tutility::showFrameClamped(part("_iconMC"), open ? ICON_OPEN : ICON_LOCKED);
    auto& setsumei = dynamic_cast<rt::TextField&>(part("_setsumeiTxt"));
    setsumei.setText(open ? ScenarioLine::withBreaks(app._tables->getAddStageComment(no)) : "");
    TextAutoSize::fitHeight(setsumei);
    for (const char* arrow : {"_arrow1MC", "_arrow2MC"}) {
        part(arrow).setVisible(open);
        Tutility::showFrameClamped(part(arrow), app._tables->getAddSaveKanriNo(no));
    }
    fillRows();
    fillChars();
    if (noAdPop) noAdPop->setVisible(false);
    // The old scroll has to go before the container is put back to its drawn height and a new
    // scroll is made on it; each opening then starts from the top position.
    if (scroll) scroll->_remove();
    part("_containerMC").setY(containerY);
    scroll = std::make_unique<MyScroll>(part("_containerMC"));
    scroll->_start();
    scroll->OrderDepth(1);
}

// The rows stand one under the other, up to the first "none" of the story's conditions.
void CondiPop::fillRows() {
    GameContext& app = *game;
    // Clears the rows of the story shown before, so a story with three conditions after one with
    // five leaves no old rows behind.
    for (int r = 1; r <= ROW_MAX; ++r) {
        row(r).setNoStage();
        row(r).setY(firstRowY);
    }
    const auto stages = AddCondition::stages(app, addStageNo);
    int done = 0;
    rt::Node& haikei = part("_containerMC/_dummyHaikeiMC");
    for (int stageNo : stages) {
        done += AddCondition::done(app, stageNo);
        // Ends as the number of rows in use; `play_loop` tests and stamps rows up to this number
        // and leaves the rest alone.
        ++stageNum;
        CharStageMC& r = row(stageNum);
        r.setAfterStage(stageNo);
        const double y = firstRowY + SUKIMA_HEIGHT * (stageNum - 1);
        r.setY(y);
        // Stretches the background to end HAIKEI_BELOW under this row; the last row's value stays.
        // For a drawn height of 200 and a wanted height of 500 the scale is 2.5. Using the height
        // from `drawn` keeps repeated openings from building on an earlier scale.
        haikei.setScaleY((y + HAIKEI_BELOW) / haikeiHeight);
    }
    dynamic_cast<rt::TextField&>(part("_condiBunshiTxt")).setText(std::to_string(done));
    dynamic_cast<rt::TextField&>(part("_condiBunboTxt")).setText(std::to_string(stages.size()));
}

void CondiPop::fillChars() {
    GameContext& app = *game;
    const auto chars = app._tables->getCharOfAddStage(addStageNo);
    // Frames count from 1 and the characters from 0, so frame 1 shows `chars[0]`. Frames beyond
    // the list are hidden and skipped before the list is read, and characters beyond CHAR_WAKU_MAX
    // are not shown.
    for (int i = 1; i <= CHAR_WAKU_MAX; ++i) {
        auto& waku = dynamic_cast<CondiCharWakuMC&>(part(wakuName(i).c_str()));
        waku.setVisible(i <= static_cast<int>(chars.size()));
        if (i > static_cast<int>(chars.size())) continue;
        if (app.pro->getCharStatFlg(chars[i - 1]) >= Tables::STEP_CHAR_KAIHO)
            waku.changeColorPhoto(chars[i - 1]);
        else
            waku.changeGrayPhoto();
    }
}

// The frame step ----------------------------------------------------------------------------------

bool CondiPop::play_loop() {
    if (stat == 0) return false;
    // Both are taken before the state is tested, so input that arrives during the opening or
    // closing is dropped.
    const int button = std::exchange(buttonFlg, 0);
    const int touch = std::exchange(touchFlg, 0);
    if (popAnimStat == STEP_FADE_IN) {
        if (scroll) scroll->play_loop();
        if (currentLabel() == "POP_ANIM_END") {
            Tutility::toEnabled(*this, true);
            // The stamps wait for the end of the opening, and the change to STEP_TAIKI below makes
            // them start once an opening.
            for (int n = 1; n <= stageNum; ++n)
                if (AddCondition::done(*game, row(n).getStageNo())) row(n).stampAnimStart();
            popAnimStat = STEP_TAIKI;
        }
        return true;
    }
    if (popAnimStat != STEP_TAIKI) return true;
    if (scroll) scroll->play_loop();
    if (touch == 1)
        for (int n = 1; n <= stageNum; ++n) {
            // The first row hit ends the step, ahead of a close press from the same frame. A touch
            // that hits no row falls through to the close button.
            if (!row(n).myhitTest(touchPos)) continue;
            if (confirmCallBack) confirmCallBack(row(n).getStageNo(), ConfirmPop::MODE_NORMAL);
            return true;
        }
    if (button == BTN_CLOSE) popClose();
    return true;
}

bool CondiPop::popClose() {
    if (stat == 0) return false;
    closeCommon();
    // A notice still showing is closed along with the pop-up. The casts give the two different
    // pointers one common type for the list.
    for (BasePop* notice : {static_cast<BasePop*>(ngPop.get()), static_cast<BasePop*>(noAdPop.get())})
        if (notice && notice->getStat() > 0) notice->closeCommon();
    if (scroll) scroll->_remove();
    scroll.reset();
    return true;
}

// The start button and the video -----------------------------------------------------------------

void CondiPop::startBtn() {
    GameContext& app = *game;
    if (app.pro->getAddStatFlg(addStageNo) < Tables::STEP_ADD_KAIHO_TAIKI) {
        if (ngPop) ngPop->popOpen();
        return;
    }
    // The first two actions use `this` directly, but the result may arrive after the pop-up is
    // gone, so it goes through a handle and is dropped when the handle finds nothing.
    VideoGate::press(app, {.noVideo =
                               [this] {
                                   if (noAdPop) noAdPop->popOpen();
                               },
                           .starting =
                               [this] {
                                   taiki(true);
                                   // Stops a second request while the first is running;
                                   // `dogaCallBack` turns the button on again.
                                   Tutility::toEnabled(part("_startBtn"), false);
                               },
                           .result =
                               [self = handle()](const std::string& result) {
                                   if (auto pop = self.as<CondiPop>()) pop->dogaCallBack(result);
                               }});
}

void CondiPop::dogaCallBack(const std::string& result) {
    // The handle covers a pop-up that no longer exists; this test covers one that still exists but
    // whose `_remove` has cleared `game`.
    if (!game) return; // removed while the video played
    GameContext& app = *game;
    // Done before the result is looked at, so the button also works again after a video that did
    // not finish.
    Tutility::toEnabled(part("_startBtn"), true);
    if (!VideoGate::finished(
            result,
            [this] {
                if (noAdPop) noAdPop->popOpen();
            },
            [this] { taiki(false); }))
        return;
    if (app.myTenjin) app.myTenjin->sendEvent("add_" + std::to_string(addStageNo));
    // The story number and its new status are stored before the scene is requested, so both are in
    // place when it starts.
    app.pro->setSelectAddStageNo(addStageNo);
    app.pro->changeAddStat(addStageNo, Tables::STEP_ADD_CLEAR);
    app.sceneController->addScene("SpecialScene");
    app.soundMaster->playSE("SE_SELECT_START");
}

void CondiPop::taiki(bool show) const {
    if (taikiCallBack) taikiCallBack(show);
}

void CondiPop::_remove() {
    // Makes a second call do nothing; the row lookups below would throw once the children are
    // gone.
    if (!game) return;
    if (scroll) scroll->_remove();
    scroll.reset();
    // Rows and character frames are reached by path, so they are cleaned up before
    // `BasePop::_remove` empties the pop-up.
    for (int r = 1; r <= ROW_MAX; ++r)
        row(r)._remove();
    for (int i = 1; i <= CHAR_WAKU_MAX; ++i)
        dynamic_cast<CondiCharWakuMC&>(part(wakuName(i).c_str()))._remove();
    if (ngPop) ngPop->_remove();
    if (noAdPop) noAdPop->_remove();
    ngPop = nullptr;
    noAdPop = nullptr;
    confirmCallBack = nullptr;
    taikiCallBack = nullptr;
    BasePop::_remove();
}
