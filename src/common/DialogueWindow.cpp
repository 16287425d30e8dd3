/*
 * Plays a block of dialogue rows through one window, keeping the rows and the place in them while
 * the owner decides how each is presented. `textAdd` hands the current row to the owner;
 * `writeLine` loads its text, and `startWriting` sets the writer going, either directly or from
 * `textLoop` once a delay set by `holdFor` has run out. A tap reaches `nextTalk`, which completes
 * the line, moves to the next row or reports the end of the block.
 */
#include "common/DialogueWindow.h"

#include "GameContext.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "runtime/TextField.h"

#include <utility>

namespace {

constexpr double IN_VIEW_X = 320;
constexpr double OUT_OF_VIEW_X = 2000;
constexpr const char* KYOTYO_COLOR = "#A41C1C"; // emphasised words

} // namespace

DialogueWindow::DialogueWindow(Owner& o, GameContext& g, rt::Node& window, double saHeight,
                               std::function<void()> onTap)
    : owner(o), game(g), kaiwaWindowMC(window.handle()) {
    window.setX(OUT_OF_VIEW_X);
    window.setY(window.y() + saHeight);
    hitAreaMC = Tutility::childHandle(&window, "_hitAreaMC");
    nextMC = Tutility::childHandle(&window, "_nextMC");
    nameTxt = Tutility::childHandle(window.childByName("_nameMC"), "_nameTxt");
    for (const char* part : {"_kaiwaTxt", "_nameMC", "_kaiwaDaisiMC"})
        Tutility::toEnabled(Tutility::childHandle(&window, part), false);
    if (auto hit = hitAreaMC.lock()) {
        // Made clear rather than hidden, because this clip carries the tap listener.
        hit->setAlpha(0);
        game.myClickManager->addEventListener(
            *hit, [onTap = std::move(onTap)](const rt::PointerEvent&) { onTap(); });
    }
    if (auto* field = window.childAs<rt::TextField>("_kaiwaTxt")) {
        textWrite = std::make_unique<TextWrite>(*field);
        textWrite->setWriteSpeed(1);
        textWrite->clearText();
    }
}

DialogueWindow::~DialogueWindow() = default;

// Rows --------------------------------------------------------------------------------------------

void DialogueWindow::play(std::vector<Tables::ScenarioRow> rows) {
    scenarioDataArr = std::move(rows);
    scenarioIndex = 0;
    scenarioLength = static_cast<int>(scenarioDataArr.size());
    textAdd();
}

// A block without rows, or a window without its text field, ends at once, so the story goes on
// rather than waiting for a tap.
void DialogueWindow::textAdd() {
    clearText();
    if (scenarioIndex >= scenarioLength || !textWrite) {
        owner.blockEnded();
        return;
    }
    // A copy, not a reference: if the owner starts another block from `showRow`, `play` replaces
    // the array while the row is still in use.
    const Tables::ScenarioRow row = scenarioDataArr[scenarioIndex];
    owner.showRow(row);
}

void DialogueWindow::writeLine(const std::string& speaker, const std::string& shown,
                               const std::vector<std::string>& spans) {
    // Drops any delay left from the row before. For the same reason `holdFor` has to be called
    // after this method, or its delay is lost.
    textStartDelayMax = 0;
    textStartDelayCnt = 0;
    if (textWrite) {
        for (const std::string& span : spans)
            textWrite->setColor(span, KYOTYO_COLOR);
        textWrite->addText(shown);
        // The colours are set before the text is added and cleared after it, so they do not carry
        // over to the next line.
        textWrite->clearColor();
    }
    if (auto field = nameTxt.as<rt::TextField>()) field->setText(speaker);
}

void DialogueWindow::startWriting() {
    if (textWrite) textWrite->writeStart();
}

void DialogueWindow::holdFor(int frames) {
    textStartDelayMax = frames;
    Tutility::setShown(kaiwaWindowMC, false);
}

void DialogueWindow::clearText() {
    if (textWrite) textWrite->clearText();
}

void DialogueWindow::hideNext() {
    Tutility::setShown(nextMC, false);
}

// The frame and the tap ----------------------------------------------------------------------------

void DialogueWindow::textLoop(bool countDelay) {
    if (textStartDelayMax > 0 && countDelay) {
        // With `holdFor(3)` two counted frames return here and the third shows the window and
        // starts the text. Frames with `countDelay` false do not count.
        if (++textStartDelayCnt < textStartDelayMax) return;
        owner.delayOver();
        Tutility::setShown(kaiwaWindowMC, true);
        Tutility::toEnabled(kaiwaWindowMC, true);
        startWriting();
        textStartDelayMax = 0;
        textStartDelayCnt = 0;
        return;
    }
    if (!textWrite) return;
    textWrite->writeLoop();
    Tutility::setShown(nextMC, !textWrite->isStart());
}

void DialogueWindow::nextTalk() {
    // Taps are ignored while a delay is pending, so a row cannot be skipped before its window
    // appears.
    if (textStartDelayMax > 0 || !textWrite) return;
    // A tap during writing only completes the line; it takes another to move on, and only that one
    // plays the sound.
    if (textWrite->isStart()) {
        textWrite->textAllWrite();
        return;
    }
    game.soundMaster->playSE("SE_TAP");
    if (++scenarioIndex < scenarioLength)
        textAdd();
    else
        owner.blockEnded();
}

// The window --------------------------------------------------------------------------------------

void DialogueWindow::showWindow(bool visible) {
    // Moves the window sideways and leaves its visible flag alone. That flag belongs to the delay,
    // so a window brought into view during a delay stays hidden until `textLoop` shows it.
    if (auto window = kaiwaWindowMC.lock()) window->setX(visible ? IN_VIEW_X : OUT_OF_VIEW_X);
}

void DialogueWindow::setEnabled(bool enabled) {
    Tutility::toEnabled(kaiwaWindowMC, enabled);
}

void DialogueWindow::setHitAlpha(double alpha) {
    if (auto hit = hitAreaMC.lock()) hit->setAlpha(alpha);
}
