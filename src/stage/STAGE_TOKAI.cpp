// Stage 24, TOKAI: Ayame goes to stay with her aunt in the city tomorrow, and her father's farm
// truck takes her to the station with the crates for the market. Her first talk hands over her
// luggage; there is no room for it on the loaded truck bed (zoom view 1) until its crates and sacks
// are slid aside to free a place of two by four, and the luggage put there solves the stage.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef TOKAI = {
    .tag = "TOKAI",
    .file = __FILE__,
    .flags = {"nimotsuGetFlg"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {"nazotoki", {{"_char1TalkMC"}, {"_char1HitAreaMC"}, {"_kakudai1HitAreaMC"}, {"_subItem1MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}}}},
    .talks = {{1, "talk_1_2", {"nimotsuGetFlg", 0}, "nimotsuGetFlg"}, {1, "talk_1_1"}},
    .poses = {{{"_char1Scenario2MC", 2}},
              {{"_char1Scenario2MC", 1}},
              {{"_char1Scenario3MC", 2}},
              {{"_char1Scenario3MC", 3}}},
    .replayPose = 2,
    .rules = {.dragScale = 0.6},
};

} // namespace

void register_STAGE_TOKAI(rt::Registry& registry) {
    StageDriver::regist(registry, TOKAI);
}
