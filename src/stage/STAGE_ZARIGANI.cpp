// Stage 2, ZARIGANI: crayfish fishing with the grandfather, the stage that teaches combining. The
// branch lies by the river, the string comes with his first talk, the sweets from the pouch (zoom
// view 1); branch and string make the rod, rod and sweets the baited rod, which solves the stage in
// the item view. The rod dropped on the river's drawn shape only gives a remark.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef ZARIGANI = {
    .tag = "ZARIGANI",
    .file = __FILE__,
    .children = {{"_kawaHitAreaMC"}},
    .flags = {"itoGet"},
    .steps = {{"scenario_1",
               {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_subItem1MC"}, {"_stageItem1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_subItem1MC"},
                {"_char1HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_stageItem1MC"},
                {"_kawaHitAreaMC", 0}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_bokuScenario3MC"}}}},
    .talks = {{1, "talk_1_2", {"itoGet", 0}, "itoGet"}, {1, "talk_1_1"}},
    .drops = {{3, "_kawaHitAreaMC", HitBy::Shape, nullptr, "boku_talk_3_2"}},
    .poses = {{{"_char1Scenario2MC", 2}}, {{"_char1Scenario2MC", 3}, {"_bokuScenario2MC", 2}}},
    .rules = {.goseiTutorial = {1, 2},
              .itemView = {.taps = {{.item = 3, .talk = {3, 2}}},
                           .combinations = {{.shown = 1, .dragged = 2, .gain = 3},
                                            {.shown = 2, .dragged = 1, .gain = 3},
                                            {.shown = 3, .dragged = 4, .replaceBy = 5},
                                            {.shown = 4, .dragged = 3, .replaceBy = 5}}},
              .relations = {.cleared = {{11}}, .after = {{3}}}},
};

} // namespace

void register_STAGE_ZARIGANI(rt::Registry& registry) {
    StageDriver::regist(registry, ZARIGANI);
}
