#pragma once
// The stage selection as a player sees it, for the tests that go through it: which page shows,
// where each stage's frame is, and choosing a stage by turning pages with the arrows and tapping its
// frame once the selection waits for input.
//
//     SelectionPlayer sel(h);
//     ASSERT_TRUE(sel.choose(5)); // turns to page 2, taps the first frame
#include "harness/Harness.h"

#include <string>

class SelectScene;

class SelectionPlayer {
public:
    explicit SelectionPlayer(Harness& harness) : h(harness) {}

    static std::string pagePath(int pageNo);   // "SelectScene/_page2"
    static std::string framePath(int stageNo); // "SelectScene/_page2/_wakuAnim1MC"
    static int pageOf(int stageNo) { return (stageNo - 1) / 4 + 1; }

    SelectScene* scene() const; // null while no selection runs
    bool idle() const;          // the selection waits for input (state 2, no page turning)
    bool waitIdle(int maxFrames = 240);
    bool turnTo(int pageNo);  // by the arrows; false if it never gets there
    bool choose(int stageNo); // turns to the stage's page and taps its frame

private:
    Harness& h;
};
