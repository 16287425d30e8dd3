#pragma once
// What the shared stage-play code does differently for one stage: the game scene, its dialogue,
// title, ending and puzzle, the item clips, the play state and the item view (its taps on the item
// shown, combinations, live items and the number it gives the stage clip). One `Row` a stage, held
// by the stage's own definition (`StageDef::rules`, src/stage/STAGE_<TAG>.cpp). A stage without a row
// follows the defaults (`Row{}`).
//
// `of(tag)` answers from the registered definitions; shared code asks it and never compares a tag
// itself. Rows are fixed for the run, so a returned reference stays valid.
// (gosei combine, matsuri festival, uwagaki replace, dentatu reached.)
#include <string_view>
#include <vector>

class ItemViewAccess;
class KakudaiBaseMC;

class StageRules {
public:
    struct ItemScale {
        int item = 0;       // 0: none
        double scale = 1.0; // of the item's picture in the bar, the item view and the drag
    };

    struct Talk {
        int a = 0, b = 0; // the boy's talk "boku_talk_a_b"; a == 0: none
    };

    // What a tap on the item shown in the item view does, beyond "SE_TAP".
    enum class LiveTap {
        None,
        Plain,          // the live clip's tap
        SolutionAbove0, // the live clip's tap; above 0 reaches the solution
        HideGetMarker,  // the live clip's tap, then the got marker hides
    };
    struct ItemTap {
        int item;                    // shown
        int replaceBy = 0;           // replace the shown item by this one
        int gain = 0;                // and gain this one
        Talk talk = {};              //
        const char* sound = nullptr; // played after the replacement
        LiveTap live = LiveTap::None;
    };

    // Two items that combine when the dragged one is released over the item shown; one way only.
    struct Combination {
        int shown;
        int dragged;
        int gain = 0;      // use up the shown item and gain this one
        int replaceBy = 0; // or replace the shown item by this one and reach the solution
    };

    // A drop over the shown item that only starts a talk (and goes back to its slot).
    struct DropTalk {
        int shown;
        Talk talk;
    };

    // An item shown as a live clip in place of its picture.
    struct LiveItem {
        int item;
        const char* className;          // a `KakudaiBaseMC` class, built once
        bool takesDrops = false;        // drops go to the clip; filled, it solves the stage
        const char* fullName = nullptr; // the name shown once it is filled
    };

    // The number the item view gives the stage clip every puzzle frame, read from its zoom views.
    enum class Number {
        None,      // 0
        Value,     // the stage value of the last of `views` that is built
        Sum,       // the sum of the stage values of `views`; `solvedAt` reached solves the stage
        Live,      // the stage value of the live item clip
        Reached,   // the sum of `stageDentatuFlg` of `views`
        Lock,      // the lock flag (`gimicClearFlg`) of the first of `views`
        LeftValue, // the stage value of the view shown before, when it is one of `views`
    };
    struct StageNumber {
        Number of = Number::None;
        std::vector<int> views = {};
        int solvedAt = 0;
    };

    // A lock solved: its hubs open and the item view focuses the one the player sees it happen in.
    struct HandOver {
        int lock = 0; // 0: none
        std::vector<int> hubs = {};
        int focus = 0;
    };

    // What a zoom view's close request does beyond closing the view shown.
    enum class ViewClose {
        Back,       // the view goes back as its back button does
        DisarmBack, // the back button leads nowhere
        CloseAll,   // the item view closes, as its close button does
    };

    // A zoom number no view class makes (a stage's hotspot, or a view's request): what it is. The
    // item view shows item `item`, its picture and name, to be closed as any item; or the boy says
    // `remark` and the item view stays as it was.
    struct Area {
        int no;
        int item = 0;
        const char* remark = nullptr; // "boku_talk_4_1"
    };

    struct ItemView {
        std::vector<ItemTap> taps = {};
        std::vector<Combination> combinations = {};
        std::vector<DropTalk> dropTalks = {};
        std::vector<LiveItem> live = {};
        int zoomDropReplace = 0; // an item a zoom view accepts turns into this one; 0 none
        std::vector<Area> areas = {};
        StageNumber number = {};
        HandOver handOver = {};
        ViewClose viewClose = ViewClose::Back;
        int noCloseAfterTalk = 0; // the zoom view that closes the item view itself after a talk
        int restartView = 0;      // the zoom view that starts over when the take-back talk ends
        int insectCage = 0;       // the live item an item shown from a zoom view goes into
        // A stage's own code where no row says it: the number (and the views' hand-overs) in place
        // of `number` and `handOver`, and what a view learns before it is told `open`.
        int (*glue)(ItemViewAccess& pop) = nullptr;
        void (*onBuild)(ItemViewAccess& pop, int no, KakudaiBaseMC& view) = nullptr;
    };

    // An arrow of the relation map that a stage tells: it takes its second form (frame 2), or with
    // `show` it is made visible.
    struct Arrow {
        int no; // 1 to 28
        bool show = false;
    };
    struct Relations {
        std::vector<Arrow> cleared = {}; // once the stage is solved
        std::vector<Arrow> after = {};   // once it is solved and its after-story open
    };

    struct Row {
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
        // The two items whose gains show the combine tutorial sheet (at the second gain); a stage
        // with them ends the combine tutorial at its clear.
        std::vector<int> goseiTutorial = {};
        // The end of this talk takes the items of slots 2 to 5 back and restarts their zoom views.
        const char* takeBackTalk = nullptr;
        // One item drawn larger than its picture.
        ItemScale itemScale = {};
        // The dragged item is shown at this scale, not fitted to the drag size; 0 fitted.
        double dragScale = 0;
        ItemView itemView = {};
        Relations relations = {};
    };

    // The row of `stage`; the defaults when the stage has none.
    static const Row& of(std::string_view stage);
    // Called by the registration of a stage's definition; the row must live for the run.
    static void add(std::string_view stage, const Row& row);
};
