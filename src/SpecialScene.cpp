#include "SpecialScene.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "common/ScenarioLine.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/AddPhotoMC.h"
#include "pop/LogHintPop.h"
#include "runtime/TextField.h"
#include "stage/STAGE_SPECIAL.h"
#include "system/AdManager.h"
#include "system/MyClickManager.h"
#include "system/SceneController.h"

#include <cmath>
#include <iostream>
#include <utility>

namespace {

constexpr double TITLE_START_Y = 475; // the card's place while it fades in
constexpr double FADE_STEP = 0.05;    // opacity per frame of the card's fade-in and slide
constexpr double IN_VIEW_X = 320;     // the dialogue window on screen
constexpr double OUT_OF_VIEW_X = 2000;
constexpr int CLOSE_FIRST_FRAME = 20; // the close indicator plays from here
constexpr const char* CAMERA_STORY = "ADD04";

rt::Clip* clipOf(const rt::Handle& h) {
    return dynamic_cast<rt::Clip*>(h.lock().get());
}

std::string withBreaks(std::string speech) {
    for (std::size_t at = speech.find("##"); at != std::string::npos; at = speech.find("##", at + 1))
        speech.replace(at, 2, "\n");
    return speech;
}

bool has(const std::string& tag, const char* word) {
    return tag.find(word) != std::string::npos;
}

} // namespace

SpecialScene::SpecialScene(GameContext& game) : SceneClip(game, "SpecialScene") {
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
    selectNo = app.pro->getAddStageSelectNo();
    stageName = app._tables->getAddStageName(selectNo);
    stageTag = app._tables->getAddStageTag(selectNo);
    stageEndBgmNo = app._tables->getAddStageBgmNum(selectNo);
    stageHaikei = app._tables->getAddStageBackNo(selectNo);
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
    if (auto field = childByName("_kaiwaWindowMC")
                         ? childByName("_kaiwaWindowMC")->childAs<rt::TextField>("_kaiwaTxt")
                         : nullptr) {
        textWrite = std::make_unique<TextWrite>(*field);
        textWrite->setWriteSpeed(1);
        textWrite->clearText();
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
    photoMC = Tutility::childHandle(photoAnimMC.lock().get(), "_photoMC");
    closeMC = Tutility::childHandle(this, "_closeMC");
    if (auto title = titleMC.lock()) {
        title->setY(title->y() - saHeight);
        Tutility::toEnabled(*title, false);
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
    kaiwaWindowMC = Tutility::childHandle(this, "_kaiwaWindowMC");
    rt::Node* window = kaiwaWindowMC.lock().get();
    if (window) {
        window->setX(OUT_OF_VIEW_X);
        window->setY(window->y() + saHeight);
    }
    hitAreaMC = Tutility::childHandle(window, "_hitAreaMC");
    nextMC = Tutility::childHandle(window, "_nextMC");
    nameTxt = Tutility::childHandle(window ? window->childByName("_nameMC") : nullptr, "_nameTxt");
    hayaokuriMC = Tutility::childHandle(window, "_hayaokuriMC");
    if (auto hit = hitAreaMC.lock()) {
        hit->setAlpha(0);
        app.myClickManager->addEventListener(
            *hit,
            rt::whileAlive(*this, [](SpecialScene& s, const rt::PointerEvent&) { s.buttonFlg = BTN_KAIWA; }));
    }
    if (auto fast = hayaokuriMC.lock()) {
        app.myClickManager->addEventListenerDown(*fast, [](const rt::PointerEvent&) {});
        fast->setVisible(false);
    }
    for (const char* part : {"_nameMC", "_kaiwaDaisiMC", "_kaiwaTxt"})
        Tutility::toEnabled(Tutility::childHandle(window, part), false);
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
        if (auto* no = card->childByName("_stageNoTxt")) no->setVisible(false);
        if (auto* name = card->childAs<rt::TextField>("_stageNameTxt")) name->setText(title);
    }
    if (auto mini = miniTitleMC.lock())
        if (auto* name = mini->childAs<rt::TextField>("_stageNameTxt")) name->setText(title);
}

// The frame loop -----------------------------------------------------------------------------------

void SpecialScene::play_loop() {
    const int press = std::exchange(buttonFlg, 0);
    if (!headerLoop()) return;
    cardLoop();
    if (logHintPop) logHintPop->play_loop();
    if (stageStat == STEP_HEADER) {
        if (headerMoveFlg == 1) headerMoveLoop();
        return;
    }
    if (stageStat == STEP_TALK) textLoop();
    if (press == BTN_KAIWA && stageStat == STEP_TALK) nextTalk();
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
        if (++headerStatDelayCnt >= fps) {
            game().soundMaster->stopBGM();
            game().soundMaster->stopSEAll();
            game().soundMaster->playFadeBGM("BGM_SOTO_" + std::to_string(stageEndBgmNo), 1000);
            headerStatFlg = 2;
            headerStatDelayCnt = 0;
        }
        return false;
    case 2:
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
    headerDis = headerDisMax =
        std::hypot(headerEndPos.x - headerStartPos.x, headerEndPos.y - headerStartPos.y);
    headerMoveFlg = 1;
}

// Each step keeps 0.8 of the way left, so the card moves fast at first and slows down.
void SpecialScene::headerMoveLoop() {
    auto title = titleMC.lock();
    if (!title) return;
    headerDis *= headerMoveSpeed;
    if (static_cast<int>(headerDis) <= 0) {
        headerEnd();
        return;
    }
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
    showWindow(true);
    scenarioDataArr = game()._tables->getAddScenarioArr(selectNo);
    scenarioIndex = 0;
    scenarioLength = static_cast<int>(scenarioDataArr.size());
    if (scenarioLength == 0) {
        warn("no dialogue rows; the photo card follows at once");
        kaiwaEnd();
        return;
    }
    textAdd();
}

void SpecialScene::textAdd() {
    if (!textWrite) return;
    textWrite->clearText();
    const Tables::ScenarioRow& row = scenarioDataArr[scenarioIndex];
    const std::string speech = withBreaks(row.speech);
    textStartDelayMax = 0;
    textStartDelayCnt = 0;
    textWrite->addText(speech);
    if (auto field = nameTxt.as<rt::TextField>()) field->setText(row.name);
    if (has(row.tag, "delay")) {
        delayStart(row.tag);
    } else {
        if (has(row.tag, "change") && stageTag == CAMERA_STORY) game().soundMaster->playSE("SE_CAMERA_2");
        textWrite->writeStart();
    }
    if (logHintPop) {
        logHintPop->pushLogTxt("\n[" + row.name + "]");
        logHintPop->pushLogTxt("\n" + speech + "\n");
    }
    Tutility::setShown(nextMC, false);
}

// A delay without a whole number above 0 would hide the window for good: it is a plain line instead.
void SpecialScene::delayStart(const std::string& tag) {
    const bool change = has(tag, "change");
    const std::string rest = ScenarioLine::without(ScenarioLine::without(tag, "change"), "delay");
    const auto frames = ScenarioLine::wholeNumber(rest);
    if (!frames) {
        warn("row " + std::to_string(scenarioIndex + 1) + ", tag \"" + tag + "\": \"" + rest +
             "\" is no whole number of frames above 0; written as a plain line");
        if (change && stageMC) stageMC->changeChar();
        textWrite->writeStart();
        return;
    }
    charChangeAfterDelayFlg = change ? 1 : 0;
    textStartDelayMax = *frames;
    Tutility::setShown(kaiwaWindowMC, false);
}

void SpecialScene::textLoop() {
    if (textStartDelayMax > 0) {
        if (++textStartDelayCnt < textStartDelayMax) return;
        if (charChangeAfterDelayFlg == 1 && stageMC) stageMC->changeChar();
        charChangeAfterDelayFlg = 0;
        Tutility::setShown(kaiwaWindowMC, true);
        Tutility::toEnabled(kaiwaWindowMC, true);
        textWrite->writeStart();
        textStartDelayMax = 0;
        textStartDelayCnt = 0;
        return;
    }
    if (!textWrite) return;
    textWrite->writeLoop();
    Tutility::setShown(nextMC, !textWrite->isStart());
}

void SpecialScene::nextTalk() {
    if (textStartDelayMax > 0 || !textWrite) return;
    if (textWrite->isStart()) {
        textWrite->textAllWrite();
        return;
    }
    game().soundMaster->playSE("SE_TAP");
    if (++scenarioIndex < scenarioLength)
        textAdd();
    else
        kaiwaEnd();
}

void SpecialScene::kaiwaEnd() {
    showWindow(false);
    stageStat = STEP_END;
    cardFlg = 1;
    if (auto* card = clipOf(photoAnimMC)) {
        card->setVisible(true);
        card->playFrom("PHOTO_START");
    }
}

// The photo card takes its tap only once it has reached its last frame.
void SpecialScene::cardLoop() {
    rt::Clip* card = clipOf(photoAnimMC);
    if (cardFlg == 0 || !card || card->currentFrame() != card->totalFrames()) return;
    if (auto* close = clipOf(closeMC)) {
        close->setVisible(true);
        close->playFrom(CLOSE_FIRST_FRAME);
    }
    game().myClickManager->addEventListener(
        *card, rt::whileAlive(*this, [](SpecialScene& s, const rt::PointerEvent&) { s.onEnd(); }));
    cardFlg = 0;
}

// The binding goes first, so a second tap does nothing.
void SpecialScene::onEnd() {
    GameContext& app = game();
    if (auto card = photoAnimMC.lock()) app.myClickManager->removeEventListener(*card);
    if (app.sceneController->getTaikiScene())
        app.sceneController->toTaikiFukki();
    else
        app.sceneController->toScene("SelectScene");
    app.soundMaster->playSE("SE_SELECT_START");
}

void SpecialScene::showWindow(bool inView) {
    if (auto window = kaiwaWindowMC.lock()) window->setX(inView ? IN_VIEW_X : OUT_OF_VIEW_X);
}

void SpecialScene::warn(const std::string& what) {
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
    if (auto btn = logBtn.lock()) app.buttonManager->removeEventListenerAll(*btn);
    if (auto card = photoAnimMC.lock()) app.myClickManager->removeEventListener(*card);
    if (auto fast = hayaokuriMC.lock()) app.myClickManager->removeEventListener(*fast);
    if (logHintPop) {
        logHintPop->_remove();
        logHintPop->removeFromParent();
        logHintPop = nullptr;
    }
    if (stageMC) {
        stageMC->_remove();
        stageMC->removeFromParent();
        stageMC = nullptr;
    }
    if (auto* close = clipOf(closeMC)) close->stop();
    textWrite.reset();
    removeChildren();
}

void SpecialScene::_taiki() {
    game().adManager->_adStopAll();
    game().soundMaster->stopBGM();
    SceneClip::_taiki();
}
