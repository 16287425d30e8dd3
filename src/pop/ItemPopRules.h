#pragma once
// The item view's stage rules that are plain data, keyed by stage tag: items given without a
// presentation, items shown as a live clip, what a tap on the item shown does, which two items
// combine into what, and what a drop does that only talks or that a zoom view accepts. A stage not
// named in a table has no rule of that kind. The tables are fixed; the per-stage code (frame glue,
// hand-overs between zoom views) is `ItemPopGlue`.
//
// Lookups return a pointer into the tables, valid for the whole run, or null when no rule applies.
// (uwagaki replace, gosei combine.)
#include <string_view>

class ItemPopRules {
public:
    struct Talk {
        int a = 0, b = 0; // the boy's talk "boku_talk_a_b"; a == 0: none
    };

    // What a tap on the item shown does, beyond "SE_TAP".
    enum class LiveTap {
        None,
        Plain,          // the live clip's tap
        SolutionAbove0, // the live clip's tap; above 0 reaches the solution
        HideGetMarker,  // the live clip's tap, then the got marker hides
    };
    struct ItemTap {
        std::string_view stage;
        int item;                    // shown
        int replaceBy = 0;           // replace the shown item by this one
        int gain = 0;                // and gain this one
        Talk talk = {};              //
        const char* sound = nullptr; // played after the replacement
        LiveTap live = LiveTap::None;
    };

    // Two items that combine when the dragged one is released over the item shown.
    struct Combination {
        std::string_view stage;
        int shown;
        int dragged;
        int gain = 0;      // use up the shown item and gain this one
        int replaceBy = 0; // or replace the shown item by this one and reach the solution
    };

    struct LiveItem {
        std::string_view stage;
        int item;
        const char* className; // a `KakudaiBaseMC` class, built once
    };

    static bool silentGain(std::string_view stage, int item);
    static const LiveItem* liveItem(std::string_view stage, int item);
    static const ItemTap* itemTap(std::string_view stage, int item);
    static const Combination* combination(std::string_view stage, int shown, int dragged);
    // A drop over the shown item that only starts a talk (and goes back to its slot).
    static Talk dropTalk(std::string_view stage, int shown);
    // The item a drop that a zoom view accepts turns the dragged item into; 0 none.
    static int kakudaiDropReplace(std::string_view stage);
    // The live clip that takes drops itself (HOSHI's bottle); other live clips take none.
    static bool liveItemTakesDrops(std::string_view stage);
};
