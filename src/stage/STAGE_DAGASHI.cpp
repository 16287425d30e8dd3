// Stage 16, DAGASHI: the boy's friend from the city, Souta, is hungry in the sweet shop. Three sweets
// from the shelf (zoom view 1) and the jelly box behind it (view 2) fed to him make the shopkeeper
// bring out an ice; the ice, unwrapped and eaten bite by bite in the item view, solves the stage. The
// shop's dog barks at every tap.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

constexpr const char* FRIEND = "_char1HitAreaMC"; // Souta, who eats what he is given

// A sweet fed to Souta: the third one of the three is the last.
Drop feed(int item, bool last) {
    return {.item = item,
            .target = FRIEND,
            .talk = last ? "talk_1_3" : "talk_1_2",
            .useUp = true,
            .counts = "eatFlg",
            .when = last ? When{"eatFlg", 2} : When{}};
}

const StageDef DAGASHI = {
    .tag = "DAGASHI",
    .file = __FILE__,
    .flags = {"eatFlg", "iceGetFlg"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_char2Scenario2MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char2TalkMC"},
                {"_char2Scenario2MC"},
                {"_char1HitAreaMC"},
                {"_char2HitAreaMC"},
                {"_stage1HitAreaMC"},
                {"_kakudai1HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_char2Scenario2MC"}}},
              {"scenario_3",
               {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}, {"_bokuScenario3MC"}}}},
    // The ice is offered once, at the first tap on the shopkeeper after the third sweet.
    .talks = {{1, "talk_1_4", {"eatFlg", 3}},
              {1, "talk_1_1"},
              {2, "talk_2_1", {"iceGetFlg", 1}},
              {2, "talk_2_2", {"eatFlg", 3}, "iceGetFlg"},
              {2, "talk_2_1"}},
    .taps = {{.area = "_stage1HitAreaMC", .sound = "SE_DOG", .remark = "boku_talk_1_1"}},
    .drops = {feed(1, true),
              feed(1, false),
              feed(3, true),
              feed(3, false),
              feed(5, true),
              feed(5, false),
              {8, FRIEND, HitBy::Box, "talk_1_4"}}, // the ice is the boy's own: it goes back
    .poses = {{{"_char1Scenario2MC", 2}}, {{"_char1Scenario2MC", 1}}},
    .enter = "_char1Scenario3MC",
    .exit = "_char1Scenario3MC",
    .rules = {.itemView = {.taps = {{.item = 8, .live = StageRules::LiveTap::SolutionAbove0}},
                           .live = {{.item = 8, .className = "DAGASHI_ICE_KAKUDAI_MC"}}},
              .relations = {.cleared = {{10}}}},
};

} // namespace

void register_STAGE_DAGASHI(rt::Registry& registry) {
    StageDriver::regist(registry, DAGASHI);
}
