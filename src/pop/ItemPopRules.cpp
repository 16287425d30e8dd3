#include "pop/ItemPopRules.h"

#include "pop/StageRules.h"

#include <algorithm>
#include <iterator>

namespace {

using LiveTap = ItemPopRules::LiveTap;

const ItemPopRules::LiveItem LIVE_ITEMS[] = {
    {"HOSHI", 7, "HOSHI_BIN_KAKUDAI_MC"},   {"MUSHI", 1, "MUSHI_KAGO_KAKUDAI_MC"},
    {"TARO", 3, "TARO_RAMUNE_KAKUDAI_MC"},  {"DAGASHI", 8, "DAGASHI_ICE_KAKUDAI_MC"},
    {"SUMO", 1, "SUMO_SHINBUN_KAKUDAI_MC"},
};

const ItemPopRules::ItemTap ITEM_TAPS[] = {
    {.stage = "HOSHI", .item = 6, .talk = {6, 1}},
    {.stage = "ZARIGANI", .item = 3, .talk = {3, 2}},
    {.stage = "PAZURU", .item = 4, .replaceBy = 6},
    {.stage = "KAIMONO", .item = 1, .replaceBy = 2},
    {.stage = "KAIMONO", .item = 2, .replaceBy = 1},
    {.stage = "MUSHI", .item = 3, .replaceBy = 4, .sound = "SE_CAN_OPEN"},
    {.stage = "MUSHI", .item = 5, .replaceBy = 6},
    {.stage = "MUSHI", .item = 6, .replaceBy = 5},
    {.stage = "FRIEND", .item = 1, .replaceBy = 2},
    {.stage = "FRIEND", .item = 2, .replaceBy = 3, .gain = 4},
    {.stage = "FRIEND", .item = 4, .replaceBy = 5},
    {.stage = "FRIEND", .item = 5, .replaceBy = 6},
    {.stage = "FRIEND", .item = 6, .replaceBy = 5},
    {.stage = "TIME", .item = 2, .replaceBy = 3},
    {.stage = "TIME", .item = 3, .replaceBy = 2},
    {.stage = "TARO", .item = 3, .live = LiveTap::Plain},
    {.stage = "TARO", .item = 4, .talk = {1, 3}},
    {.stage = "SOAP", .item = 2, .replaceBy = 3},
    {.stage = "SOAP", .item = 4, .replaceBy = 5},
    {.stage = "SOAP", .item = 6, .replaceBy = 7},
    {.stage = "DAGASHI", .item = 8, .live = LiveTap::SolutionAbove0},
    {.stage = "BROOCH", .item = 3, .replaceBy = 4},
    {.stage = "KAKIGORI", .item = 2, .replaceBy = 3},
    {.stage = "KAKIGORI", .item = 4, .replaceBy = 5},
    {.stage = "KAIDAN", .item = 2, .replaceBy = 3},
    {.stage = "KAIDAN", .item = 4, .replaceBy = 5},
    {.stage = "SUMO", .item = 1, .live = LiveTap::HideGetMarker},
};

// KAKIGORI's two rows work one way only: there is no row with shown and dragged swapped.
const ItemPopRules::Combination COMBINATIONS[] = {
    {.stage = "ZARIGANI", .shown = 1, .dragged = 2, .gain = 3},
    {.stage = "ZARIGANI", .shown = 2, .dragged = 1, .gain = 3},
    {.stage = "ZARIGANI", .shown = 3, .dragged = 4, .replaceBy = 5},
    {.stage = "ZARIGANI", .shown = 4, .dragged = 3, .replaceBy = 5},
    {.stage = "SUIKA", .shown = 3, .dragged = 2, .gain = 1},
    {.stage = "SUIKA", .shown = 2, .dragged = 3, .gain = 1},
    {.stage = "HOTARU", .shown = 1, .dragged = 2, .gain = 3},
    {.stage = "HOTARU", .shown = 2, .dragged = 1, .gain = 3},
    {.stage = "HANABI", .shown = 2, .dragged = 3, .gain = 4},
    {.stage = "HANABI", .shown = 3, .dragged = 2, .gain = 4},
    {.stage = "TARO", .shown = 1, .dragged = 2, .gain = 6},
    {.stage = "TARO", .shown = 2, .dragged = 1, .gain = 6},
    {.stage = "TARO", .shown = 6, .dragged = 5, .gain = 7},
    {.stage = "TARO", .shown = 5, .dragged = 6, .gain = 7},
    {.stage = "SOAP", .shown = 7, .dragged = 1, .gain = 8},
    {.stage = "SOAP", .shown = 1, .dragged = 7, .gain = 8},
    {.stage = "KAKIGORI", .shown = 6, .dragged = 3, .gain = 7},
    {.stage = "KAKIGORI", .shown = 7, .dragged = 5, .gain = 8},
};

struct DropTalkRule {
    std::string_view stage;
    int shown;
    ItemPopRules::Talk talk;
};
const DropTalkRule DROP_TALKS[] = {{"HOSHI", 6, {6, 1}}};

struct KakudaiDropRule {
    std::string_view stage;
    int replaceBy;
};
const KakudaiDropRule KAKUDAI_DROPS[] = {{"TOMATO", 2}}; // the washed tomato

const std::string_view LIVE_DROP_STAGES[] = {"HOSHI"};

template <typename Table, typename Pred> auto* findIn(const Table& table, Pred pred) {
    const auto it = std::find_if(std::begin(table), std::end(table), pred);
    return it == std::end(table) ? nullptr : &*it;
}

} // namespace

// The opening's gain comes as the black lifts; the item view shows nothing for it.
bool ItemPopRules::silentGain(std::string_view stage, int item) {
    return item > 0 && StageRules::of(stage).openingGain == item;
}

const ItemPopRules::LiveItem* ItemPopRules::liveItem(std::string_view stage, int item) {
    return findIn(LIVE_ITEMS, [&](const LiveItem& r) { return r.stage == stage && r.item == item; });
}

const ItemPopRules::ItemTap* ItemPopRules::itemTap(std::string_view stage, int item) {
    return findIn(ITEM_TAPS, [&](const ItemTap& r) { return r.stage == stage && r.item == item; });
}

const ItemPopRules::Combination* ItemPopRules::combination(std::string_view stage, int shown, int dragged) {
    return findIn(COMBINATIONS, [&](const Combination& r) {
        return r.stage == stage && r.shown == shown && r.dragged == dragged;
    });
}

ItemPopRules::Talk ItemPopRules::dropTalk(std::string_view stage, int shown) {
    const auto* r =
        findIn(DROP_TALKS, [&](const DropTalkRule& d) { return d.stage == stage && d.shown == shown; });
    return r ? r->talk : Talk{};
}

int ItemPopRules::kakudaiDropReplace(std::string_view stage) {
    const auto* r = findIn(KAKUDAI_DROPS, [&](const KakudaiDropRule& d) { return d.stage == stage; });
    return r ? r->replaceBy : 0;
}

bool ItemPopRules::liveItemTakesDrops(std::string_view stage) {
    return findIn(LIVE_DROP_STAGES, [&](std::string_view s) { return s == stage; });
}
