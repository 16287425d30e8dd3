// Stage 36, MUSHI: Riku, the boy who knows every insect of the shrine's grounds, lends the boy his
// cage and his picture book, and asks him to catch three insects. The five places to look (the old
// tree, the meadow, the vending machine, the bush and Riku's pencil case on the bench) wait until he
// has first talked to Riku. The coin in the pencil case buys a juice, whose sap on the tree brings the
// stag beetle; the butterflies are caught in the order of their spots, the ladybird by a tap. The cage
// shown to Riku with all three solves the stage; with fewer he asks for the rest.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

Tap locked(const char* hotspot) {
    return {.area = hotspot, .when = {"kagoGet", 0}, .sound = "SE_TAP", .remark = "boku_talk_2_1"};
}

const StageDef MUSHI = {
    .tag = "MUSHI",
    .file = __FILE__,
    .flags = {"kagoGet", "zukanGet", "caught"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_subItem1MC"},
                {"_char1HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"},
                {"_kakudai3HitAreaMC"},
                {"_kakudai4HitAreaMC"},
                {"_kakudai6HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}}}},
    .talks = {{1, "talk_1_2", {"kagoGet", 0}, "kagoGet"},
              {1, "talk_1_3", {"zukanGet", 0}, "zukanGet"},
              {1, "talk_1_1"}},
    .taps = {locked("_kakudai1HitAreaMC"), locked("_kakudai2HitAreaMC"), locked("_kakudai3HitAreaMC"),
             locked("_kakudai4HitAreaMC"), locked("_kakudai6HitAreaMC")},
    // The cage is held up to Riku's face: his talk clip is the target, not his touch area.
    .drops = {{.item = 1, .target = "_char1TalkMC", .talk = "talk_1_4", .when = {"caught", 1}},
              {.item = 1, .target = "_char1TalkMC", .talk = "talk_1_4", .when = {"caught", 2}},
              {.item = 1, .target = "_char1TalkMC", .useUp = true, .clear = true, .when = {"caught", 3}}},
    .valueFlag = "caught", // the insects in the cage, counted by the item view
    .poses = {{{"_char1Scenario3MC", 2}},
              {{"_char1Scenario3MC", 1}},
              {{"_char2Scenario3MC", 2}},
              {{"_char2Scenario3MC", 3}},
              {{"_char1Scenario3MC", 3}}},
    .rules = {.itemView = {.taps = {{.item = 3, .replaceBy = 4, .sound = "SE_CAN_OPEN"},
                                    {.item = 5, .replaceBy = 6},
                                    {.item = 6, .replaceBy = 5}},
                           .live = {{.item = 1, .className = "MUSHI_KAGO_KAKUDAI_MC"}},
                           .number = {.of = StageRules::Number::Reached, .views = {1, 2, 3, 4, 5, 6, 7, 8}},
                           .insectCage = 1},
              .relations = {.cleared = {{13}}, .after = {{26}}}},
};

} // namespace

void register_STAGE_MUSHI(rt::Registry& registry) {
    StageDriver::regist(registry, MUSHI);
}
