#pragma once
// The stage rules of the shared stage-play code: what the game scene, its dialogue, title, ending
// and puzzle, the item clips and the play state do differently for one stage. One row a stage, keyed
// by stage tag; a stage without a row follows the defaults (`Row{}`). The item view's own rules
// (combinations, taps, live items) are `ItemPopRules`, beside this table.
//
// To give a stage a rule, add or extend its row in StageRules.cpp; shared code asks `of(tag)` and
// never compares a tag itself. Rows are fixed for the run, so a returned reference stays valid.
// (gosei combine, matsuri festival.)
#include <string_view>

class StageRules {
public:
    struct ItemScale {
        int item = 0;       // 0: none
        double scale = 1.0; // of the item's picture in the bar, the item view and the drag
    };

    struct Row {
        std::string_view stage; // the stage tag
        // The item the bar gets as the black of the opening lifts, without the item view's
        // presentation; 0 none.
        int openingGain = 0;
        // The stage clip's frame step runs in the closing dialogue and the after-story too.
        bool stepsInClosingDialogue = false;
        // ... and during the closing fade after the after-story.
        bool stepsInAfterStoryFade = false;
        // A "delay" + "change" line changes the stage's scene instead of a figure's pose.
        bool delayChangeIsSceneChange = false;
        // The music from the title's move on (outside an after-story replay).
        const char* scenarioBgm = "BGM_SCENARIO";
        // The combine tutorial sheet shows here, and the stage's clear ends the combine tutorial.
        bool goseiTutorial = false;
        // The end of this talk takes the items of slots 2 to 5 back and restarts their zoom views.
        const char* takeBackTalk = nullptr;
        // One item drawn larger than its picture.
        ItemScale itemScale = {};
        // The dragged item is shown at this scale, not fitted to the drag size; 0 fitted.
        double dragScale = 0;
    };

    // The row of `stage`; the defaults when the stage has none.
    static const Row& of(std::string_view stage);
};
