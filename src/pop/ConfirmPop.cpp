/*
 * Runs the question pop-up from opening to scene change. `popOpen` stores the story number and the
 * mode, and the later steps read those two fields instead of being given them again. A press then
 * either starts the stage through the owner's callback or goes through `VideoGate`, whose result
 * returns to `dogaCallBack` and splits by mode into `finishNormal` or `finishAdd`. `setCallBack`
 * has to come before the first press, since without it the play button and the waiting overlay do
 * nothing. `_remove` drops the callbacks, and a video result that arrives after it is ignored.
 */
#include "pop/ConfirmPop.h"

#include "GameContext.h"
#include "Tables.h"
#include "jp/tarnwillow/MyTenjin.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/SelectHakoMC.h"
#include "pop/NoAdPop.h"
#include "pop/VideoGate.h"
#include "runtime/TextField.h"
#include "system/SceneController.h"
#include "system/VideoRewardBase.h"

namespace {

// Both buttons share one press handler and are switched together. Which of them was pressed is not
// recorded, because the stored mode already tells what the finished video is for.
constexpr const char* kVideoBtns[] = {"_goAfterBtn", "_goAddBtn"};
constexpr int kAfterUsable = 2; // `_goAfterBtn`'s frame when the after-story can be watched
constexpr int kAfterUnusable = 1;

} // namespace

ConfirmPop::ConfirmPop(const std::any& context) : PopClass(context) {}
ConfirmPop::~ConfirmPop() = default;

rt::Contract ConfirmPop::contract() {
    rt::Contract c;
    // The 2 given here and for `_goAfterBtn` is the highest frame this class shows on those clips:
    // `openAdd` shows frame 2 of the explanation, `openNormal` frame 2 of the usable button.
    c.children = {{"_dialogMC/_setumeiMC", rt::ChildKind::Symbol, 2},
                  {"_dialogMC/_storyNameTxt", rt::ChildKind::Text},
                  {"_dialogMC/_selectPhotoMC", rt::ChildKind::Symbol},
                  {"_dialogMC/_goMainBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_goAfterBtn", rt::ChildKind::Symbol, kAfterUsable},
                  {"_dialogMC/_goAddBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_closeBtn", rt::ChildKind::Symbol},
                  {"_noAdPop", rt::ChildKind::Symbol}};
    c.sounds = {"SE_TAP", "SE_SELECT_START"};
    return c;
}

void ConfirmPop::drawn() {
    PopClass::drawn();
    // The explanation, the name and the photo are only looked at, so they are kept from taking
    // touches.
    Tutility::toEnabled(part("_setumeiMC"), false);
    Tutility::toEnabled(part("_storyNameTxt"), false);
    Tutility::toEnabled(part("_selectPhotoMC"), false);
    // The dialog takes touches from the end of the open animation on.
    onFrame(frameOfLabel("POP_ANIM_END"), [this] {
        // The timeline can reach this frame in a pop-up that has no game, so the check is repeated
        // inside the callback.
        if (game) Tutility::toEnabled(part(""), true);
    });
    if (!game) return; // drawn without a game (lint)
    noAdPop = NoAdPop::takeFrom(*this);
    bindPress("_goMainBtn", &ConfirmPop::goMainBtn);
    for (const char* btn : kVideoBtns)
        bindPress(btn, &ConfirmPop::videoBtn);
    bindPress("_closeBtn", &ConfirmPop::closeBtn);
}

// Replaces both callbacks together. Either may be empty, as each call site tests its function
// first.
void ConfirmPop::setCallBack(TaikiCallBack taiki, StartCallBack start) {
    taikiCallcallBackFunc = std::move(taiki);
    startCallBack = std::move(start);
}

// Opening -----------------------------------------------------------------------------------------

void ConfirmPop::popOpen(int no, const std::string& mode) {
    // Touches go off before the opening starts. The frame callback set in `drawn` turns them on
    // again at the end of the animation, so a tap during the opening cannot reach a button.
    Tutility::toEnabled(part(""), false);
    openCommon();
    stageNo = no;
    stageStr = mode;
    // Every part that belongs to one mode is hidden first and each opening shows its own. Without
    // this, a pop-up opened for a main stage and then for an extra story would still show the play
    // button and the photo.
    for (const char* hidden : {"_goMainBtn", "_goAfterBtn", "_goAddBtn", "_selectPhotoMC"})
        part(hidden).setVisible(false);
    // Any mode other than "add" counts as a main stage, here and in `dogaCallBack`, so the layout
    // and the handling of the result agree.
    if (mode == MODE_ADD)
        openAdd();
    else
        openNormal();
    if (noAdPop) noAdPop->setVisible(false);
    game->soundMaster->playSE("SE_TAP");
}

void ConfirmPop::openNormal() {
    GameContext& app = *game;
    dynamic_cast<rt::Clip&>(part("_setumeiMC")).showFrame(1);
    for (const char* shown : {"_selectPhotoMC", "_goMainBtn", "_goAfterBtn"})
        part(shown).setVisible(true);
    dynamic_cast<rt::TextField&>(part("_storyNameTxt"))
        .setText("ステージ" + Tables::getTwoDigitNo(stageNo) + "\u3000" + app._tables->getStageName(stageNo));
    // Both conditions are needed. A cleared stage with 0 after-story videos gives false, so the
    // button shows frame 1 and takes no touches; with 1 video it shows frame 2 and can be pressed.
    const bool after = app.pro->getStageStatFlg(stageNo) >= Tables::STEP_CLEAR_TAIKI &&
                       app._tables->getStageDogaNum(stageNo) > 0;
    dynamic_cast<SelectHakoMC&>(part("_selectPhotoMC")).changeConfirmHako(stageNo, after);
    rt::Node& afterBtn = part("_goAfterBtn");
    dynamic_cast<rt::Clip&>(afterBtn).showFrame(after ? kAfterUsable : kAfterUnusable);
    Tutility::toEnabled(afterBtn, after);
}

// The callers offer only unlocked extra stories, so the state is not read here.
void ConfirmPop::openAdd() {
    dynamic_cast<rt::Clip&>(part("_setumeiMC")).showFrame(2);
    part("_goAddBtn").setVisible(true);
    // The touch state outlives a closing: starting a video turns both video buttons off, so the
    // opening sets this one itself and does not rely on what the last use left.
    Tutility::toEnabled(part("_goAddBtn"), true);
    dynamic_cast<rt::TextField&>(part("_storyNameTxt"))
        .setText("追加STORY" + Tables::getFixedNo(stageNo) + "\u3000" +
                 game->_tables->getAddStageName(stageNo));
}

// Buttons -----------------------------------------------------------------------------------------

void ConfirmPop::goMainBtn() {
    Pro& pro = *game->pro;
    // Only this one state is moved on. A stage in any other state, such as a cleared one, keeps it
    // when it is played again.
    if (pro.getStageStatFlg(stageNo) == Tables::STEP_KAIHO_TAIKI)
        pro.changeStageStat(stageNo, Tables::STEP_TAIKI);
    if (startCallBack) startCallBack(stageNo);
}

// The result can come long after the press, when the pop-up may be gone, so that callback holds a
// handle and looks the pop-up up again instead of keeping `this`. What `starting` does, raising
// the overlay and turning the buttons off, is undone from `dogaCallBack`.
void ConfirmPop::videoBtn() {
    VideoGate::press(*game, {.noVideo =
                                 [this] {
                                     if (noAdPop) noAdPop->popOpen();
                                 },
                             .starting =
                                 [this] {
                                     taiki(true);
                                     changeAdBtnEnabled(false);
                                 },
                             .result =
                                 [self = handle()](const std::string& result) {
                                     if (auto pop = self.as<ConfirmPop>()) pop->dogaCallBack(result);
                                 }});
}

void ConfirmPop::closeBtn() {
    // Without this check a second press would sound again and call `closeCommon` while the first
    // closing is still running.
    if (popAnimStat == STEP_FADE_OUT) return;
    game->soundMaster->playSE("SE_TAP");
    closeCommon();
}

// Changes touches only. The button that the current mode hides stays hidden.
void ConfirmPop::changeAdBtnEnabled(bool enabled) {
    for (const char* btn : kVideoBtns)
        Tutility::toEnabled(part(btn), enabled);
}

// The video's result ------------------------------------------------------------------------------

void ConfirmPop::dogaCallBack(const std::string& result) {
    if (!game) return; // removed while the video played
    // The buttons come back before the result is judged, so after a canceled or failed video the
    // player can try again without reopening the pop-up.
    changeAdBtnEnabled(true);
    if (!VideoGate::finished(
            result,
            [this] {
                if (noAdPop) noAdPop->popOpen();
            },
            [this] { taiki(false); }))
        return;
    if (stageStr == MODE_ADD)
        finishAdd();
    else
        finishNormal();
}

// The after-story is opened for good and the game scene starts the stage at it. The overlay stays: the
// scene that holds it is replaced.
void ConfirmPop::finishNormal() {
    GameContext& app = *game;
    // The event carries the stage number: stage 12 sends "after_12", while extra story 12 sends
    // "add_12".
    if (app.myTenjin) app.myTenjin->sendEvent("after_" + std::to_string(stageNo));
    app.pro->stageClearFlg = 0; // no interstitial on this change for an earlier clear
    app.pro->setDogaScenarioKaihoFlg(stageNo);
    // Runs after this after-story has been recorded as opened, so that the check of the extra
    // stories can count it.
    app._tables->checkAddStat();
    // Set before `startCallBack`, because that call begins the scene change and the flag has to be
    // in place by then.
    app.pro->setCheckAfterFlg(true);
    if (startCallBack) startCallBack(stageNo);
}

// The state moves to watched only from announced; the extra-story scene reads the chosen story.
void ConfirmPop::finishAdd() {
    GameContext& app = *game;
    if (app.myTenjin) app.myTenjin->sendEvent("add_" + std::to_string(stageNo));
    // Has to come before `toScene`, which is given only the scene's name; the story number travels
    // through `pro`.
    app.pro->setSelectAddStageNo(stageNo);
    app.sceneController->toScene("SpecialScene");
    app.pro->changeAddStat(stageNo, Tables::STEP_ADD_CLEAR);
    app.soundMaster->playSE("SE_SELECT_START");
    app.soundMaster->stopFadeBGM();
}

void ConfirmPop::taiki(bool show) const {
    // The test is needed because calling an empty `std::function` throws, and the callback is
    // empty before `setCallBack` and after `_remove`.
    if (taikiCallcallBackFunc) taikiCallcallBackFunc(show);
}

// The parts are released first and the base last, as the lookup of the photo box still needs the
// drawn children. Without a game the call does nothing.
void ConfirmPop::_remove() {
    if (!game) return;
    if (noAdPop) noAdPop->_remove();
    noAdPop.reset();
    // The pointer cast skips a photo clip of another class, whereas the reference cast in
    // `openNormal` would throw on it.
    if (auto* box = dynamic_cast<SelectHakoMC*>(&part("_selectPhotoMC"))) box->_remove();
    taikiCallcallBackFunc = nullptr;
    startCallBack = nullptr;
    BasePop::_remove();
}
