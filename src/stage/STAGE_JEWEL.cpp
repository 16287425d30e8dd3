// Stage 28, JEWEL: Mayu has forgotten how her grandmother's jewel box opens. Its lock (zoom view 1)
// leads to its four stone buttons (zoom view 2); the bead necklace she strung to remember lies on the
// table in their order, and the box opened solves the stage. There is no item bar.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef JEWEL = {
    .tag = "JEWEL",
    .file = __FILE__,
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_subItem1MC"}}},
              {"nazotoki", {{"_char1TalkMC"}, {"_char1HitAreaMC"}, {"_kakudai1HitAreaMC"}, {"_subItem1MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}}}},
    .talks = {{1, "talk_1_1"}},
    .poses = {{{"_char1Scenario2MC", 2}}, {{"_char1Scenario2MC", 1}}},
};

} // namespace

void register_STAGE_JEWEL(rt::Registry& registry) {
    StageDriver::regist(registry, JEWEL);
}
