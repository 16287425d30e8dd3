// Stage 35, KAKIGORI: Hinata wants shaved ice with strawberry and milk, but the ice is locked in the
// cupboard. The syrup and the milk stand by the shaver (zoom view 4), which the stage's own pictures
// of them leave once taken; the cupboard (zoom view 1) opens by its padlock (view 2), the number
// being the pattern on its door (view 3), and gives the ice. Shaved in four turns, topped in the item
// view with the opened syrup and then the opened milk, the bowl handed to Hinata solves the stage.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef KAKIGORI = {
    .tag = "KAKIGORI",
    .file = __FILE__,
    .children = {{"_kakudai2HitAreaMC", Slot::Kakudai, 4}},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_subItem1MC"}, {"_subItem2MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"},
                {"_subItem1MC"},
                {"_subItem2MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}}}},
    .drops = {{6, "_char1HitAreaMC", HitBy::Box, "talk_1_2"},
              {7, "_char1HitAreaMC", HitBy::Box, nullptr, "boku_talk_2_1"},
              {.item = 8, .target = "_char1HitAreaMC", .useUp = true, .clear = true}},
    .values = {{2, nullptr, {"_subItem1MC"}}, {4, nullptr, {"_subItem2MC"}}},
    .poses = {{{"_char1Scenario2MC", 2}},
              {{"_char1Scenario2MC", 1}},
              {{"_char2Scenario3MC", 2}},
              {{"_char2Scenario3MC", 1}},
              {{"_char1Scenario3MC", 2}}},
    .replayPose = 2,
    // Its two combinations work one way only: there is no row with shown and dragged swapped.
    .rules = {.itemView = {.taps = {{.item = 2, .replaceBy = 3}, {.item = 4, .replaceBy = 5}},
                           .combinations = {{.shown = 6, .dragged = 3, .gain = 7},
                                            {.shown = 7, .dragged = 5, .gain = 8}},
                           .number = {.of = StageRules::Number::Value, .views = {4}},
                           .handOver = {.lock = 2, .hubs = {1}, .focus = 1}},
              .relations = {.cleared = {{6}}}},
};

} // namespace

void register_STAGE_KAKIGORI(rt::Registry& registry) {
    StageDriver::regist(registry, KAKIGORI);
}
