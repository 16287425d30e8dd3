/*
 * Turns a block tag into table rows and hands them to the dialogue window, which calls back
 * `showRow` with a row; that writes the line and lets the row's tag decide what happens next. A
 * command either leaves the line in play, and it goes into the log, or ends the block through
 * `kaiwaEnd`. Two flags live across calls: `ngLogFlg` keeps a repeated talk out of the log until
 * its block ends, and `exitDelayFlg` holds back a talk's end until `exitDelayDone` reports it.
 */
#include "common/ScenarioPlayer.h"

#include "GameContext.h"
#include "common/GameStep.h"
#include "common/ScenarioLine.h"
#include "lib/StageRules.h"
#include "pop/LogHintPop.h"
#include "stage/STAGE_BASE.h"

#include <algorithm>

namespace {

constexpr int STAGE_ITEM_MAX = 8; // items of one stage, numbered from 1
constexpr int STEP_TALK = GameStep::STEP_TALK;
constexpr int STEP_NAZOTOKI = GameStep::STEP_NAZOTOKI;

} // namespace

// `dialogue` is built from `def`, not from the moved-out `d`; this works because `def` is declared
// before `dialogue`, and members are initialised in that order.
ScenarioPlayer::ScenarioPlayer(Owner& o, rt::Node& window, LogHintPop& log, Def d,
                               std::function<void()> onTap)
    : owner(o), logHintPop(log), def(std::move(d)),
      dialogue(*this, *def.game, window, def.saHeight, std::move(onTap)) {}

ScenarioPlayer::~ScenarioPlayer() = default;

// Starting blocks -----------------------------------------------------------------------------------

void ScenarioPlayer::setScenario(int no) {
    const int steps[] = {GameStep::STEP_SCENARIO_1, GameStep::STEP_SCENARIO_2, GameStep::STEP_SCENARIO_3};
    // Keeps `steps[no - 1]` inside the array: 0 plays block 1 and 5 plays block 3.
    no = std::clamp(no, 1, 3);
    playScenarioTag = std::string(Tables::TAG_SCENARIO) + std::to_string(no);
    owner.changeStageStat(steps[no - 1]);
    showWindow(true);
    playBlock(playScenarioTag);
    if (STAGE_BASE* stage = owner.stageClip(); stage && !def.checkAfterFlg)
        stage->chengeStep(playScenarioTag);
}

void ScenarioPlayer::setTalk(const std::string& tag) {
    // Compared before `playScenarioTag` is overwritten, or each talk would count as a repeat and
    // none would be logged.
    ngLogFlg = tag == playScenarioTag;
    playScenarioTag = tag;
    owner.changeStageStat(STEP_TALK);
    showWindow(true);
    playBlock(tag);
}

void ScenarioPlayer::playBlock(const std::string& tag) {
    // An unknown or empty block is only warned about; the empty list still goes to the window.
    auto rows = def.game->_tables->getScenarioArr(def.selectNo, tag);
    if (rows.empty()) owner.warn("no rows in block \"" + tag + "\"");
    dialogue.play(std::move(rows));
}

// Playing rows --------------------------------------------------------------------------------------

void ScenarioPlayer::showRow(const Tables::ScenarioRow& row) {
    // The speech "a$b$##c" is shown as "ab", a line break and "c", with "b" as its one span. The
    // log gets this same shown text.
    const ScenarioLine::Speech speech = ScenarioLine::speechOf(row.speech);
    dialogue.writeLine(row.name, speech.shown, speech.spans);
    if (runCommand(row, speech.shown)) dialogue.hideNext();
}

// The tag picks the one command that runs. True means that the line stays in the window and was
// passed to the log; false means that `kaiwaEnd` has already run, so the caller must not touch the
// window's next mark for this row.
bool ScenarioPlayer::runCommand(const Tables::ScenarioRow& row, const std::string& shown) {
    STAGE_BASE* stage = owner.stageClip();
    using Command = ScenarioLine::Command;
    switch (ScenarioLine::commandOf(row.tag)) {
    case Command::KyakuExit:
        if (stage) stage->kyakuExit();
        // Compared with the raw speech. In a talk the flag has to be set before `kaiwaEnd`, which
        // reads it and then leaves the owner uninformed; in other steps the block ends at once.
        if (row.speech == kaiwaEndStr) {
            if (owner.getStageStat() == STEP_TALK) exitDelayFlg = 1;
            dialogue.clearText();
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
        dialogue.clearText();
        // "item3" leaves "3" and gives item 3; "item" leaves nothing and "item9" is above the
        // limit, so both only warn. The block ends in either case.
        if (!no || *no > STAGE_ITEM_MAX) {
            owner.warn("tag \"" + row.tag + "\": \"" + rest + "\" is no item number 1 to 8; no item given");
        } else {
            // The step changes before `kaiwaEnd` runs, as that reads the step to decide whether
            // the end may be held back.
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
        dialogue.startWriting();
        pushLogTxt(row.name, shown);
        return true;
    case Command::GimicStart:
        owner.changeStageStat(STEP_NAZOTOKI);
        if (stage) stage->stageChange();
        dialogue.clearText();
        kaiwaEnd();
        return false;
    case Command::KakudaiGimicStart:
        owner.kakudaiGimicStart();
        dialogue.clearText();
        kaiwaEnd();
        return false;
    default:
        dialogue.startWriting();
        pushLogTxt(row.name, shown);
        return true;
    }
}

// The window waits hidden and untouchable until the figure's fade is done and `frames` have passed.
void ScenarioPlayer::hideForStart(int frames) {
    dialogue.setEnabled(false);
    dialogue.holdFor(frames);
}

// "delay" + "change" changes the stage's scene in some stages, a figure's pose in the others.
void ScenarioPlayer::delayStart(const std::string& tag) {
    // "delay24change" loses "change", then "delay", and the "24" left over holds the line for 24
    // frames. A bare "delay" leaves no number and waits 1 frame.
    std::string rest = tag;
    if (rest.find("change") != std::string::npos) {
        rest = ScenarioLine::without(rest, "change");
        if (StageRules::of(def.stageTag).delayChangeIsSceneChange) {
            // The scene changes at once, while the line is still held; the pose change below waits
            // for `delayOver`.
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
    dialogue.holdFor(frames.value_or(1));
}

// A pending delayed start counts only while no guest is leaving; otherwise the typewriter runs.
void ScenarioPlayer::textLoop() {
    STAGE_BASE* stage = owner.stageClip();
    // With no stage clip the argument is false, just as while a guest is leaving.
    dialogue.textLoop(stage && stage->getKyakuExitFlg() == 0);
}

void ScenarioPlayer::delayOver() {
    // Only a "delay" with "change" sets this flag, so the end of another wait changes no pose. It
    // is cleared even when there is no stage clip: the change is then dropped, not kept for later.
    if (charChangeAfterDelayFlg != 1) return;
    if (STAGE_BASE* stage = owner.stageClip()) stage->changeChar();
    charChangeAfterDelayFlg = 0;
}

void ScenarioPlayer::nextTalk() {
    dialogue.nextTalk();
}

void ScenarioPlayer::kaiwaEnd() {
    showWindow(false);
    // Reset here, once the block's lines are through, so that a repeat silences one block only.
    ngLogFlg = false;
    // The owner hears nothing yet; `exitDelayDone` has to be polled to learn when the talk is
    // really over.
    if (owner.getStageStat() == STEP_TALK && exitDelayFlg == 1) return;
    owner.blockEnded();
}

// True once per held talk: the flag is cleared on the way out, so the next call gives false.
// Without a stage clip the wait goes on.
bool ScenarioPlayer::exitDelayDone() {
    STAGE_BASE* stage = owner.stageClip();
    if (exitDelayFlg != 1 || !stage || stage->getKyakuExitFlg() != 0) return false;
    exitDelayFlg = 0;
    return true;
}

// The window --------------------------------------------------------------------------------------

void ScenarioPlayer::showWindow(bool visible) {
    dialogue.showWindow(visible);
}

void ScenarioPlayer::setWindowEnabled(bool enabled) {
    dialogue.setEnabled(enabled);
}

void ScenarioPlayer::setHitAlpha(double alpha) {
    dialogue.setHitAlpha(alpha);
}

// The log ----------------------------------------------------------------------------------------------

void ScenarioPlayer::pushLogTxt(const std::string& speaker, const std::string& speech) {
    if (ngLogFlg) return;
    logHintPop.pushLogTxt(ScenarioLine::logText(speaker, speech));
}

void ScenarioPlayer::pushLogSeparator(const char* separator) {
    // Goes straight to the log view, so `ngLogFlg` does not hold back a separator as it does a
    // line.
    logHintPop.pushLogTxt(std::string("\n") + separator + "\n");
}

// The main story as it would have been played once, for the log of an after-story replay.
void ScenarioPlayer::pushAfterPlayLogText() {
    Tables& tables = *def.game->_tables;
    // Reads the rows without playing them: no command runs and the window is not touched. The
    // lines still pass `ngLogFlg`, so this logs nothing but separators while a repeated talk is
    // playing.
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
