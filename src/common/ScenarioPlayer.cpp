#include "common/ScenarioPlayer.h"

#include "GameContext.h"
#include "common/GameStep.h"
#include "common/ScenarioLine.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "pop/LogHintPop.h"
#include "pop/StageRules.h"
#include "runtime/TextField.h"
#include "stage/STAGE_BASE.h"
#include "system/MyClickManager.h"

namespace {

constexpr double IN_VIEW_X = 320;
constexpr double OUT_OF_VIEW_X = 2000;
constexpr int STAGE_ITEM_MAX = 8; // items of one stage, numbered from 1
constexpr int STEP_TALK = GameStep::STEP_TALK;
constexpr int STEP_NAZOTOKI = GameStep::STEP_NAZOTOKI;

} // namespace

ScenarioPlayer::ScenarioPlayer(Owner& o, rt::Node& window, LogHintPop& log, Def d,
                               std::function<void()> onTap)
    : owner(o), logHintPop(log), def(std::move(d)), kaiwaWindowMC(window.handle()) {
    window.setX(OUT_OF_VIEW_X);
    window.setY(window.y() + def.saHeight);
    hitAreaMC = Tutility::childHandle(&window, "_hitAreaMC");
    kaiwaTxt = Tutility::childHandle(&window, "_kaiwaTxt");
    nextMC = Tutility::childHandle(&window, "_nextMC");
    nameTxt = Tutility::childHandle(window.childByName("_nameMC"), "_nameTxt");
    for (const char* part : {"_kaiwaTxt", "_nameMC", "_kaiwaDaisiMC"})
        Tutility::toEnabled(Tutility::childHandle(&window, part), false);
    if (auto hit = hitAreaMC.lock()) {
        hit->setAlpha(0);
        GameContext::getInstance()->myClickManager->addEventListener(
            *hit, [onTap = std::move(onTap)](const rt::PointerEvent&) { onTap(); });
    }
    if (auto field = kaiwaTxt.as<rt::TextField>()) {
        textWrite = std::make_unique<TextWrite>(*field);
        textWrite->setWriteSpeed(1);
        textWrite->clearText();
    }
}

ScenarioPlayer::~ScenarioPlayer() = default;

// Starting blocks -----------------------------------------------------------------------------------

void ScenarioPlayer::setScenario(int no) {
    const int steps[] = {GameStep::STEP_SCENARIO_1, GameStep::STEP_SCENARIO_2, GameStep::STEP_SCENARIO_3};
    no = std::clamp(no, 1, 3);
    playScenarioTag = std::string(Tables::TAG_SCENARIO) + std::to_string(no);
    owner.changeStageStat(steps[no - 1]);
    showWindow(true);
    playBlock(playScenarioTag);
    if (STAGE_BASE* stage = owner.stageClip(); stage && !def.checkAfterFlg)
        stage->chengeStep(playScenarioTag);
}

void ScenarioPlayer::setTalk(const std::string& tag) {
    ngLogFlg = tag == playScenarioTag;
    playScenarioTag = tag;
    owner.changeStageStat(STEP_TALK);
    showWindow(true);
    playBlock(tag);
}

void ScenarioPlayer::playBlock(const std::string& tag) {
    scenarioDataArr = GameContext::getInstance()->_tables->getScenarioArr(def.selectNo, tag);
    scenarioIndex = 0;
    scenarioLength = static_cast<int>(scenarioDataArr.size());
    if (scenarioLength == 0) owner.warn("no rows in block \"" + tag + "\"");
    textAdd();
}

// Playing rows --------------------------------------------------------------------------------------

// A block without rows ends as soon as it starts, so the story goes on rather than waiting for a tap.
void ScenarioPlayer::textAdd() {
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
    if (auto field = nameTxt.as<rt::TextField>()) field->setText(row.name);
    if (runCommand(row, speech.shown)) Tutility::setShown(nextMC, false);
}

bool ScenarioPlayer::runCommand(const Tables::ScenarioRow& row, const std::string& shown) {
    STAGE_BASE* stage = owner.stageClip();
    using Command = ScenarioLine::Command;
    switch (ScenarioLine::commandOf(row.tag)) {
    case Command::KyakuExit:
        if (stage) stage->kyakuExit();
        if (row.speech == kaiwaEndStr) {
            if (owner.getStageStat() == STEP_TALK) exitDelayFlg = 1;
            textWrite->clearText();
            kaiwaEnd();
            return false;
        }
        hideForStart(def.fps);
        pushLogTxt(row.name, shown);
        return true;
    case Command::CharEnter:
        hideForStart(def.fps);
        if (stage) stage->charEnter();
        pushLogTxt(row.name, shown);
        return true;
    case Command::Item: {
        const std::string rest = ScenarioLine::without(row.tag, "item");
        const auto no = ScenarioLine::wholeNumber(rest);
        textWrite->clearText();
        if (!no || *no > STAGE_ITEM_MAX) {
            owner.warn("tag \"" + row.tag + "\": \"" + rest + "\" is no item number 1 to 8; no item given");
        } else {
            owner.changeStageStat(STEP_NAZOTOKI);
            owner.dialogueItem(*no);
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
        owner.changeStageStat(STEP_NAZOTOKI);
        if (stage) stage->stageChange();
        textWrite->clearText();
        kaiwaEnd();
        return false;
    case Command::KakudaiGimicStart:
        owner.kakudaiGimicStart();
        textWrite->clearText();
        kaiwaEnd();
        return false;
    default:
        textWriteStart();
        pushLogTxt(row.name, shown);
        return true;
    }
}

// The window waits hidden and untouchable until the figure's fade is done and `frames` have passed.
void ScenarioPlayer::hideForStart(int frames) {
    Tutility::toEnabled(kaiwaWindowMC, false);
    Tutility::setShown(kaiwaWindowMC, false);
    textStartDelayMax = frames;
}

// "delay" + "change" changes the stage's scene in some stages, a figure's pose in the others.
void ScenarioPlayer::delayStart(const std::string& tag) {
    std::string rest = tag;
    if (rest.find("change") != std::string::npos) {
        rest = ScenarioLine::without(rest, "change");
        if (StageRules::of(def.stageTag).delayChangeIsSceneChange) {
            if (STAGE_BASE* stage = owner.stageClip()) stage->stageChange();
        } else {
            charChangeAfterDelayFlg = 1;
        }
    }
    rest = ScenarioLine::without(rest, "delay");
    const auto frames = ScenarioLine::wholeNumber(rest);
    if (!frames)
        owner.warn("tag \"" + tag + "\": \"" + rest +
                   "\" is no whole number of frames above 0; waits 1 frame");
    textStartDelayMax = frames.value_or(1);
    Tutility::setShown(kaiwaWindowMC, false);
}

// A pending delayed start counts only while no guest is leaving; otherwise the typewriter runs.
void ScenarioPlayer::textLoop() {
    STAGE_BASE* stage = owner.stageClip();
    if (textStartDelayMax > 0 && stage && stage->getKyakuExitFlg() == 0) {
        if (++textStartDelayCnt < textStartDelayMax) return;
        if (charChangeAfterDelayFlg == 1) {
            stage->changeChar();
            charChangeAfterDelayFlg = 0;
        }
        Tutility::setShown(kaiwaWindowMC, true);
        Tutility::toEnabled(kaiwaWindowMC, true);
        textWriteStart();
        textStartDelayMax = 0;
        textStartDelayCnt = 0;
        return;
    }
    if (!textWrite) return;
    textWrite->writeLoop();
    Tutility::setShown(nextMC, !textWrite->isStart());
}

void ScenarioPlayer::textWriteStart() {
    if (textWrite) textWrite->writeStart();
}

void ScenarioPlayer::nextTalk() {
    if (textStartDelayMax > 0 || !textWrite) return;
    if (textWrite->isStart()) {
        textWrite->textAllWrite();
        return;
    }
    GameContext::getInstance()->soundMaster->playSE("SE_TAP");
    if (++scenarioIndex < scenarioLength)
        textAdd();
    else
        kaiwaEnd();
}

void ScenarioPlayer::kaiwaEnd() {
    showWindow(false);
    ngLogFlg = false;
    if (owner.getStageStat() == STEP_TALK && exitDelayFlg == 1) return;
    owner.blockEnded();
}

bool ScenarioPlayer::exitDelayDone() {
    STAGE_BASE* stage = owner.stageClip();
    if (exitDelayFlg != 1 || !stage || stage->getKyakuExitFlg() != 0) return false;
    exitDelayFlg = 0;
    return true;
}

// The window --------------------------------------------------------------------------------------

void ScenarioPlayer::showWindow(bool visible) {
    if (auto window = kaiwaWindowMC.lock()) window->setX(visible ? IN_VIEW_X : OUT_OF_VIEW_X);
}

void ScenarioPlayer::setWindowEnabled(bool enabled) {
    Tutility::toEnabled(kaiwaWindowMC, enabled);
}

void ScenarioPlayer::setHitAlpha(double alpha) {
    if (auto hit = hitAreaMC.lock()) hit->setAlpha(alpha);
}

// The log ----------------------------------------------------------------------------------------------

void ScenarioPlayer::pushLogTxt(const std::string& speaker, const std::string& speech) {
    if (ngLogFlg) return;
    logHintPop.pushLogTxt("\n[" + speaker + "]" + "\n" + speech + "\n");
}

void ScenarioPlayer::pushLogSeparator(const char* separator) {
    logHintPop.pushLogTxt(std::string("\n") + separator + "\n");
}

// The main story as it would have been played once, for the log of an after-story replay.
void ScenarioPlayer::pushAfterPlayLogText() {
    Tables& tables = *GameContext::getInstance()->_tables;
    const auto logBlock = [&](const std::string& tag) {
        for (const auto& row : tables.getScenarioArr(def.selectNo, tag))
            pushLogTxt(row.name, ScenarioLine::speechOf(row.speech).shown);
    };
    logBlock(std::string(Tables::TAG_SCENARIO) + "1");
    pushLogSeparator(LOG_SEPARATOR);
    logBlock(std::string(Tables::TAG_TALK) + "1_1");
    logBlock(std::string(Tables::TAG_CLEAR) + "1");
    pushLogSeparator(LOG_SEPARATOR);
    logBlock(std::string(Tables::TAG_SCENARIO) + "2");
}
