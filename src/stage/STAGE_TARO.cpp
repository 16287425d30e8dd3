// Stage 23, TARO: Taro has kicked the ball Daichi gave him up into the persimmon tree, and would
// rather not say so. A branch from under the tree and a piece of rubber tube from Daichi's bicycle
// (zoom view 2) make a slingshot; the ramune Daichi hands over gives its marble, and the loaded
// slingshot shot at the ball in the tree (zoom view 1) knocks it down. The ball handed to Taro solves
// the stage; the empty bottle goes back to Daichi.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;
using Number = StageRules::Number;
using LiveTap = StageRules::LiveTap;

// Everything but the ball, held out to Taro, gets his sulky answer and goes back to its slot.
Drop notTheBall(int item) {
    return {item, "_char1TalkMC", HitBy::Box, "talk_1_3"};
}

const StageDef TARO = {
    .tag = "TARO",
    .file = __FILE__,
    .flags = {"ramuneGetFlg", "ballGetFlg"},
    .steps = {{"scenario_1",
               {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_subItem1MC"}, {"_stageItem1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char2TalkMC"},
                {"_subItem1MC"},
                {"_char1HitAreaMC"},
                {"_char2HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"},
                {"_stageItem1MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char2Scenario3MC"}}}},
    .talks = {{1, "talk_1_1"}, {2, "talk_2_1", {"ramuneGetFlg", 0}, "ramuneGetFlg"}, {2, "talk_2_2"}},
    // Daichi is tried first: the empty bottle goes back to him, anything else held out to Taro.
    .drops = {{.item = 4, .target = "_char2TalkMC", .talk = "talk_2_3", .useUp = true},
              notTheBall(4),
              notTheBall(1),
              notTheBall(2),
              notTheBall(3),
              notTheBall(5),
              notTheBall(6),
              notTheBall(7),
              {.item = 8, .target = "_char1TalkMC", .useUp = true, .clear = true}},
    .values = {{1, "ballGetFlg", {"_subItem1MC"}}},
    .poses = {{{"_char1Scenario2MC", 2}},
              {{"_char2Scenario3MC", 2}},
              {{"_char2Scenario3MC", 3}, {"_char1Scenario3MC", 2}},
              {{"_char2Scenario3MC", 4}}},
    .replayPose = 1,
    .enter = "_char1Scenario3MC",
    .exit = "_char1Scenario2MC",
    .rules = {.itemView = {.taps = {{.item = 3, .live = LiveTap::Plain}, {.item = 4, .talk = {1, 3}}},
                           .combinations = {{.shown = 1, .dragged = 2, .gain = 6},
                                            {.shown = 2, .dragged = 1, .gain = 6},
                                            {.shown = 6, .dragged = 5, .gain = 7},
                                            {.shown = 5, .dragged = 6, .gain = 7}},
                           .live = {{.item = 3, .className = "TARO_RAMUNE_KAKUDAI_MC"}},
                           .number = {.of = Number::Value, .views = {1}}},
              .relations = {.cleared = {{2}, {4}}, .after = {{15}}}},
};

} // namespace

void register_STAGE_TARO(rt::Registry& registry) {
    StageDriver::regist(registry, TARO);
}
