// Stage 9, PAZURU: Yuuki's jigsaw of the summer festival lacks five pieces. Four lie in the paper box
// (zoom view 2, under its lid), Yuuki's first talk hands over the fifth; one of the four lies upside
// down and fits only once it is turned over in the item view. The jigsaw (zoom view 1) takes them
// and solves the stage. The sliding door opens and shuts.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef PAZURU = {
    .tag = "PAZURU",
    .file = __FILE__,
    .children = {{"_hikidoMC"}, {"_pazuruMC"}},
    .flags = {"pieceGetFlg"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_pazuruMC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_stage1HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"},
                {"_kakudai3HitAreaMC"},
                {"_pazuruMC"}}},
              {"scenario_2", {{"_bokuScenario1MC"}, {"_char1Scenario2MC"}, {"_pazuruMC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}}}},
    .talks = {{1, "talk_1_2", {"pieceGetFlg", 0}, "pieceGetFlg"}, {1, "talk_1_3"}},
    .taps = {{.area = "_stage1HitAreaMC", .sound = "SE_SURAIDO", .toggle = "_hikidoMC"}},
    .poses = {{{"_char1Scenario2MC", 2}}, {{"_char1Scenario2MC", 1}}, {{"_char2Scenario3MC", 2}}},
    .replayPose = 2,
    .exit = "_char1Scenario3MC",
    .leaveFade = {"_bokuScenario1MC", "_pazuruMC"},
    // Zoom area 3 has no view: it shows the piece lying there.
    .rules = {.itemView = {.taps = {{.item = 4, .replaceBy = 6}}, .areas = {{.no = 3, .item = 3}}},
              .relations = {.after = {{1}}}},
};

} // namespace

void register_STAGE_PAZURU(rt::Registry& registry) {
    StageDriver::regist(registry, PAZURU);
}
