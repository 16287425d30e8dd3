// Stage 3, YUKATA: the grandmother's summer kimono lies in a locked chest. The folding stool set up
// in zoom view 3 makes the high shelf (zoom view 2, locked until then) reachable, where the key lies;
// the key in the chest's lock (zoom view 1) solves the stage. The sliding door opens and shuts.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef YUKATA = {
    .tag = "YUKATA",
    .file = __FILE__,
    .children = {{"_fumidaiCloseMC"}, {"_fumidaiOpenMC"}, {"_hikidoMC"}},
    .flags = {"fumidai", "kagiGet"},
    .steps = {{"scenario_1",
               {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_subItem1MC"}, {"_fumidaiCloseMC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_stage1HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"},
                {"_kakudai3HitAreaMC"},
                {"_kakudai4HitAreaMC"},
                {"_fumidaiCloseMC"},
                {"_subItem1MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_fumidaiOpenMC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_bokuScenario3MC"}}, "SE_SENKOHANABI"}},
    .talks = {{1, "talk_1_3", {"kagiGet"}}, {1, "talk_1_2"}},
    .taps = {{.area = "_stage1HitAreaMC", .sound = "SE_SURAIDO", .toggle = "_hikidoMC"},
             {.area = "_kakudai2HitAreaMC",
              .when = {"fumidai", 0},
              .sound = "SE_TAP",
              .remark = "boku_talk_2_1"}},
    .values = {{1,
                "fumidai",
                {"_fumidaiCloseMC", "_stage1HitAreaMC"},
                {"_fumidaiOpenMC"},
                "_kakudai3HitAreaMC",
                "_fumidaiOpenMC"},
               {2, "kagiGet", {"_subItem1MC"}}},
    .enter = "_char2Scenario2MC",
    // The calendar (zoom area 4) has no view: the boy reads it.
    .rules = {.itemView = {.areas = {{.no = 4, .remark = "boku_talk_4_1"}},
                           .number = {.of = StageRules::Number::Value, .views = {3, 2}}},
              .relations = {.cleared = {{6}}}},
};

} // namespace

void register_STAGE_YUKATA(rt::Registry& registry) {
    StageDriver::regist(registry, YUKATA);
}
