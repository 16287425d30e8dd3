// Stage 27, SOAP: on a rainy afternoon Suzu wants to blow soap bubbles on the veranda. The string and
// the hanger lie in the room; the table (zoom view 2) has the gum syrup, the cupboard (zoom view 3)
// the detergent under its lid. Opened, bent and wound in the item view, they fill the basin (zoom view
// 1), whose bubbles solve the stage. The sliding door opens and shuts on every tap.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

constexpr const char* SUZU = "_char1HitAreaMC";

const StageDef SOAP = {
    .tag = "SOAP",
    .file = __FILE__,
    .children = {{"_hikidoMC"}, {"_rainMC"}},
    .flags = {"shiropGetFlg"},
    .steps = {{"scenario_1",
               {{"_bokuScenario1MC"},
                {"_char1Scenario1MC"},
                {"_stageItem1MC"},
                {"_stageItem6MC"},
                {"_subItem1MC"},
                {"_rainMC", 1, true}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_stage1HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"},
                {"_kakudai3HitAreaMC"},
                {"_stageItem1MC"},
                {"_stageItem6MC"},
                {"_subItem1MC"},
                {"_rainMC", 1, true}}},
              {"scenario_2",
               {{"_bokuScenario2MC"},
                {"_char1Scenario2MC"},
                {"_char2Scenario2MC"},
                {"_subItem2MC"},
                {"_rainMC", 1, true}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}}}},
    .talks = {{1, "talk_1_2"}},
    .taps = {{.area = "_stage1HitAreaMC", .sound = "SE_SURAIDO", .toggle = "_hikidoMC"}},
    // Suzu takes nothing: the string draws its own talk, anything else the other.
    .drops = {{1, SUZU, HitBy::Box, "talk_1_4"},
              {2, SUZU, HitBy::Box, "talk_1_3"},
              {3, SUZU, HitBy::Box, "talk_1_3"},
              {4, SUZU, HitBy::Box, "talk_1_3"},
              {5, SUZU, HitBy::Box, "talk_1_3"},
              {6, SUZU, HitBy::Box, "talk_1_3"},
              {7, SUZU, HitBy::Box, "talk_1_3"},
              {8, SUZU, HitBy::Box, "talk_1_3"}},
    .values = {{.value = 1, .once = "shiropGetFlg", .hide = {"_subItem1MC"}}},
    .poses = {{{"_char2Scenario2MC", 2}},
              {{"_char1Scenario2MC", 2}},
              {{"_char2Scenario2MC", 1}},
              {{"_char1Scenario3MC", 2}},
              {{"_char1Scenario3MC", 3}}},
    .replayPose = 3,
    .repeatLastPose = true,
    .rules = {.itemView = {.taps = {{.item = 2, .replaceBy = 3},
                                    {.item = 4, .replaceBy = 5},
                                    {.item = 6, .replaceBy = 7}},
                           .combinations = {{.shown = 7, .dragged = 1, .gain = 8},
                                            {.shown = 1, .dragged = 7, .gain = 8}},
                           .number = {.of = StageRules::Number::Value, .views = {2}}},
              .relations = {.cleared = {{2}, {4}}}},
};

} // namespace

void register_STAGE_SOAP(rt::Registry& registry) {
    StageDriver::regist(registry, SOAP);
}
