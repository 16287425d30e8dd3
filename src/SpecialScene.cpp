/*
 * Plays one extra story from its title card to a closing photo card. `_start` reads the chosen
 * story's data and prepares the layout; `play_loop` then leads through the title phases, the talk
 * and the card, with `stageStat` telling which is on. The talk runs in `dialogue`, which gets this
 * scene as its owner, and `showRow` and `delayOver` are the scene's side of it. Button listeners
 * store a request in `buttonFlg`, while the tap on the finished photo card calls `onEnd`, which
 * leads back to the selection.
 */
#include "SpecialScene.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "common/ScenarioLine.h"
#include "lib/MyClickManager.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/AddPhotoMC.h"
#include "pop/LogHintPop.h"
#include "runtime/TextField.h"
#include "stage/STAGE_SPECIAL.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <cmath>
#include <iostream>
#include <utility>

namespace {

constexpr double TITLE_START_Y = 475;  // the card's place while it fades in
constexpr double FADE_STEP = 0.05;     // opacity per frame of the card's fade-in and slide
constexpr double OUT_OF_VIEW_X = 2000; // the fade layer once the title card has slid away
constexpr int CLOSE_FIRST_FRAME = 20;  // the close indicator plays from here

// Null when the node is gone or is no clip. The pointer owns nothing, so it is for immediate use.
rt::Clip* clipOf(const rt::Handle& h) {
    return dynamic_cast<rt::Clip*>(h.lock().get());
}

// Finds the word anywhere in the tag, so one tag can carry both "delay" and "change".
bool has(const std::string& tag, const char* word) {
    return tag.find(word) != std::string::npos;
}

} // namespace

SpecialScene::SpecialScene(GameContext& game) : SceneClip(game, "SpecialScene") {
    // Taking this off a y moves a node with the top of the visible area, adding it moves the node
    // the other way. With `getStdY` at -80, a title drawn at 200 goes to 120, and the close
    // indicator in `_start` goes from 900 to 980.
    saHeight = -game.pro->getStdY();
}

SpecialScene::~SpecialScene() = default;

// Set-up -------------------------------------------------------------------------------------------

void SpecialScene::_start() {
    GameContext& app = game();
    app._tables->loadAddScenarioData();
    app.pro->setCheckAfterFlg(false);
    startLoop();
    takeLayout();
    bindInput();
    // These fields come before `createStage` and `writeTitles`, which read them without arguments.
    selectNo = app.pro->getAddStageSelectNo();
    stageName = app._tables->getAddStageName(selectNo);
    stageTag = app._tables->getAddStageTag(selectNo);
    stageEndBgmNo = app._tables->getAddStageBgmNum(selectNo);
    stageHaikei = app._tables->getAddStageBackNo(selectNo);
    // On failure the change to the selection has already been asked for, so the rest of the set-up
    // is left out.
    if (!createStage()) return;
    writeTitles();
    Tutility::setShown(photoAnimMC, false);
    if (auto photo = photoMC.as<AddPhotoMC>()) photo->changePhoto(stageTag);
    if (auto* close = clipOf(closeMC)) {
        close->setY(close->y() + saHeight);
        Tutility::toEnabled(*close, false);
        close->stop();
        close->setVisible(false);
    }
    if (rt::Node* obi = obiMC.lock().get()) setChildIndex(*obi, numChildren() - 1);
}

// The title card starts low and clear over the fade layer; it rests where it is drawn, moved up.
void SpecialScene::takeLayout() {
    obiMC = Tutility::childHandle(this, "_obiMC");
    Tutility::toEnabled(obiMC, false);
    if (auto* log = childAs<LogHintPop>("_logHintPop")) {
        logHintPop = std::static_pointer_cast<LogHintPop>(log->shared_from_this());
        logHintPop->init();
    }
    titleMC = Tutility::childHandle(this, "_titleMC");
    miniTitleMC = Tutility::childHandle(this, "_miniTitleMC");
    headerFadeMC = Tutility::childHandle(this, "_headerFadeMC");
    gameAreaMC = Tutility::childHandle(this, "_gameAreaMC");
    photoAnimMC = Tutility::childHandle(this, "_photoAnimMC");
    // Searched inside the photo card, so `photoAnimMC` must be found first.
    photoMC = Tutility::childHandle(photoAnimMC.lock().get(), "_photoMC");
    closeMC = Tutility::childHandle(this, "_closeMC");
    if (auto title = titleMC.lock()) {
        title->setY(title->y() - saHeight);
        Tutility::toEnabled(*title, false);
        // Stored after the shift and before the card is moved to its starting place; this is the
        // height at which the slide ends.
        headerStandardY = title->y();
        title->setY(TITLE_START_Y);
        title->setAlpha(0);
    }
    if (auto mini = miniTitleMC.lock()) {
        mini->setY(mini->y() - saHeight);
        Tutility::toEnabled(*mini, false);
    }
    if (auto fade = headerFadeMC.lock()) {
        fade->setPosition({0, 0});
        fade->setVisible(true);
    }
}

void SpecialScene::bindInput() {
    GameContext& app = game();
    rt::Node* window = childByName("_kaiwaWindowMC");
    // Without a window there is no `dialogue`; `kaiwaStart` then goes straight to the photo card.
    if (window)
        dialogue = std::make_unique<DialogueWindow>(
            static_cast<DialogueWindow::Owner&>(*this), app, *window, saHeight,
            rt::whileAlive(*this, [](SpecialScene& s) { s.buttonFlg = BTN_KAIWA; }));
    hayaokuriMC = Tutility::childHandle(window, "_hayaokuriMC");
    if (auto fast = hayaokuriMC.lock()) {
        app.myClickManager->addEventListenerDown(*fast, [](const rt::PointerEvent&) {});
        fast->setVisible(false);
    }
    logBtn = Tutility::childHandle(this, "_logBtn");
    if (auto btn = logBtn.lock()) {
        btn->setY(btn->y() - saHeight);
        app.buttonManager->addEventListenerDownUp(
            *btn,
            rt::whileAlive(*this, [](SpecialScene& s, const rt::PointerEvent&) { s.buttonFlg = BTN_LOG; }),
            0.9);
    }
}

bool SpecialScene::createStage() {
    GameContext& app = game();
    // The cast gives null both when nothing was created and when the symbol yields another class,
    // so one test covers both.
    auto stage = std::dynamic_pointer_cast<STAGE_SPECIAL>(
        app.registry().create(STAGE_SPECIAL::SYMBOL, app.library(), app.registryContext()));
    auto area = gameAreaMC.lock();
    if (!stage || !area) {
        warn("no extra-story stage; back to the selection");
        app.sceneController->toScene("SelectScene");
        return false;
    }
    stage->setName(STAGE_SPECIAL::SYMBOL);
    stage->setPosition({0, 0});
    area->addChild(stage);
    stage->chengeStep(stageHaikei);
    stageMC = stage;
    return true;
}

void SpecialScene::writeTitles() {
    const std::string title = "追加STORY" + Tables::getFixedNo(selectNo) + stageName;
    if (auto* card = clipOf(titleMC)) {
        card->showFrame(2);
        // The number is already part of `title`, so the card's own number field would show it
        // twice.
        if (auto* no = card->childByName("_stageNoTxt")) no->setVisible(false);
        if (auto* name = card->childAs<rt::TextField>("_stageNameTxt")) name->setText(title);
    }
    if (auto mini = miniTitleMC.lock())
        if (auto* name = mini->childAs<rt::TextField>("_stageNameTxt")) name->setText(title);
}

// The frame loop -----------------------------------------------------------------------------------

void SpecialScene::play_loop() {
    // One field holds one request, so the later of two presses in a frame wins. It is taken before
    // the header test, so presses during the title are dropped.
    const int press = std::exchange(buttonFlg, 0);
    if (!headerLoop()) return;
    cardLoop();
    if (logHintPop) logHintPop->play_loop();
    if (stageStat == STEP_HEADER) {
        // `headerLoop` sets this flag in the frame in which the hold ends, so the slide starts in
        // that same frame.
        if (headerMoveFlg == 1) headerMoveLoop();
        return;
    }
    // `dialogue` needs no test: without it `kaiwaStart` moves on to STEP_END at once, so no frame
    // step sees STEP_TALK.
    if (stageStat == STEP_TALK) dialogue->textLoop();
    if (press == BTN_KAIWA && stageStat == STEP_TALK) dialogue->nextTalk();
    if (press == BTN_LOG && logHintPop && logHintPop->getStat() == 0) logHintPop->popOpen("log");
    game().pro->_loop();
}

// Phases 0 wait and 1 fade-in take a second each and end the frame; phase 2 holds 1.5 s.
bool SpecialScene::headerLoop() {
    const int fps = game().fps;
    switch (headerStatFlg) {
    case 0:
        if (++headerStatDelayCnt >= fps) {
            headerStatFlg = 1;
            headerStatDelayCnt = 0;
        }
        return false;
    case 1:
        Tutility::addAlpha(titleMC, FADE_STEP);
        // At 0.05 a frame the card is opaque after 20 frames; at 60 frames a second it then stands
        // for the other 40 of this phase.
        if (++headerStatDelayCnt >= fps) {
            game().soundMaster->stopBGM();
            game().soundMaster->stopSEAll();
            game().soundMaster->playFadeBGM("BGM_SOTO_" + std::to_string(stageEndBgmNo), 1000);
            headerStatFlg = 2;
            headerStatDelayCnt = 0;
        }
        return false;
    case 2:
        // Multiplies before dividing, as 3 / 2 alone would be 1 in whole numbers: 60 frames a
        // second give 90 frames.
        if (++headerStatDelayCnt >= fps * 3 / 2) {
            headerStatFlg = 3;
            headerMoveStart();
        }
        return true;
    default:
        return true;
    }
}

void SpecialScene::headerMoveStart() {
    auto title = titleMC.lock();
    if (!title) return;
    headerStartPos = {title->x(), title->y()};
    headerEndPos = {title->x(), headerStandardY};
    // Both start as the full distance; `headerDis` shrinks and `headerDisMax` stays as the divisor
    // for the share still to go.
    headerDis = headerDisMax =
        std::hypot(headerEndPos.x - headerStartPos.x, headerEndPos.y - headerStartPos.y);
    headerMoveFlg = 1;
}

// Each step keeps 0.8 of the way left, so the card moves fast at first and slows down.
void SpecialScene::headerMoveLoop() {
    auto title = titleMC.lock();
    if (!title) return;
    headerDis *= headerMoveSpeed;
    // Ends the slide once less than one unit is left. It also catches a card that had no way to
    // go, before the division by `headerDisMax` below, which would then be 0.
    if (static_cast<int>(headerDis) <= 0) {
        headerEnd();
        return;
    }
    // The share of the way left places the card between end and start. From 475 to a rest at 75,
    // the first step leaves 320 of 400, so `f` is 0.8 and y is 395; the second gives 331, and the
    // 27th ends the slide.
    const double f = headerDis / headerDisMax;
    title->setPosition({headerEndPos.x + (headerStartPos.x - headerEndPos.x) * f,
                        headerEndPos.y + (headerStartPos.y - headerEndPos.y) * f});
    Tutility::addAlpha(headerFadeMC, -FADE_STEP);
    Tutility::addAlpha(titleMC, -FADE_STEP);
}

void SpecialScene::headerEnd() {
    headerMoveFlg = 0;
    if (auto title = titleMC.lock()) {
        title->setPosition(headerEndPos);
        // Hidden before its opacity returns to 1, and the fade layer likewise, so neither flashes
        // up again.
        title->setVisible(false);
        title->setAlpha(1);
    }
    if (auto fade = headerFadeMC.lock()) {
        fade->setVisible(false);
        fade->setAlpha(1);
        fade->setX(OUT_OF_VIEW_X);
    }
    kaiwaStart();
}

// The dialogue -------------------------------------------------------------------------------------

void SpecialScene::kaiwaStart() {
    stageStat = STEP_TALK;
    auto rows = game()._tables->getAddScenarioArr(selectNo);
    // Tested before `play`, since the rows are moved away there.
    if (rows.empty()) warn("no dialogue rows; the photo card follows at once");
    if (!dialogue) {
        kaiwaEnd();
        return;
    }
    dialogue->showWindow(true);
    dialogue->play(std::move(rows));
}

void SpecialScene::showRow(const Tables::ScenarioRow& row) {
    const std::string speech = ScenarioLine::withBreaks(row.speech);
    dialogue->writeLine(row.name, speech);
    // A delayed row does not start writing here; its text is set, and `holdFor` decides when it
    // goes on.
    if (has(row.tag, "delay")) {
        delayStart(row.tag);
    } else {
        if (const char* sound = STAGE_SPECIAL::changeSound(stageTag); sound && has(row.tag, "change"))
            game().soundMaster->playSE(sound);
        dialogue->startWriting();
    }
    // The log gets the row at once, even if a delay still holds it back on the screen.
    if (logHintPop) logHintPop->pushLogTxt(ScenarioLine::logText(row.name, speech));
    dialogue->hideNext();
}

// A delay without a whole number above 0 would hide the window for good: it is a plain line instead.
void SpecialScene::delayStart(const std::string& tag) {
    const bool change = has(tag, "change");
    // Takes out both words and leaves the number: "delay30change" becomes "delay30" and then "30",
    // which holds the row for 30 frames.
    const std::string rest = ScenarioLine::without(ScenarioLine::without(tag, "change"), "delay");
    const auto frames = ScenarioLine::wholeNumber(rest);
    if (!frames) {
        // The row index counts from 0, the message from 1.
        warn("row " + std::to_string(dialogue->rowIndex() + 1) + ", tag \"" + tag + "\": \"" + rest +
             "\" is no whole number of frames above 0; written as a plain line");
        // No delay will end for this row, so `delayOver` cannot make the change; it is made now.
        if (change && stageMC) stageMC->changeChar();
        dialogue->startWriting();
        return;
    }
    // Kept for `delayOver`, since the tag is no longer at hand when the hold ends. It is set to 0
    // as well, so nothing carries over from an earlier row.
    charChangeAfterDelayFlg = change ? 1 : 0;
    dialogue->holdFor(*frames);
}

void SpecialScene::delayOver() {
    if (charChangeAfterDelayFlg == 1 && stageMC) stageMC->changeChar();
    charChangeAfterDelayFlg = 0;
}

void SpecialScene::kaiwaEnd() {
    if (dialogue) dialogue->showWindow(false);
    stageStat = STEP_END;
    // Tells `cardLoop` to start watching the photo card, which plays from here.
    cardFlg = 1;
    if (auto* card = clipOf(photoAnimMC)) {
        card->setVisible(true);
        card->playFrom("PHOTO_START");
    }
}

// The photo card takes its tap only once it has reached its last frame.
void SpecialScene::cardLoop() {
    rt::Clip* card = clipOf(photoAnimMC);
    // Runs in each frame after the title but does nothing until `kaiwaEnd` has set `cardFlg`.
    if (cardFlg == 0 || !card || card->currentFrame() != card->totalFrames()) return;
    if (auto* close = clipOf(closeMC)) {
        close->setVisible(true);
        close->playFrom(CLOSE_FIRST_FRAME);
    }
    game().myClickManager->addEventListener(
        *card, rt::whileAlive(*this, [](SpecialScene& s, const rt::PointerEvent&) { s.onEnd(); }));
    // Without this the listener would be added and the close indicator restarted in each further
    // frame, as the card rests on its last frame.
    cardFlg = 0;
}

// The binding goes first, so a second tap does nothing.
void SpecialScene::onEnd() {
    GameContext& app = game();
    if (auto card = photoAnimMC.lock()) app.myClickManager->removeEventListener(*card);
    // A selection scene held waiting is resumed with its state; if there is none, a new one is
    // opened.
    if (app.sceneController->getTaikiScene())
        app.sceneController->toTaikiFukki();
    else
        app.sceneController->toScene("SelectScene");
    app.soundMaster->playSE("SE_SELECT_START");
}

void SpecialScene::warn(const std::string& what) {
    // Kept in `warningLog` as well as printed, with the story's tag so that the faulty data can be
    // found.
    warningLog.push_back("extra story " + stageTag + ", " + what);
    std::cerr << "extra-story scene: " << warningLog.back() << '\n';
}

// Leaving ------------------------------------------------------------------------------------------

void SpecialScene::_remove() {
    GameContext& app = game();
    app.myClickManager->removeEventListenerAll(*this);
    app.adManager->_adStopAll();
    app.soundMaster->stopFadeBGM(BGM_FADE_MS);
    SceneClip::_remove();
}

void SpecialScene::_delete() {
    GameContext& app = game();
    Tutility::_stopAllMovieClips(*this);
    // The log button was bound through `buttonManager` and the other two through `myClickManager`,
    // so each is released by the manager that holds it.
    if (auto btn = logBtn.lock()) app.buttonManager->removeEventListenerAll(*btn);
    if (auto card = photoAnimMC.lock()) app.myClickManager->removeEventListener(*card);
    if (auto fast = hayaokuriMC.lock()) app.myClickManager->removeEventListener(*fast);
    if (logHintPop) {
        logHintPop->_remove();
        logHintPop->removeFromParent();
        logHintPop = nullptr;
    }
    if (stageMC) {
        // The stage is told to stop while it is still in the tree; the pointer keeps it alive
        // until the last line.
        stageMC->_remove();
        stageMC->removeFromParent();
        stageMC = nullptr;
    }
    if (auto* close = clipOf(closeMC)) close->stop();
    // Released before the children, because it was built on the window node, which is one of them.
    dialogue.reset();
    removeChildren();
}

void SpecialScene::_taiki() {
    game().adManager->_adStopAll();
    // Cuts the music at once, whereas `_remove` fades it out.
    game().soundMaster->stopBGM();
    SceneClip::_taiki();
}
