#include "GameScene.h"

#include "ButtonManager.h"
#include "Main.h"
#include "common/ScenarioLine.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/ItemMC.h"
#include "mc/ItemWakuMC.h"
#include "mc/SwipeItemMC.h"
#include "pop/ItemPop.h"
#include "runtime/TextField.h"
#include "stage/STAGE_BASE.h"
#include "system/Ad.h"
#include "system/AdManager.h"
#include "system/MyClickManager.h"
#include "system/SceneController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace {

constexpr double IN_VIEW_X = 320;      // the dialogue window while a block plays
constexpr double OUT_OF_VIEW_X = 2000; // clips taken out of view
constexpr double TITLE_START_Y = 475;  // the title card's first place in the intro
constexpr double FADE_STEP = 0.05;     // opacity per frame: title, backdrop, black fade in
constexpr double LIFT_STEP = 0.1;      // opacity per frame: black fade out, second tutorial sheet
constexpr double PRESS_SCALE = 0.9;    // the scene's buttons
constexpr double TALK_HIT_ALPHA = 0.2; // the tap area during a talk started by the item view
constexpr double FOOTER_HEIGHT = 100;
constexpr int STAGE_ITEM_MAX = 8; // items of one stage, numbered from 1

const char* const SEPARATOR = "―――――――――――――――――――――";
const char* const AFTER_SEPARATOR = "―――――＊アフターストーリー＊―――――";

std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

void setText(const rt::Handle& field, const std::string& text) {
    if (auto f = field.as<rt::TextField>()) f->setText(text);
}

rt::Handle childHandle(const rt::Node* parent, const char* name) {
    rt::Node* child = parent ? parent->childByName(name) : nullptr;
    return child ? child->handle() : rt::Handle{};
}

void enable(const rt::Handle& mc, bool enabled) {
    if (auto n = mc.lock()) Tutility::toEnabled(*n, enabled);
}

void show(const rt::Handle& mc, bool visible) {
    if (auto n = mc.lock()) n->setVisible(visible);
}

// Opacity in steps of 0.05 or 0.1 lands exactly on 0 and 1, since nodes keep thousandths.
void addAlpha(const rt::Handle& mc, double step) {
    if (auto n = mc.lock()) n->setAlpha(std::clamp(n->alpha() + step, 0.0, 1.0));
}

} // namespace

GameScene::GameScene() : SceneClip("GameScene"), saHeight(-main().pro->getStdY()) {}

GameScene::~GameScene() = default;

// Set-up ------------------------------------------------------------------------------------------

void GameScene::_start() {
    Main& app = main();
    app._tables->loadScenarioData();
    checkAfterFlg = app.pro->getCheckAfterFlg();
    app.pro->setCheckAfterFlg(false);
    startLoop();
    takeLayout();
    setUpTitle();
    setUpWindow();
    show(manual1MC, false);
    show(goseiManualMC, false);
    setUpButtons();
    readStageData();
    if (!createStage()) return;
    writeTitleTexts();
    if (auto field = kaiwaTxt.as<rt::TextField>()) textWrite = std::make_unique<TextWrite>(*field);
    if (textWrite) {
        textWrite->setWriteSpeed(1);
        textWrite->clearText();
    }
    if (auto obi = obiMC.lock()) setChildIndex(*obi, numChildren() - 1);
}

void GameScene::takeLayout() {
    gameAreaMC = childHandle(this, "_gameAreaMC");
    titleMC = childHandle(this, "_titleMC");
    miniTitleMC = childHandle(this, "_miniTitleMC");
    headerFadeMC = childHandle(this, "_headerFadeMC");
    kaiwaWindowMC = childHandle(this, "_kaiwaWindowMC");
    fadeMC = childHandle(this, "_fadeMC");
    kuroFadeMC = childHandle(this, "_kuroFadeMC");
    manual1MC = childHandle(this, "_manual1MC");
    goseiManualMC = childHandle(this, "_goseiManualMC");
    obiMC = childHandle(this, "_obiMC");
    enable(obiMC, false);
    show(fadeMC, false);
    show(kuroFadeMC, false);
    show(headerFadeMC, false);
    headerMC = childHandle(this, "_headerMC");
    if (auto header = headerMC.lock()) {
        header->setY(header->y() - saHeight);
        header->setVisible(false);
        for (int n = 1; n <= ITEM_MAX; ++n)
            ITEM_ARR[n] = childHandle(header.get(), ("_item" + std::to_string(n) + "MC").c_str());
        manual2MC = childHandle(header.get(), "_manual2MC");
        show(manual2MC, false);
    }
    swipeItemMC = childHandle(this, "_swipeItemMC");
    if (auto swipe = swipeItemMC.as<SwipeItemMC>()) swipe->upItemMC();
    // The item view lies over the stage and the item bar, under the dialogue window.
    auto pop = ItemPop::create(main().library());
    itemPop = pop->handle();
    auto window = kaiwaWindowMC.lock();
    addChildAt(pop, window ? childIndex(*window) : numChildren());
}

void GameScene::setUpTitle() {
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
    if (auto backdrop = headerFadeMC.lock()) {
        backdrop->setPosition({0, 0});
        backdrop->setVisible(true);
    }
}

void GameScene::setUpWindow() {
    auto window = kaiwaWindowMC.lock();
    if (!window) return;
    window->setX(OUT_OF_VIEW_X);
    window->setY(window->y() + saHeight);
    hitAreaMC = childHandle(window.get(), "_hitAreaMC");
    kaiwaTxt = childHandle(window.get(), "_kaiwaTxt");
    nextMC = childHandle(window.get(), "_nextMC");
    auto name = window->childByName("_nameMC");
    nameTxt = childHandle(name, "_nameTxt");
    for (const char* part : {"_kaiwaTxt", "_nameMC", "_kaiwaDaisiMC"})
        enable(childHandle(window.get(), part), false);
    if (auto hit = hitAreaMC.lock()) {
        hit->setAlpha(0);
        main().myClickManager->addEventListener(*hit,
                                                [this](const rt::PointerEvent&) { buttonFlg = KAIWA_BTN; });
    }
}

void GameScene::setUpButtons() {
    const std::pair<rt::Handle*, const char*> buttons[] = {{&menuBtn, "_menuBtn"},
                                                           {&hintBtn, "_hintBtn"},
                                                           {&logBtn, "_logBtn"},
                                                           {&charSelectBtn, "_charSelectBtn"}};
    const int codes[] = {MENU_BTN, HINT_BTN, LOG_BTN, CHAR_BTN};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        *buttons[i].first = childHandle(this, buttons[i].second);
        auto btn = buttons[i].first->lock();
        if (!btn) continue;
        btn->setY(btn->y() - saHeight);
        main().buttonManager->addEventListenerDownUp(
            *btn, [this, code = codes[i]](const rt::PointerEvent&) { buttonFlg = code; }, PRESS_SCALE);
    }
    show(hintBtn, false);
    if (!main().pro->getTutorialFlg()) return;
    auto menu = menuBtn.lock(), chars = charSelectBtn.lock(), hint = hintBtn.lock(), log = logBtn.lock();
    if (menu) menu->setVisible(false);
    if (chars) chars->setVisible(false);
    if (hint && chars) hint->setY(chars->y());
    if (log && menu) log->setY(menu->y());
}

void GameScene::readStageData() {
    Main& app = main();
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
    Main& app = main();
    auto stage = std::dynamic_pointer_cast<STAGE_BASE>(
        app.registry().createBuilt("STAGE_" + stageTag, app.library(), std::any(&app)));
    auto area = gameAreaMC.lock();
    if (!stage || !area) {
        warn("no stage class \"STAGE_" + stageTag + "\"; back to the selection");
        app.sceneController->toScene("SelectScene");
        return false;
    }
    stage->setName("STAGE_" + stageTag);
    stage->setPosition({0, 0});
    area->addChild(stage);
    stageMC = stage->handle();
    stage->_start(checkAfterFlg);
    stage->chengeStep(std::string(Tables::TAG_SCENARIO) + (checkAfterFlg ? "3" : "1"));
    if (checkAfterFlg) {
        auto menu = menuBtn.lock(), log = logBtn.lock();
        if (menu && log) log->setY(menu->y());
        if (menu) menu->setVisible(false);
    }
    return true;
}

void GameScene::writeTitleTexts() {
    const std::string no = twoDigits(selectNo);
    if (auto title = titleMC.lock()) {
        setText(childHandle(title.get(), "_stageNoTxt"), no);
        setText(childHandle(title.get(), "_stageNameTxt"), stageName);
    }
    if (auto mini = miniTitleMC.lock())
        setText(childHandle(mini.get(), "_stageNameTxt"), "ステージ" + no + "\u3000" + stageName);
}

// Frame step ---------------------------------------------------------------------------------------

// Points 4 to 7 (closing fade, menu, log view, character browsing) join with the closing sequence.
void GameScene::play_loop() {
    const int button = std::exchange(buttonFlg, NONE);
    if (!headerLoop()) return;
    if (kuroFadeFlg > 0) {
        kuroFadeLoop();
        return;
    }
    if (!stepLoop()) return;
    const bool inDialogue = stageStat == STEP_TALK || stageStat == STEP_SCENARIO_1 ||
                            stageStat == STEP_SCENARIO_2 || stageStat == STEP_SCENARIO_3;
    if (button == KAIWA_BTN && inDialogue) nextTalk();
    main().pro->_loop();
}

bool GameScene::headerLoop() {
    Main& app = main();
    const int fps = app.fps;
    switch (headerStatFlg) {
    case 0:
        if (++headerStatDelayCnt < fps) return false;
        headerStatFlg = 1;
        headerStatDelayCnt = 0;
        return false;
    case 1:
        addAlpha(titleMC, FADE_STEP);
        if (++headerStatDelayCnt < fps) return false;
        headerStatFlg = 2;
        headerStatDelayCnt = 0;
        if (!checkAfterFlg) {
            app.soundMaster->stopSEAll();
            if (stageSeNo > 0) app.soundMaster->playSE("SE_STAGE_" + std::to_string(stageSeNo));
        }
        return false;
    case 2:
        if (++headerStatDelayCnt < fps * 3 / 2) return true;
        headerStatFlg = 3;
        headerStatDelayCnt = 0;
        headerMoveStart();
        app.soundMaster->stopBGM();
        if (checkAfterFlg) {
            app.soundMaster->playBGM("BGM_SOTO_" + std::to_string(stageEndBgmNo));
            return false;
        }
        app.soundMaster->playBGM(isStage({"HANABI", "YOYO"}) ? "BGM_MATSURI" : "BGM_SCENARIO");
        return true;
    default:
        return true;
    }
}

void GameScene::headerMoveStart() {
    auto title = titleMC.lock();
    headerStartY = title ? title->y() : headerStandardY;
    headerEndY = headerStandardY;
    headerMoveAll = headerMoveRest = std::abs(headerEndY - headerStartY);
    headerMoveFlg = true;
}

void GameScene::headerMoveLoop() {
    headerMoveRest *= headerMoveSpeed;
    auto title = titleMC.lock();
    if (title && headerMoveAll > 0)
        title->setY(headerStartY + (headerEndY - headerStartY) * (1 - headerMoveRest / headerMoveAll));
    addAlpha(titleMC, -FADE_STEP);
    addAlpha(headerFadeMC, -FADE_STEP);
    if (static_cast<int>(headerMoveRest) <= 0) headerEnd();
}

void GameScene::headerEnd() {
    headerMoveFlg = false;
    if (auto title = titleMC.lock()) {
        title->setY(headerEndY);
        title->setVisible(false);
        title->setAlpha(1);
    }
    if (auto backdrop = headerFadeMC.lock()) {
        backdrop->setVisible(false);
        backdrop->setX(OUT_OF_VIEW_X);
        backdrop->setAlpha(1);
    }
    if (checkAfterFlg) {
        pushAfterPlayLogText();
        setScenario(3);
        return;
    }
    setScenario(1);
    Main& app = main();
    if (app.ad_fotter) {
        const double stdY = app.pro->getStdY();
        app.ad_fotter->_start({(app.stageWidth - app.displayWidth) / 2.0,
                               stdY + app.displayHeight - FOOTER_HEIGHT,
                               static_cast<double>(app.displayWidth), FOOTER_HEIGHT});
    }
}

bool GameScene::stepLoop() {
    auto stage = stageMC.as<STAGE_BASE>();
    switch (stageStat) {
    case STEP_HEADER:
        if (headerMoveFlg) headerMoveLoop();
        return false;
    case STEP_TALK:
        textLoop();
        talkFollowUp();
        if (auto pop = itemPop.as<ItemPop>()) pop->play_loop();
        return true;
    case STEP_SCENARIO_1:
        textLoop();
        figureFollowUps();
        return true;
    case STEP_NAZOTOKI:
        return nazotokiLoop();
    case STEP_SCENARIO_2:
    case STEP_SCENARIO_3:
        textLoop();
        if (stage && isStage({"HIMITSU", "HOTARU", "HANABI", "TAKARA"})) stage->play_loop();
        figureFollowUps();
        return true;
    default:
        return false;
    }
}

// A guest's exit or a character's entrance started by a line runs to its end in every dialogue
// step, so no line waits for ever for a fade that nobody steps.
void GameScene::figureFollowUps() {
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

void GameScene::talkFollowUp() {
    figureFollowUps();
    auto stage = stageMC.as<STAGE_BASE>();
    if (exitDelayFlg == 1 && stage && stage->getKyakuExitFlg() == 0) {
        exitDelayFlg = 0;
        kaiwaEnd();
    }
}

// Steps and the black fade ---------------------------------------------------------------------------

void GameScene::changeStageStat(int stat) {
    auto stage = stageMC.as<STAGE_BASE>();
    oldStageStat = stageStat;
    stageStat = stat;
    if (stat == STEP_SCENARIO_3)
        pushLogSeparator(AFTER_SEPARATOR);
    else if (stat == STEP_SCENARIO_2 || (stat == STEP_NAZOTOKI && stage && stage->getNazotokiFlg() == 0))
        pushLogSeparator(SEPARATOR);
}

void GameScene::kuroFadeStart() {
    if (auto sheet = kuroFadeMC.lock()) {
        sheet->setAlpha(0);
        sheet->setVisible(true);
    }
    kuroFadeFlg = 1;
}

void GameScene::kuroFadeLoop() {
    auto sheet = kuroFadeMC.lock();
    const int fps = main().fps;
    switch (kuroFadeFlg) {
    case 1:
        addAlpha(kuroFadeMC, FADE_STEP);
        if (manual2OpenFlg) addAlpha(manual2MC, -LIFT_STEP);
        if (sheet && sheet->alpha() < 1) return;
        kuroFadeFull();
        kuroFadeFlg = 2;
        kuroFadeCnt = 0;
        return;
    case 2:
        ++kuroFadeCnt;
        if (stageStat == STEP_NAZOTOKI && kuroFadeCnt >= fps * 3 / 2) {
            kuroFadeFlg = 3;
            setTalk(std::string(Tables::TAG_TALK) + "1_1");
        } else if (stageStat == STEP_SCENARIO_2 && kuroFadeCnt >= fps * 5 / 2) {
            kuroFadeFlg = 3;
        }
        return;
    default:
        addAlpha(kuroFadeMC, -LIFT_STEP);
        if (sheet && sheet->alpha() > 0) return;
        if (sheet) {
            sheet->setVisible(false);
            sheet->setAlpha(1);
        }
        kuroFadeFlg = 0;
    }
}

void GameScene::kuroFadeFull() {
    if (stageStat == STEP_TALK) {
        setScenario(2);
        enable(kaiwaWindowMC, true);
        show(itemPop, false);
        show(hintBtn, false);
        show(headerMC, false);
    } else if (stageStat == STEP_NAZOTOKI) {
        show(hintBtn, true);
        if (stageUseItem > 0) show(headerMC, true);
        popCallBackFunc("");
        if (isStage({"YOYO"})) getItemMC(1);
        if (isStage({"TAKARA"})) getItemMC(2);
    }
}

// Dialogue ----------------------------------------------------------------------------------------

void GameScene::setScenario(int no) {
    const int steps[] = {STEP_SCENARIO_1, STEP_SCENARIO_2, STEP_SCENARIO_3};
    playScenarioTag = std::string(Tables::TAG_SCENARIO) + std::to_string(no);
    changeStageStat(steps[std::clamp(no, 1, 3) - 1]);
    showWindow(true);
    playBlock(playScenarioTag);
    if (auto stage = stageMC.as<STAGE_BASE>(); stage && !checkAfterFlg) stage->chengeStep(playScenarioTag);
    for (int n = 1; n <= ITEM_MAX; ++n)
        enable(ITEM_ARR[n], false);
}

void GameScene::setTalk(const std::string& tag) {
    ngLogFlg = tag == playScenarioTag;
    playScenarioTag = tag;
    changeStageStat(STEP_TALK);
    showWindow(true);
    playBlock(tag);
}

void GameScene::playBlock(const std::string& tag) {
    scenarioDataArr = main()._tables->getScenarioArr(selectNo, tag);
    scenarioIndex = 0;
    scenarioLength = static_cast<int>(scenarioDataArr.size());
    if (scenarioLength == 0) warn("no rows in block \"" + tag + "\"");
    textAdd();
}

// A block without rows ends as soon as it starts, so the story goes on rather than waiting for a tap.
void GameScene::textAdd() {
    if (textWrite) textWrite->clearText();
    if (scenarioIndex >= scenarioLength || !textWrite) {
        kaiwaEnd();
        return;
    }
    const Tables::ScenarioRow row = scenarioDataArr[scenarioIndex];
    textStartDelayMax = 0;
    textStartDelayCnt = 0;
    const ScenarioLine::Speech speech = ScenarioLine::speechOf(row.speech);
    for (const std::string& span : speech.spans)
        textWrite->setColor(span, kyotyoColorStr);
    textWrite->addText(speech.shown);
    textWrite->clearColor();
    setText(nameTxt, row.name);
    if (runCommand(row, speech.shown)) show(nextMC, false);
}

bool GameScene::runCommand(const Tables::ScenarioRow& row, const std::string& shown) {
    auto stage = stageMC.as<STAGE_BASE>();
    auto pop = itemPop.as<ItemPop>();
    using Command = ScenarioLine::Command;
    switch (ScenarioLine::commandOf(row.tag)) {
    case Command::KyakuExit:
        if (row.speech == kaiwaEndStr) {
            if (stage) stage->kyakuExit();
            if (stageStat == STEP_TALK) exitDelayFlg = 1;
            textWrite->clearText();
            kaiwaEnd();
            return false;
        }
        enable(kaiwaWindowMC, false);
        show(kaiwaWindowMC, false);
        if (stage) stage->kyakuExit();
        pushLogTxt(row.name, shown);
        textStartDelayMax = main().fps;
        return true;
    case Command::CharEnter:
        enable(kaiwaWindowMC, false);
        show(kaiwaWindowMC, false);
        if (stage) stage->charEnter();
        pushLogTxt(row.name, shown);
        textStartDelayMax = main().fps;
        return true;
    case Command::Item: {
        const std::string rest = ScenarioLine::without(row.tag, "item");
        const auto no = ScenarioLine::wholeNumber(rest);
        textWrite->clearText();
        if (!no || *no > STAGE_ITEM_MAX) {
            warn("tag \"" + row.tag + "\": \"" + rest + "\" is no item number 1 to 8; no item given");
        } else {
            changeStageStat(STEP_NAZOTOKI);
            getItemMC(*no, true);
        }
        kaiwaEnd();
        return false;
    }
    case Command::Delay:
        delayStart(row.tag);
        pushLogTxt(row.name, shown);
        return true;
    case Command::Change:
        if (stage) stage->changeChar();
        textWriteStart();
        pushLogTxt(row.name, shown);
        return true;
    case Command::GimicStart:
        changeStageStat(STEP_NAZOTOKI);
        if (stage) stage->stageChange();
        textWrite->clearText();
        kaiwaEnd();
        return false;
    case Command::KakudaiGimicStart:
        if (pop) pop->kakudaiChange(kakudaiNo);
        textWrite->clearText();
        kaiwaEnd();
        return false;
    default:
        textWriteStart();
        pushLogTxt(row.name, shown);
        return true;
    }
}

// The six stages whose "delay" + "change" is a scene change rather than a pose change.
void GameScene::delayStart(const std::string& tag) {
    std::string rest = tag;
    if (rest.find("change") != std::string::npos) {
        rest = ScenarioLine::without(rest, "change");
        auto stage = stageMC.as<STAGE_BASE>();
        if (isStage({"HIMITSU", "HOTARU", "HANABI", "FRIEND", "YOYO", "TAKARA"})) {
            if (stage) stage->stageChange();
        } else {
            charChangeAfterDelayFlg = 1;
        }
    }
    rest = ScenarioLine::without(rest, "delay");
    const auto frames = ScenarioLine::wholeNumber(rest);
    if (!frames)
        warn("tag \"" + tag + "\": \"" + rest + "\" is no whole number of frames above 0; waits 1 frame");
    textStartDelayMax = frames.value_or(1);
    show(kaiwaWindowMC, false);
}

// A pending delayed start counts only while no guest is leaving; otherwise the typewriter runs.
void GameScene::textLoop() {
    auto stage = stageMC.as<STAGE_BASE>();
    if (textStartDelayMax > 0 && stage && stage->getKyakuExitFlg() == 0) {
        if (++textStartDelayCnt < textStartDelayMax) return;
        if (charChangeAfterDelayFlg == 1) {
            stage->changeChar();
            charChangeAfterDelayFlg = 0;
        }
        show(kaiwaWindowMC, true);
        enable(kaiwaWindowMC, true);
        textWriteStart();
        textStartDelayMax = 0;
        textStartDelayCnt = 0;
        return;
    }
    if (!textWrite) return;
    textWrite->writeLoop();
    show(nextMC, !textWrite->isStart());
}

void GameScene::textWriteStart() {
    if (textWrite) textWrite->writeStart();
}

void GameScene::nextTalk() {
    if (textStartDelayMax > 0 || !textWrite) return;
    if (textWrite->isStart()) {
        textWrite->textAllWrite();
        return;
    }
    main().soundMaster->playSE("SE_TAP");
    if (++scenarioIndex < scenarioLength)
        textAdd();
    else
        kaiwaEnd();
}

void GameScene::kaiwaEnd() {
    showWindow(false);
    ngLogFlg = false;
    switch (stageStat) {
    case STEP_TALK:
        if (exitDelayFlg == 1) return;
        if (playScenarioTag == std::string(Tables::TAG_CLEAR) + "1") {
            if (auto stage = stageMC.as<STAGE_BASE>()) stage->clearDentatuFlg = 0;
            if (auto pop = itemPop.as<ItemPop>()) pop->clearDentatuFlg = 0;
            kuroFadeStart();
        } else {
            talkEnd();
        }
        return;
    case STEP_NAZOTOKI:
        releaseKaiwaMark();
        return;
    case STEP_SCENARIO_1:
        changeStageStat(STEP_NAZOTOKI);
        kuroFadeStart();
        return;
    case STEP_SCENARIO_2:
    case STEP_SCENARIO_3:
        changeStageStat(STEP_END);
        return;
    default:
        return;
    }
}

void GameScene::talkEnd() {
    auto stage = stageMC.as<STAGE_BASE>();
    auto pop = itemPop.as<ItemPop>();
    changeStageStat(STEP_NAZOTOKI);
    if (stage) stage->chengeStep("nazotoki");
    releaseKaiwaMark();
    if (isStage({"KAIMONO"}) && playScenarioTag == std::string(Tables::TAG_TALK) + "1_2")
        for (int n = 2; n <= ITEM_MAX; ++n) {
            auto slot = ITEM_ARR[n].as<ItemWakuMC>();
            if (!slot || slot->getItemStat() == 0) continue;
            const int itemNo = slot->getItemNo();
            slot->useItemCallBack();
            if (pop) pop->iniKakudai(itemNo);
        }
    if (stage) stage->kaiwaEnd();
    if (pop) pop->kaiwaEnd();
}

void GameScene::releaseKaiwaMark() {
    auto pop = itemPop.as<ItemPop>();
    if (!pop || pop->getKaiwaFlg() == 0) return;
    pop->setKaiwaFlg(0);
    if (auto hit = hitAreaMC.lock()) hit->setAlpha(0);
    changeItemAlpha(1);
    pop->canTouch();
}

void GameScene::pushLogTxt(const std::string& speaker, const std::string& speech) {
    if (ngLogFlg) return;
    logTxt += "\n[" + speaker + "]" + "\n" + speech + "\n";
}

void GameScene::pushLogSeparator(const char* separator) {
    logTxt += std::string("\n") + separator + "\n";
}

// The main story as it would have been played once, for the log of an after-story replay.
void GameScene::pushAfterPlayLogText() {
    Tables& tables = *main()._tables;
    const auto logBlock = [&](const std::string& tag) {
        for (const auto& row : tables.getScenarioArr(selectNo, tag))
            pushLogTxt(row.name, ScenarioLine::speechOf(row.speech).shown);
    };
    logBlock(std::string(Tables::TAG_SCENARIO) + "1");
    pushLogSeparator(SEPARATOR);
    logBlock(std::string(Tables::TAG_TALK) + "1_1");
    logBlock(std::string(Tables::TAG_CLEAR) + "1");
    pushLogSeparator(SEPARATOR);
    logBlock(std::string(Tables::TAG_SCENARIO) + "2");
}

void GameScene::popCallBackFunc(const std::string& /*tag*/) {
    if (auto stage = stageMC.as<STAGE_BASE>()) stage->chengeStep("nazotoki");
    showWindow(false);
}

// Puzzle -------------------------------------------------------------------------------------------

// Talk requests first, so a talk asked for in this frame starts before the item view is stepped.
bool GameScene::nazotokiLoop() {
    auto stage = stageMC.as<STAGE_BASE>();
    auto pop = itemPop.as<ItemPop>();
    if (!stage || !pop) return false;
    stage->play_loop();
    if (!stage->changeStep1Tag.empty() || !stage->changeStep2Tag.empty()) {
        setTalk(!stage->changeStep1Tag.empty() ? stage->changeStep1Tag : stage->changeStep2Tag);
        stage->changeStep1Tag.clear();
        stage->changeStep2Tag.clear();
    }
    if (!stage->changeStepBokuTag.empty()) {
        setTalk(stage->changeStepBokuTag);
        stage->changeStepBokuTag.clear();
    }
    const bool animating = pop->play_loop();
    if (pop->popCloseFlg == 1) {
        Tutility::toEnabled(*stage, true);
        pop->popCloseFlg = 0;
    }
    if (pop->getStat() > 0) {
        if (pop->clearDentatuFlg > 0) {
            pop->clearDentatuFlg = 0;
            if (auto swipe = swipeItemMC.as<SwipeItemMC>()) swipe->useItemStart();
            clearStart();
        }
    } else {
        stageFlgCatch();
        if (stage->clearDentatuFlg > 0) {
            stage->clearDentatuFlg = 0;
            clearStart();
        }
    }
    stage->changeBehavior(pop->checkFlg());
    auto first = ITEM_ARR[1].as<ItemWakuMC>();
    if (main().pro->getTutorialFlg() && manual2OpenFlg == 0 && first && first->getItemStat() > 0 &&
        pop->getStat() == 0) {
        show(manual2MC, true);
        manual2OpenFlg = 1;
    }
    return !animating;
}

void GameScene::stageFlgCatch() {
    auto stage = stageMC.as<STAGE_BASE>();
    auto pop = itemPop.as<ItemPop>();
    if (const int no = stage->getItemFlg(); no > 0) {
        getItemMC(no);
        stage->changeVisible(no);
    }
    if (const int no = stage->getKakudaiFlg(); no > 0) {
        kakudaiNo = no;
        pop->popOpen(stageTag, no, "focus");
        stage->setKakudaiFlg(0);
    }
}

void GameScene::clearStart() {
    setTalk(std::string(Tables::TAG_CLEAR) + "1");
    main().pro->setStageClearFlg();
}

// The first empty slot takes the item; with the bar full the item is not given.
void GameScene::getItemMC(int no, bool withCallback) {
    for (int n = 1; n <= ITEM_MAX; ++n) {
        auto slot = ITEM_ARR[n].as<ItemWakuMC>();
        if (!slot || slot->getItemStat() > 0) continue;
        slot->itemSet(stageTag, no);
        if (auto pop = itemPop.as<ItemPop>()) {
            ItemPop::OpenCallback callback;
            if (withCallback) callback = [this](const std::string& tag) { popCallBackFunc(tag); };
            pop->popOpen(stageTag, no, "get", std::move(callback));
        }
        return;
    }
}

void GameScene::changeItemAlpha(double alpha) {
    for (int n = 1; n <= ITEM_MAX; ++n)
        if (auto slot = ITEM_ARR[n].as<ItemWakuMC>())
            if (auto item = slot->itemMC()) item->setAlpha(alpha);
}

// Life cycle ---------------------------------------------------------------------------------------

void GameScene::_remove() {
    SceneClip::_remove();
    Main& app = main();
    app.myClickManager->removeEventListenerAll(*this);
    app.adManager->_adStopAll();
    app.soundMaster->stopFadeBGM(600);
}

void GameScene::_delete() {
    Main& app = main();
    Tutility::_stopAllMovieClips(*this);
    app.buttonManager->removeEventListenerAll(*this);
    app.myClickManager->removeEventListenerAll(*this);
    auto header = headerMC.lock();
    for (int n = 1; n <= ITEM_MAX; ++n)
        if (auto slot = ITEM_ARR[n].as<ItemWakuMC>()) {
            slot->_remove();
            if (header) header->removeChild(*slot);
        }
    if (auto pop = itemPop.as<ItemPop>()) {
        pop->_remove();
        removeChild(*pop);
    }
    if (auto stage = stageMC.as<STAGE_BASE>()) {
        stage->_remove();
        if (auto area = gameAreaMC.lock()) area->removeChild(*stage);
    }
    if (auto swipe = swipeItemMC.as<SwipeItemMC>()) swipe->_remove();
    textWrite.reset();
    removeChildren();
}

void GameScene::_taiki() {
    SceneClip::_taiki();
    main().adManager->_adStopAll();
    main().soundMaster->stopFadeBGM(1000);
}

// Helpers ------------------------------------------------------------------------------------------

bool GameScene::isStage(std::initializer_list<const char*> tags) const {
    return std::any_of(tags.begin(), tags.end(), [this](const char* tag) { return stageTag == tag; });
}

void GameScene::showWindow(bool visible) {
    if (auto window = kaiwaWindowMC.lock()) window->setX(visible ? IN_VIEW_X : OUT_OF_VIEW_X);
}

void GameScene::warn(const std::string& what) {
    warningLog.push_back("stage " + stageTag + ", " + what);
    std::cerr << "game scene: " << warningLog.back() << '\n';
}
