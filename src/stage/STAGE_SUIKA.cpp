// Stage 4, SUIKA: a watermelon to cool in the river. Haruka's first talk hands over the watermelon
// (item 2); the string (item 3) lies in a basket of the shed (zoom views 1 and 2); string and
// watermelon make the watermelon on a string (item 1), which, put into the calm pool of the river
// (zoom view 4), solves the stage. The river itself only gives the boy's remarks.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef SUIKA = {
    .tag = "SUIKA",
    .file = __FILE__,
    .children = {{"_kawaHitAreaMC", Slot::Stage, 1}},
    .flags = {"suikaGet"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_char2HitAreaMC", 0},
                {"_kakudai1HitAreaMC"},
                {"_kakudai4HitAreaMC"},
                {"_kawaHitAreaMC", 0}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_subItem1MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}}}},
    .talks = {{1, "talk_1_2", {"suikaGet", 0}, "suikaGet"}, {1, "talk_1_1"}},
    .taps = {{.area = "_kawaHitAreaMC", .when = {"suikaGet", 0}, .remark = "boku_talk_1_1"},
             {.area = "_kawaHitAreaMC", .remark = "boku_talk_1_2"}},
    .values = {{1, nullptr, {}, {"_subItem1MC"}}},
    .poses = {{{"_char1TalkMC", 2}},
              {{"_char1Scenario3MC", 2}},
              {{"_char2Scenario3MC", 2}},
              {{"_char1Scenario3MC", 1}}},
    .replayPose = 1,
    .rules = {.itemView = {.combinations = {{.shown = 3, .dragged = 2, .gain = 1},
                                            {.shown = 2, .dragged = 3, .gain = 1}},
                           .number = {.of = StageRules::Number::Value, .views = {4}}},
              .relations = {.cleared = {{18}}, .after = {{23}, {25}}}},
};

} // namespace

void register_STAGE_SUIKA(rt::Registry& registry) {
    StageDriver::regist(registry, SUIKA);
}
