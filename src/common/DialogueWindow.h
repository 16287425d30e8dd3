#pragma once
// The dialogue window of a scene that plays dialogue rows: its parts taken by instance name, the
// typewriter on its `_kaiwaTxt`, the block of rows being played and the row shown, a line's delayed
// start (the window hidden for some frames) and the tap that completes a line or shows the next row.
// What a row's tag means, what is logged and what a block's end leads to belong to the scene, through
// `Owner`: the game scene's dialogue (`ScenarioPlayer`) and the extra-story scene each play one.
//
// One line: the owner's `showRow` calls `writeLine`, then `startWriting` or `holdFor`; `textLoop`
// every frame of the dialogue; `nextTalk` on a tap. The window node must outlive the window; the tap
// binding lives on the tap area and goes with the scene's bindings. (kaiwa talk, kyotyo emphasis.)
#include "Tables.h"
#include "common/TextWrite.h"
#include "runtime/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameContext;

class DialogueWindow {
public:
    class Owner {
    public:
        virtual void showRow(const Tables::ScenarioRow& row) = 0; // the window is cleared before
        virtual void delayOver() = 0;  // a held line's frames have passed; the window comes back next
        virtual void blockEnded() = 0; // the tap after the last row, or a block with nothing to show

    protected:
        ~Owner() = default;
    };

    // Puts `window` out of view, moves it down by `saHeight`, makes its tap area transparent and binds
    // the area's click to `onTap`; only the tap area takes input.
    DialogueWindow(Owner& owner, GameContext& game, rt::Node& window, double saHeight,
                   std::function<void()> onTap);
    ~DialogueWindow();

    void play(std::vector<Tables::ScenarioRow> rows); // shows the first row
    int rowIndex() const { return scenarioIndex; }    // the row shown, from 0

    // Clears the pending delay, queues `shown` with each of `spans` in the emphasis colour, names the
    // speaker.
    void writeLine(const std::string& speaker, const std::string& shown,
                   const std::vector<std::string>& spans = {});
    void startWriting();
    void holdFor(int frames); // the window hidden; the line starts once `frames` have passed
    void clearText();
    void hideNext(); // the next-line marker

    // One frame: counts a pending delay while `countDelay`, otherwise lets the typewriter write.
    void textLoop(bool countDelay = true);
    void nextTalk(); // nothing while a line is held; completes a line being written, else the next row

    void showWindow(bool visible); // in view at x 320 or out of view
    void setEnabled(bool enabled);
    void setHitAlpha(double alpha); // the tap area's opacity

private:
    void textAdd(); // the row at `scenarioIndex`, or the block's end past the last one

    Owner& owner;
    GameContext& game;
    std::vector<Tables::ScenarioRow> scenarioDataArr;
    int scenarioIndex = 0;
    int scenarioLength = 0;
    int textStartDelayMax = 0; // frames before the shown line starts; 0 = none pending
    int textStartDelayCnt = 0;
    std::unique_ptr<TextWrite> textWrite;
    rt::Handle kaiwaWindowMC, hitAreaMC, nameTxt, nextMC;
};
