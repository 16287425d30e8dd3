// Stage 32, CAMERA: the photographer's old camera has a number lock on its back, and he has long
// forgotten the number. The camera's close-up (zoom view 1) leads to the lock (view 2) and to the
// pattern printed on its top (view 3); the four wheels set to what the pattern shows open the back
// and solve the stage. In the after-story the film inside shows the boy's grandmother as a girl.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef CAMERA = {
    .tag = "CAMERA",
    .file = __FILE__,
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {"nazotoki", {{"_char1TalkMC"}, {"_char1HitAreaMC"}, {"_kakudai1HitAreaMC"}, {"_subItem1MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}}}},
    .poses = {{{"_char1Scenario2MC", 2}},
              {{"_char1Scenario2MC", 1}},
              {{"_char1Scenario3MC", 2}},
              {{"_char2Scenario3MC", 2}},
              {{"_char2Scenario3MC", 1}},
              {{"_char1Scenario3MC", 1}}},
    .replayPose = 2,
    .enter = "_char2Scenario3MC",
    .rules = {.relations = {.after = {{9}}}},
};

} // namespace

void register_STAGE_CAMERA(rt::Registry& registry) {
    StageDriver::regist(registry, CAMERA);
}
