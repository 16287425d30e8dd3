/*
 * Answers which special rules a stage has by searching a small constant table for its tag. Rows
 * use designated initializers, which must follow the order of the fields in Row.
 */
#include "pop/StageRules.h"

#include <algorithm>
#include <iterator>

namespace {

// Designated initializers: a row states only where its stage differs.
const StageRules::Row ROWS[] = {
    {.stage = "HIMITSU", .stepsInClosingDialogue = true, .delayChangeIsSceneChange = true},
    {.stage = "HOTARU",
     .stepsInClosingDialogue = true,
     .stepsInAfterStoryFade = true,
     .delayChangeIsSceneChange = true},
    {.stage = "HANABI",
     .stepsInClosingDialogue = true,
     .delayChangeIsSceneChange = true,
     .scenarioBgm = "BGM_MATSURI"},
    {.stage = "TAKARA", .openingGain = 2, .stepsInClosingDialogue = true, .delayChangeIsSceneChange = true},
    {.stage = "YOYO", .openingGain = 1, .delayChangeIsSceneChange = true, .scenarioBgm = "BGM_MATSURI"},
    {.stage = "FRIEND", .delayChangeIsSceneChange = true, .itemScale = {.item = 7, .scale = 1.6}},
    {.stage = "ZARIGANI", .goseiTutorial = true},
    {.stage = "KAIMONO", .takeBackTalk = "talk_1_2"},
    {.stage = "TOKAI", .dragScale = 0.6},
};

// Returned for every tag without a row: its own tag is empty, so the result does not tell which
// stage was asked for.
const StageRules::Row DEFAULTS{};

} // namespace

// The tag must match exactly. "TOKAI" gives dragScale 0.6 with the default music; "tokai" gives
// the defaults.
const StageRules::Row& StageRules::of(std::string_view stage) {
    const auto it =
        std::find_if(std::begin(ROWS), std::end(ROWS), [&](const Row& r) { return r.stage == stage; });
    return it == std::end(ROWS) ? DEFAULTS : *it;
}
