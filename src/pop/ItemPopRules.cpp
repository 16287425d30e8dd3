/*
 * Answers each question by a search or a field read in the stage's row, changing nothing. Where
 * two entries of a list match, the first one wins, so the order within a row counts.
 */
#include "pop/ItemPopRules.h"

#include <algorithm>

namespace {

const StageRules::ItemView& rulesOf(std::string_view stage) {
    return StageRules::of(stage).itemView;
}

// The result points into `rows`, which has to outlive it; a temporary list would leave the pointer
// dangling.
template <typename Rows, typename Pred> auto* findIn(const Rows& rows, Pred pred) {
    const auto it = std::find_if(rows.begin(), rows.end(), pred);
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

// The opening's gain comes as the black lifts; the item view shows nothing for it.
bool ItemPopRules::silentGain(std::string_view stage, int item) {
    // Without the test for a positive number, item 0 would match a row whose `openingGain` is 0.
    return item > 0 && StageRules::of(stage).openingGain == item;
}

const ItemPopRules::LiveItem* ItemPopRules::liveItem(std::string_view stage, int item) {
    return findIn(rulesOf(stage).live, [&](const LiveItem& r) { return r.item == item; });
}

const ItemPopRules::ItemTap* ItemPopRules::itemTap(std::string_view stage, int item) {
    return findIn(rulesOf(stage).taps, [&](const ItemTap& r) { return r.item == item; });
}

// The pair is ordered: an entry for shown 2 and dragged 5 does not answer shown 5 and dragged 2.
const ItemPopRules::Combination* ItemPopRules::combination(std::string_view stage, int shown, int dragged) {
    return findIn(rulesOf(stage).combinations,
                  [&](const Combination& r) { return r.shown == shown && r.dragged == dragged; });
}

ItemPopRules::Talk ItemPopRules::dropTalk(std::string_view stage, int shown) {
    const auto* r =
        findIn(rulesOf(stage).dropTalks, [&](const StageRules::DropTalk& d) { return d.shown == shown; });
    return r ? r->talk : Talk{};
}

int ItemPopRules::kakudaiDropReplace(std::string_view stage) {
    return rulesOf(stage).zoomDropReplace;
}

const StageRules::Area* ItemPopRules::area(std::string_view stage, int no) {
    return findIn(rulesOf(stage).areas, [&](const StageRules::Area& a) { return a.no == no; });
}

bool ItemPopRules::liveItemTakesDrops(std::string_view stage) {
    // One matching entry is enough for the whole stage; which item is shown is not looked at here.
    return findIn(rulesOf(stage).live, [](const LiveItem& r) { return r.takesDrops; });
}
