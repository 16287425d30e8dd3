/*
 * Runs one stage of play from its title to its result. Set-up collects the layout's children and
 * builds six helpers (title intro, black fade, dialogue player, buttons, puzzle, ending) that get
 * the scene as their owner; play_loop then steps them each frame according to stageStat. Pointer
 * and button handlers leave their input in flags, which the next frame takes once.
 * titleIntroEnded, blockEnded and kuroFadeFull carry the stage onward: scenario 1, the puzzle with
 * its talks, scenario 2, then the ending, while an after-play goes from the title straight to
 * scenario 3.
 */
#include "GameScene.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "common/BlackFade.h"
#include "common/ItemBar.h"
#include "common/PuzzleFrame.h"
#include "common/SceneButtons.h"
#include "lib/MyClickManager.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StageRules.h"
#include "lib/Tutility.h"
#include "mc/ItemWakuMC.h"
#include "mc/SwipeItemMC.h"
#include "pop/CharSelectPop.h"
#include "pop/DogaPop.h"
#include "pop/ItemPop.h"
#include "pop/LogHintPop.h"
#include "pop/MenuPop.h"
#include "pop/ProfilePop_2.h"
#include "pop/ResultPop.h"
#include "stage/STAGE_BASE.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <functional>
#include <iostream>
#include <utility>

namespace {

constexpr double PRESS_SCALE = 0.9; // the tutorial sheets' close buttons

} // namespace

// saHeight is the standard Y with its sign turned: a getStdY() of -75 gives 75. game.pro is read
// here, so it must be set before a scene is made.
GameScene::GameScene(GameContext& game) : SceneClip(game, "GameScene"), saHeight(-game.pro->getStdY()) {}

GameScene::~GameScene() = default;

// The result is a reference, so the case without a log needs a string that outlives the call; the
// static empty one serves for that.
const std::string& GameScene::getLogTxt() const {
    static const std::string none;
    auto log = logHintPop.as<LogHintPop>();
    return log ? log->getLogTxt() : none;
}

// Set-up ------------------------------------------------------------------------------------------

void GameScene::_start() {
    // The order of the calls below matters. The scenario data and the stage's row are read first,
    // the layout and pop-up handles are taken before the helpers that receive them, and the player
    // and the buttons must exist before createStage uses them.
    GameContext& app = game();
    app._tables->loadScenarioData();
    // The flag works once: it is copied into the scene and cleared at the source, so a later stage
    // starts as a normal play unless the flag is set again. In this scene it selects scenario 3
    // instead of 1.
    checkAfterFlg = app.pro->getCheckAfterFlg();
    app.pro->setCheckAfterFlg(false);
    // The loop may start this early because play_loop returns at once until all six helpers exist.
    startLoop();
    readStageData();
    bindPointer();
    takeLayout();
    blackFade = std::make_unique<BlackFade>(
        static_cast<BlackFade::Owner&>(*this),
        BlackFade::Def{.kuroFadeMC = kuroFadeMC, .manual2MC = manual2MC, .fps = app.fps});
    takePops();
    setUpTitle();
    // The player takes the window and the log by reference, so both must be there. If either is
    // missing, player stays null and createStage leaves for the selection scene.
    auto window = kaiwaWindowMC.lock();
    auto log = logHintPop.as<LogHintPop>();
    if (window && log)
        player = std::make_unique<ScenarioPlayer>(
            static_cast<ScenarioPlayer::Owner&>(*this), *window, *log,
            ScenarioPlayer::Def{.game = GameRef(&game()),
                                .selectNo = selectNo,
                                .stageTag = stageTag,
                                .checkAfterFlg = checkAfterFlg,
                                .fps = app.fps,
                                .saHeight = static_cast<double>(saHeight)},
            rt::whileAlive(*this, [](GameScene& scene) { scene.buttonFlg = KAIWA_BTN; }));
    setUpManuals();
    setUpButtons();
    // On failure the scene is already being changed. Neither puzzle nor ending is made, so
    // play_loop stays idle until the scene goes.
    if (!createStage()) return;
    setUpEnding();
    intro->writeTitleTexts(selectNo, stageName);
    // Moves the clip to the last child index, above its siblings: with 12 children that is index
    // 11. It is done at the end because takePops has added a child in the meantime.
    if (auto obi = obiMC.lock()) setChildIndex(*obi, numChildren() - 1);
}

// Press and release anywhere on the scene; the move handler runs on every tick of a held press.
void GameScene::bindPointer() {
    MyClickManager& clicks = *game().myClickManager;
    clicks.addEventListenerDownUp(
        *this,
        rt::whileAlive(*this,
                       [](GameScene& scene, const rt::PointerEvent& e) {
                           scene.mouseFlg = MOUSE_DOWN;
                           // A press sets both points alike, so a drag starts with no distance.
                           // After a press at (100, 200) and a move to (110, 200), mousePoint has
                           // changed and mouseOldPoint still holds the start, 10 apart. The
                           // release handler changes neither point.
                           scene.mousePoint = scene.mouseOldPoint = e.stagePoint;
                       }),
        rt::whileAlive(*this, [](GameScene& scene, const rt::PointerEvent&) { scene.mouseFlg = MOUSE_UP; }));
    clicks.addEventListenerMove(*this, rt::whileAlive(*this, [](GameScene& scene, const rt::PointerEvent& e) {
        scene.mouseFlg = MOUSE_MOVE;
        scene.mousePoint = e.stagePoint;
    }));
}

// Looks the children up by name once, before the helpers that are given these handles are built.
// What must not show at the start is hidden here too: the fades, the header and the second manual,
// which lies inside the header.
void GameScene::takeLayout() {
    gameAreaMC = Tutility::childHandle(this, "_gameAreaMC");
    titleMC = Tutility::childHandle(this, "_titleMC");
    miniTitleMC = Tutility::childHandle(this, "_miniTitleMC");
    headerFadeMC = Tutility::childHandle(this, "_headerFadeMC");
    kaiwaWindowMC = Tutility::childHandle(this, "_kaiwaWindowMC");
    fadeMC = Tutility::childHandle(this, "_fadeMC");
    kuroFadeMC = Tutility::childHandle(this, "_kuroFadeMC");
    manual1MC = Tutility::childHandle(this, "_manual1MC");
    goseiManualMC = Tutility::childHandle(this, "_goseiManualMC");
    obiMC = Tutility::childHandle(this, "_obiMC");
    Tutility::toEnabled(obiMC, false);
    Tutility::setShown(fadeMC, false);
    Tutility::setShown(kuroFadeMC, false);
    Tutility::setShown(headerFadeMC, false);
    swipeItemMC = Tutility::childHandle(this, "_swipeItemMC");
    headerMC = Tutility::childHandle(this, "_headerMC");
    if (auto header = headerMC.lock()) {
        // The shift is relative to the drawn position: with saHeight 75, a header drawn at y 20
        // goes to y -55. Running this twice would move it twice.
        header->setY(header->y() - saHeight);
        header->setVisible(false);
        manual2MC = Tutility::childHandle(header.get(), "_manual2MC");
        Tutility::setShown(manual2MC, false);
    }
}

// The item view lies over the stage and the item bar, under the dialogue window; the other pop-ups
// are drawn in the layout.
void GameScene::takePops() {
    auto pop = ItemPop::create(game().library(), game().registryContext());
    itemPop = pop->handle();
    auto window = kaiwaWindowMC.lock();
    // Inserting at the window's own index puts the item view directly under it: with the window at
    // 7, the view takes 7 and the window moves to 8. Without a window the view goes on top of the
    // children present.
    addChildAt(pop, window ? childIndex(*window) : numChildren());
    logHintPop = Tutility::childHandle(this, "_logHintPop");
    menuPop = Tutility::childHandle(this, "_menuPop");
    resultPop = Tutility::childHandle(this, "_resultPop");
    dogaPop = Tutility::childHandle(this, "_dogaPop");
    charSelectPop = Tutility::childHandle(this, "_charSelectPop");
    profilePop = Tutility::childHandle(this, "_profilePop");
    if (auto log = logHintPop.as<LogHintPop>()) log->init();
    if (auto menu = menuPop.as<MenuPop>()) menu->init();
    if (auto result = resultPop.as<ResultPop>()) result->init();
    if (auto doga = dogaPop.as<DogaPop>()) doga->init();
    if (auto chars = charSelectPop.as<CharSelectPop>()) chars->init();
}

// Runs after readStageData and takePops, because the definition takes the stage's values and the
// charSelectPop handle from them. A picked character comes back to the scene through
// profileCallBackfunc.
void GameScene::setUpTitle() {
    intro = std::make_unique<TitleIntro>(
        static_cast<TitleIntro::Owner&>(*this),
        TitleIntro::Def{.game = GameRef(&game()),
                        .stageTag = stageTag,
                        .stageSeNo = stageSeNo,
                        .stageEndBgmNo = stageEndBgmNo,
                        .checkAfterFlg = checkAfterFlg,
                        .fps = game().fps,
                        .saHeight = static_cast<double>(saHeight),
                        .titleMC = titleMC,
                        .miniTitleMC = miniTitleMC,
                        .headerFadeMC = headerFadeMC,
                        .charSelectPop = charSelectPop,
                        .pickCallBack = rt::whileAlive(*this, &GameScene::profileCallBackfunc)});
}

// The first sheet closes by a tap anywhere on it (with "SE_TAP") or by its button.
void GameScene::setUpManuals() {
    GameContext& app = game();
    Tutility::setShown(manual1MC, false);
    Tutility::setShown(goseiManualMC, false);
    if (auto sheet = manual1MC.lock()) {
        // The tap and the button write the same value into one flag. If both fire before the next
        // frame, closeManual1 still runs once.
        app.myClickManager->addEventListener(
            *sheet, rt::whileAlive(*this, [](GameScene& scene, const rt::PointerEvent&) {
                scene.game().soundMaster->playSE("SE_TAP");
                scene.buttonFlg = MANUAL_CLOSE;
            }));
        if (auto* close = sheet->childByName("_closeBtn"))
            app.buttonManager->addEventListenerDownUp(*close, pressSets(MANUAL_CLOSE), PRESS_SCALE);
    }
    // This close button lies two levels down, in _dialogMC inside the sheet. Each level is
    // checked, so a layout without one of them just gets no listener.
    auto gosei = goseiManualMC.lock();
    rt::Node* dialog = gosei ? gosei->childByName("_dialogMC") : nullptr;
    if (rt::Node* close = dialog ? dialog->childByName("_closeBtn") : nullptr)
        app.buttonManager->addEventListenerDownUp(*close, pressSets(GOSEI_CLOSE), PRESS_SCALE);
}

// A press makes a round trip: SceneButtons reports a button number, the callback stores it in
// buttonFlg, and the next play_loop hands it back through popsLoop and, if the frame gets that
// far, buttonStep. Pressing twice between frames keeps the later number.
void GameScene::setUpButtons() {
    buttons = std::make_unique<SceneButtons>(
        *this,
        SceneButtons::Def{.game = GameRef(&game()),
                          .menuPop = menuPop,
                          .logHintPop = logHintPop,
                          .charSelectPop = charSelectPop,
                          .itemPop = itemPop,
                          .profilePop = profilePop,
                          .saHeight = static_cast<double>(saHeight)},
        rt::whileAlive(*this, [](GameScene& scene, int button) { scene.buttonFlg = button; }));
}

// selectNo is the key for every table read here, so it comes first. stageTag later forms the
// stage's class name and picks its StageRules, and a stageUseItem above 0 makes the header appear
// when the puzzle opens.
void GameScene::readStageData() {
    GameContext& app = game();
    Tables& tables = *app._tables;
    selectNo = app.pro->getStageSelectNo();
    stageName = tables.getStageName(selectNo);
    stageTag = tables.getStageTag(selectNo);
    stageSeNo = tables.getStageSENum(selectNo);
    useDogaFlg = tables.getStageDogaNum(selectNo);
    stageEndBgmNo = tables.getStageEndBgmNo(selectNo);
    stageUseItem = tables.getStageUseItem(selectNo);
}

// The class is looked up by a name built from the data, so only "STAGE_" + [A-Z0-9_]+ can match.
bool GameScene::createStage() {
    GameContext& app = game();
    // A tag "A1" asks the registry for "STAGE_A1". The cast gives null if the object made is not a
    // STAGE_BASE, which then counts as no stage.
    auto stage = std::dynamic_pointer_cast<STAGE_BASE>(
        app.registry().createBuilt("STAGE_" + stageTag, app.library(), app.registryContext()));
    auto area = gameAreaMC.lock();
    // Three gaps lead out here: no usable stage class, no _gameAreaMC to hold the stage, or no
    // player because the dialogue window or the log was missing.
    if (!stage || !area || !player) {
        warn("no stage class \"STAGE_" + stageTag + "\"; back to the selection");
        app.sceneController->toScene("SelectScene");
        return false;
    }
    stage->setName("STAGE_" + stageTag);
    stage->setPosition({0, 0});
    area->addChild(stage);
    // The handle must be set before the puzzle is built, and before setUpEnding, since both
    // receive a copy of its value or a view of it in their definitions.
    stageMC = stage->handle();
    puzzle = std::make_unique<PuzzleFrame>(static_cast<PuzzleFrame::Owner&>(*this),
                                           PuzzleFrame::Def{.game = GameRef(&game()),
                                                            .stageTag = stageTag,
                                                            .scene = handle(),
                                                            .header = headerMC,
                                                            .swipeItemMC = swipeItemMC,
                                                            .itemPop = itemPop,
                                                            .stageMC = stageMC,
                                                            .manual1MC = manual1MC,
                                                            .goseiManualMC = goseiManualMC});
    stage->_start(checkAfterFlg);
    // The step name is the scenario tag plus a digit, "3" for an after-play and "1" otherwise, the
    // same numbers that titleIntroEnded later passes to setScenario.
    stage->chengeStep(std::string(Tables::TAG_SCENARIO) + (checkAfterFlg ? "3" : "1"));
    if (checkAfterFlg) hideMenuBtn();
    return true;
}

// Needs the stageMC that createStage sets, so it runs after it. The video's result returns through
// the scene's dogaCallBack, which passes it on to this same object.
void GameScene::setUpEnding() {
    ending = std::make_unique<StageEnding>(
        static_cast<StageEnding::Owner&>(*this),
        StageEnding::Def{.game = GameRef(&game()),
                         .selectNo = selectNo,
                         .stageTag = stageTag,
                         .useDogaFlg = useDogaFlg,
                         .stageEndBgmNo = stageEndBgmNo,
                         .checkAfterFlg = checkAfterFlg,
                         .fps = game().fps,
                         .fadeMC = fadeMC,
                         .kaiwaWindowMC = kaiwaWindowMC,
                         .headerMC = headerMC,
                         .stageMC = stageMC,
                         .resultPop = resultPop,
                         .dogaPop = dogaPop,
                         .charSelectPop = charSelectPop,
                         .videoCallBack = rt::whileAlive(*this, &GameScene::dogaCallBack)});
}

// Frame step ---------------------------------------------------------------------------------------

void GameScene::play_loop() {
    if (!intro || !blackFade || !player || !buttons || !puzzle || !ending) return; // not started, or no stage
    puzzle->manualLoop();
    // Both flags are taken and cleared before any early return below. A tap made while the title
    // moves or a fade runs is therefore dropped with that frame instead of acting later.
    const int button = std::exchange(buttonFlg, NONE);
    const int mouse = std::exchange(mouseFlg, MOUSE_NONE);
    // From here each check can end the frame: the title's header, the ending's fade, the pop-ups,
    // the black fade, then the step itself. A later part never runs while an earlier one holds the
    // frame, so moving a check changes what can be pressed when.
    if (!intro->headerLoop()) return;
    if (ending->fading() && !ending->fadeLoop()) return;
    if (!buttons->popsLoop(button)) return;
    if (blackFade->fading()) {
        blackFade->kuroFadeLoop();
        return;
    }
    if (!stepLoop()) return;
    buttonStep(button);
    // stageStat is read again after the step and the button have run, so a change made by either
    // already counts here. Pointer input reaches the puzzle in this step alone.
    if (stageStat == STEP_NAZOTOKI && !puzzle->pointerStep(mouse, mousePoint, mouseOldPoint)) return;
    game().pro->_loop();
}

// The result tells play_loop whether to go on. False ends the frame before the buttons, the
// pointer step and pro->_loop, as during the title's header and the result.
bool GameScene::stepLoop() {
    auto stage = stageMC.as<STAGE_BASE>();
    switch (stageStat) {
    case STEP_END:
        ending->resultLoop();
        return false;
    case STEP_HEADER:
        if (intro->headerMoving()) intro->headerMoveLoop();
        return false;
    case STEP_TALK:
        player->textLoop();
        talkFollowUp();
        puzzle->talkLoop();
        return true;
    case STEP_SCENARIO_1:
        player->textLoop();
        figureFollowUps();
        return true;
    case STEP_NAZOTOKI:
        return puzzle->nazotokiLoop();
    case STEP_SCENARIO_2:
    case STEP_SCENARIO_3:
        player->textLoop();
        // Stages whose rules ask for it keep stepping through the closing dialogue. The others
        // move here just while an exit or entrance is running.
        if (stage && StageRules::of(stageTag).stepsInClosingDialogue) stage->play_loop();
        figureFollowUps();
        return true;
    default:
        return false;
    }
}

// A guest's exit or a character's entrance started by a line runs to its end in every dialogue
// step, so no line waits for ever for a fade that nobody steps.
void GameScene::figureFollowUps() {
    // For both flags, 1 means running and steps the stage, and 2 means finished and is reset. If a
    // step turns a flag from 1 to 2, the reset waits for the next call, because the else branch is
    // not reached; the 2 can thus be seen in between.
    auto stage = stageMC.as<STAGE_BASE>();
    if (!stage) return;
    if (stage->getKyakuExitFlg() == 1)
        stage->play_loop();
    else if (stage->getKyakuExitFlg() == 2)
        stage->reetKyakuExitFlg();
    if (stage->getCharEnterFlg() == 1)
        stage->play_loop();
    else if (stage->getCharEnterFlg() == 2)
        stage->resetCharEnterFlg();
}

// The talk step adds one thing to the figures' fades: when the player reports its exit delay as
// done, the talk is closed from here. The scenario steps call figureFollowUps without this.
void GameScene::talkFollowUp() {
    figureFollowUps();
    if (player->exitDelayDone()) player->kaiwaEnd();
}

void GameScene::buttonStep(int button) {
    const bool inDialogue = stageStat == STEP_TALK || stageStat == STEP_SCENARIO_1 ||
                            stageStat == STEP_SCENARIO_2 || stageStat == STEP_SCENARIO_3;
    switch (button) {
    case KAIWA_BTN:
        // A tap on the window can arrive in the puzzle step too; outside the four dialogue steps
        // it is ignored, so the text does not advance.
        if (inDialogue) player->nextTalk();
        break;
    case MANUAL_CLOSE:
        puzzle->closeManual1();
        break;
    case GOSEI_CLOSE:
        puzzle->closeGoseiManual();
        break;
    default:
        // Numbers that the scene does not know itself, including NONE, go on to SceneButtons.
        buttons->buttonStep(button);
        break;
    }
}

// Steps and what the black fade covers
// ---------------------------------------------------------------------------

void GameScene::changeStageStat(int stat) {
    // Records the step before the player check, so the step changes even without a player. The log
    // gets a separator for scenarios 2 and 3, and for the puzzle while getNazotokiFlg() is 0:
    // entering from scenario 1 with 0 adds one, returning from a talk with 1 adds none.
    auto stage = stageMC.as<STAGE_BASE>();
    oldStageStat = stageStat;
    stageStat = stat;
    if (!player) return;
    if (stat == STEP_SCENARIO_3)
        player->pushLogSeparator(ScenarioPlayer::LOG_AFTER_SEPARATOR);
    else if (stat == STEP_SCENARIO_2 || (stat == STEP_NAZOTOKI && stage && stage->getNazotokiFlg() == 0))
        player->pushLogSeparator(ScenarioPlayer::LOG_SEPARATOR);
}

// The branch depends on the step at the moment of full black. STEP_TALK is the clear talk, which
// blockEnded leaves unchanged so that scenario 2 starts here; STEP_NAZOTOKI is the opening of the
// puzzle after scenario 1.
void GameScene::kuroFadeFull() {
    if (stageStat == STEP_TALK) {
        setScenario(2);
        player->setWindowEnabled(true);
        Tutility::setShown(itemPop, false);
        buttons->showHint(false);
        Tutility::setShown(headerMC, false);
    } else if (stageStat == STEP_NAZOTOKI) {
        buttons->showHint(true);
        if (stageUseItem > 0) Tutility::setShown(headerMC, true);
        popCallBackFunc("");
        // An openingGain of 0 means no item; any other value is the number of the item given as
        // the puzzle opens. It comes after popCallBackFunc, which sets the stage's step and hides
        // the window.
        if (const int gain = StageRules::of(stageTag).openingGain) puzzle->getItemMC(gain);
    }
}

bool GameScene::manual2Shown() const {
    return puzzle->manual2Shown();
}

// The title intro, the ending and the pop-ups ------------------------------------------------------

void GameScene::titleIntroEnded() {
    // The after-play text goes into the log before scenario 3 is started.
    if (checkAfterFlg) player->pushAfterPlayLogText();
    setScenario(checkAfterFlg ? 3 : 1);
}

void GameScene::hideMenuBtn() {
    buttons->hideMenuBtn();
}

void GameScene::dogaCallBack(const std::string& result) {
    // The ending is null before set-up has finished and after _delete, and a result that comes
    // then is ignored.
    if (ending) ending->dogaCallBack(result);
}

// The choice and the character's new state are stored before the profile opens, so they are in
// place if it reads them. They are stored even when no profile pop-up is found.
void GameScene::profileCallBackfunc(int charNo) {
    GameContext& app = game();
    app.pro->setSelectCharNo(charNo);
    app.pro->changeCharStat(charNo, Tables::STEP_CHAR_LOOK);
    if (auto profile = profilePop.as<ProfilePop_2>()) profile->popOpen(charNo);
    app.soundMaster->playSE("SE_TAP");
}

// Dialogue ----------------------------------------------------------------------------------------

STAGE_BASE* GameScene::stageClip() const {
    // The strong reference taken here ends with the statement, so the raw pointer does not keep
    // the stage alive. Use it at once, and expect null before createStage has set the handle.
    return stageMC.as<STAGE_BASE>().get();
}

// Starting a scenario also disables the item bar, so go through this method and not straight to
// the player. Both player and puzzle must exist by then.
void GameScene::setScenario(int no) {
    player->setScenario(no);
    puzzle->itemBar().setEnabled(false);
}

void GameScene::setTalk(const std::string& tag) {
    player->setTalk(tag);
}

void GameScene::dialogueItem(int no) {
    if (!puzzle->getItemMC(no, true)) popCallBackFunc(""); // no item view opens to send the stage back
}

void GameScene::kakudaiGimicStart() {
    puzzle->kakudaiGimicStart();
}

// Decides what follows a finished block of dialogue by the step it ran in. A block that ends
// during the puzzle changes no step and just releases its mark.
void GameScene::blockEnded() {
    switch (stageStat) {
    case STEP_TALK:
        // The tag built from TAG_CLEAR and "1" marks the talk after the puzzle is solved. It goes
        // to black with the step still STEP_TALK, which is what kuroFadeFull needs to start
        // scenario 2; other talks return to the puzzle.
        if (player->getPlayScenarioTag() == std::string(Tables::TAG_CLEAR) + "1") {
            puzzle->resetClear();
            blackFade->kuroFadeStart();
        } else {
            talkEnd();
        }
        return;
    case STEP_NAZOTOKI:
        puzzle->releaseKaiwaMark();
        return;
    case STEP_SCENARIO_1:
        // The step changes before the fade starts, because kuroFadeFull chooses its branch by
        // stageStat. Left at STEP_SCENARIO_1, it would match neither branch and the puzzle would
        // not be opened.
        changeStageStat(STEP_NAZOTOKI);
        blackFade->kuroFadeStart();
        return;
    case STEP_SCENARIO_2:
    case STEP_SCENARIO_3:
        ending->fadeStart();
        return;
    default:
        return;
    }
}

// The step is set first, so if one of the calls below starts something that changes it again, that
// newer step stays. The puzzle gets the ended talk's tag before the stage and the item view are
// told of the end.
void GameScene::talkEnd() {
    auto stage = stageMC.as<STAGE_BASE>();
    changeStageStat(STEP_NAZOTOKI);
    if (stage) stage->chengeStep("nazotoki");
    puzzle->talkEnded(player->getPlayScenarioTag());
    if (stage) stage->kaiwaEnd();
    if (auto pop = itemPop.as<ItemPop>()) pop->kaiwaEnd();
}

void GameScene::setTalkHitAlpha(double alpha) {
    player->setHitAlpha(alpha);
}

bool GameScene::menuOrLogOpen() const {
    return buttons->menuOrLogOpen();
}

// Makes a handler that does nothing but store its number for the next frame. The number is
// captured by value, since the handler is called long after this function has returned.
std::function<void(const rt::PointerEvent&)> GameScene::pressSets(int button) {
    return rt::whileAlive(*this,
                          [button](GameScene& scene, const rt::PointerEvent&) { scene.buttonFlg = button; });
}

// The tag is ignored, so callers pass "" freely. The stage may be missing, but the player must
// exist.
void GameScene::popCallBackFunc(const std::string& /*tag*/) {
    if (auto stage = stageMC.as<STAGE_BASE>()) stage->chengeStep("nazotoki");
    player->showWindow(false);
}

// Life cycle ---------------------------------------------------------------------------------------

void GameScene::_remove() {
    // Stops input, ads and music while the children and helpers stay in place; _delete takes those
    // apart.
    SceneClip::_remove();
    GameContext& app = game();
    app.myClickManager->removeEventListenerAll(*this);
    app.adManager->_adStopAll();
    app.soundMaster->stopFadeBGM(600);
}

void GameScene::_delete() {
    GameContext& app = game();
    Tutility::_stopAllMovieClips(*this);
    app.buttonManager->removeEventListenerAll(*this);
    app.myClickManager->removeEventListenerAll(*this);
    auto header = headerMC.lock();
    // The slots are reached through the puzzle's item bar, so this must run before puzzle.reset().
    // Slot numbers run from 1 to ITEM_MAX inclusive, and empty ones are skipped. With no puzzle,
    // after a failed createStage, the loop does not run.
    for (int n = 1; puzzle && n <= ItemBar::ITEM_MAX; ++n)
        if (ItemWakuMC* slot = puzzle->itemBar().slot(n)) {
            slot->_remove();
            if (header) header->removeChild(*slot);
        }
    // One loop can serve all seven because each is handled as a BasePop; a handle that gives none
    // is skipped. p keeps the pop-up alive through removeChild, so it is not destroyed in the
    // middle of its own removal.
    for (const rt::Handle* pop :
         {&dogaPop, &itemPop, &resultPop, &menuPop, &logHintPop, &charSelectPop, &profilePop})
        if (auto p = pop->as<BasePop>()) {
            p->_remove();
            removeChild(*p);
        }
    if (auto stage = stageMC.as<STAGE_BASE>()) {
        stage->_remove();
        if (auto area = gameAreaMC.lock()) area->removeChild(*stage);
    }
    if (auto swipe = swipeItemMC.as<SwipeItemMC>()) swipe->_remove();
    // The helpers go before removeChildren because they were given the scene and its children to
    // work on. Once they are null, play_loop returns at its first check if a frame still comes.
    intro.reset();
    blackFade.reset();
    player.reset();
    buttons.reset();
    puzzle.reset();
    ending.reset();
    removeChildren();
}

// Quiets ads and music as _remove does, with a longer value for the music fade, 1000 against 600.
// The code here leaves the scene's pointer listeners alone.
void GameScene::_taiki() {
    SceneClip::_taiki();
    game().adManager->_adStopAll();
    game().soundMaster->stopFadeBGM(1000);
}

// Helpers ------------------------------------------------------------------------------------------

void GameScene::warn(const std::string& what) {
    // The entry is kept in warningLog as well as printed. For a tag "A1", the text begins "stage
    // A1, ", so readStageData should have run before a warning is made.
    warningLog.push_back("stage " + stageTag + ", " + what);
    std::cerr << "game scene: " << warningLog.back() << '\n';
}
