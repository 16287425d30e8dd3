// Stage 37, KAIDAN: the shrine's priest is to tell ghost stories tonight, but the thong of his geta has
// broken, and the box with the spare one is nowhere to be seen. The boy's water bottle, opened and
// poured into the teacup on the veranda (zoom view 2), brings out the box; the map on the notice board
// (view 1), unfolded, shows the marks that open its eleven-button lock (views 3 and 4). The thong given
// to the priest solves the stage. The boy leaves while the priest talks, and comes back at night.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef KAIDAN = {
    .tag = "KAIDAN",
    .file = __FILE__,
    .children = {{"_stageItemMC", Slot::Item, 4}, {"_fadeMC"}},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_stageItemMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_bokuScenario3MC"}}}},
    .drops = {{.item = 1, .target = "_char1HitAreaMC", .useUp = true, .clear = true}},
    .poses = {{{"_char1Scenario2MC", 2}}, {{"_bokuScenario3MC", 2}}, {}, {}, {{"_bokuScenario3MC", 1}}},
    // The night comes under the cover with the music's fade, then the cicadas of the evening.
    .poseCues = {{.call = 3, .fadeMusic = 1000, .show = "_fadeMC"}, {.call = 4, .sound = "SE_HIGURASHI"}},
    .replayPose = 1,
    .enter = "_char2Scenario3MC",
    .exit = "_bokuScenario2MC", // the boy has left by the closing fade, which takes only the priest
    .leaveFade = {"_char1Scenario2MC"},
    .onlyLeaveFade = true,
    .rules = {.itemView = {.taps = {{.item = 2, .replaceBy = 3}, {.item = 4, .replaceBy = 5}},
                           .handOver = {.lock = 4, .hubs = {2, 3}, .focus = 3}}},
};

} // namespace

void register_STAGE_KAIDAN(rt::Registry& registry) {
    StageDriver::regist(registry, KAIDAN);
}
