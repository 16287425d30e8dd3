// Stage 1, TOMATO: the boy finds a dirty tomato (item 1), washes it in zoom view 1 and the clean
// tomato (item 2) solves the stage. The grandmother talks of the tomato until it is found, then of
// washing it; the tomato dropped on her or on the faucet starts an event talk and goes back.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef TOMATO = {
    .tag = "TOMATO",
    .file = __FILE__,
    .flags = {"found"},
    .steps = {{"scenario_1",
               {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_stageItem1MC"}, {"_subItem1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"}, {"_char1HitAreaMC"}, {"_stageItem1MC"}, {"_kakudai1HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}}},
    .talks = {{1, "talk_1_2", {"found"}}, {1, "talk_1_1"}},
    .taps = {{.area = "_stageItem1MC", .sets = "found", .alsoDefault = true}},
    // The grandmother is tested before the faucet.
    .drops = {{1, "_char1TalkMC", HitBy::Box, "talk_1_3"}, {1, "_kakudai1HitAreaMC", HitBy::Box, "talk_1_4"}},
    .rules = {.itemView = {.zoomDropReplace = 2}}, // the washed tomato
};

} // namespace

void register_STAGE_TOMATO(rt::Registry& registry) {
    StageDriver::regist(registry, TOMATO);
}
