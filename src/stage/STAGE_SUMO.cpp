// Stage 34, SUMO: Tooru challenges the boy to paper sumo at the grandparents' house and never loses.
// The newspaper on the floor tells of the grandfather's paper-sumo title long ago; the book on the
// shelf (zoom view 1) shows how the board is tapped, and behind the hanging scroll (zoom area 2, a
// picture in the item view) the grandfather scribbled his winning order. Played on the board (zoom
// view 5), red, blue, red, red, blue wins the bout and solves the stage. The sliding door opens and
// shuts on a tap.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef SUMO = {
    .tag = "SUMO",
    .file = __FILE__,
    .children = {{"_hikidoMC"}},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_stageItem1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_stage1HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"},
                {"_kakudai5HitAreaMC"},
                {"_stageItem1MC"},
                {"_subItem2MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_subItem2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}}}},
    .talks = {{1, "talk_1_2"}},
    .taps = {{.area = "_stage1HitAreaMC", .sound = "SE_SURAIDO", .toggle = "_hikidoMC"}},
    .poses = {{{"_char2Scenario2MC", 2}},
              {{"_char1Scenario3MC", 2}},
              {{"_char2Scenario3MC", 2}},
              {{"_char2Scenario3MC", 3}}},
    .replayPose = 1,
    .enter = "_char2Scenario2MC",
    .leaveFade = {"_subItem2MC"},
    .rules = {.itemView = {.taps = {{.item = 1, .live = StageRules::LiveTap::HideGetMarker}},
                           .live = {{.item = 1, .className = "SUMO_SHINBUN_KAKUDAI_MC"}},
                           .areas = {{.no = 2, .item = 2}}}, // behind the hanging scroll
              .relations = {.cleared = {{18}, {25}}}},
};

} // namespace

void register_STAGE_SUMO(rt::Registry& registry) {
    StageDriver::regist(registry, SUMO);
}
