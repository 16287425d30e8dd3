// Stage 15, DENSHA: on a rainy afternoon the station master shows the boy the picture puzzle his son
// loved as a child, before he grew up to drive the express. Laid right (zoom view 1, twelve track
// pieces), the train runs on it and the stage is solved. The office's sliding door opens and shuts
// on a tap; the photo on the wall (zoom hotspot 2) has no view and shows as a picture.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef DENSHA = {
    .tag = "DENSHA",
    .file = __FILE__,
    .children = {{"_hikidoMC"}, {"_pazuruMC"}, {"_rainMC"}},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_rainMC", 1, true}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_stage1HitAreaMC"},
                {"_kakudai1HitAreaMC", 0},
                {"_kakudai2HitAreaMC"},
                {"_pazuruMC"},
                {"_rainMC", 1, true}}},
              {"scenario_2",
               {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_pazuruMC"}, {"_rainMC", 1, true}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}}}},
    .taps = {{.area = "_stage1HitAreaMC", .sound = "SE_SURAIDO", .toggle = "_hikidoMC"}},
    .poses = {{{"_char1Scenario2MC", 2}},
              {{"_char1Scenario2MC", 3}},
              {{"_char1Scenario3MC", 2}},
              {{"_char2Scenario3MC", 2}},
              {{"_char1Scenario3MC", 1}}},
    .replayPose = 2,
    .repeatLastPose = true,
    .leaveFade = {"_pazuruMC"},
    .rules = {.itemView = {.areas = {{.no = 2, .item = 2}}}, // the photo of the son
              .relations = {.after = {{5}}}},
};

} // namespace

void register_STAGE_DENSHA(rt::Registry& registry) {
    StageDriver::regist(registry, DENSHA);
}
