#pragma once
// The item view's questions to a stage's row (`StageRules::ItemView`) that are plain data: items
// given without a presentation, items shown as a live clip, what a tap on the item shown does,
// which two items combine into what, and what a drop does that only talks or that a zoom view
// accepts. A stage whose row says nothing of a kind has no rule of that kind. The rules that act on
// the zoom views are `ItemPopGlue`.
//
// Lookups return a pointer into the rows, valid for the whole run, or null when no rule applies.
#include "lib/StageRules.h"

#include <string_view>

class ItemPopRules {
public:
    using Talk = StageRules::Talk;
    using LiveTap = StageRules::LiveTap;
    using ItemTap = StageRules::ItemTap;
    using Combination = StageRules::Combination;
    using LiveItem = StageRules::LiveItem;

    static bool silentGain(std::string_view stage, int item);
    static const LiveItem* liveItem(std::string_view stage, int item);
    static const ItemTap* itemTap(std::string_view stage, int item);
    static const Combination* combination(std::string_view stage, int shown, int dragged);
    // A drop over the shown item that only starts a talk (and goes back to its slot).
    static Talk dropTalk(std::string_view stage, int shown);
    // The item a drop that a zoom view accepts turns the dragged item into; 0 none.
    static int kakudaiDropReplace(std::string_view stage);
    // What zoom number `no` is when no view class makes it; null: the stage says nothing of it.
    static const StageRules::Area* area(std::string_view stage, int no);
    // The live clip that takes drops itself (a bottle filled in the view); other live clips take none.
    static bool liveItemTakesDrops(std::string_view stage);
};
