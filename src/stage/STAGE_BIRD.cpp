// Stage 19, BIRD: grandfather remembers the pair of mandarin ducks he photographed with grandmother
// long ago. His old camera box (zoom view 1) has its lid off at a tap, which sets the box open on the
// shelf and wakes the finder (view 2); panned left onto the birds and brought into focus, it solves
// the stage. In the after-story the light goes out with the music, and comes back with another tune.
#include "stage/StageDriver.h"

#include "kakudaiItem/KakudaiHub.h"
#include "kakudaiItem/KakudaiLock.h"
#include "pop/ItemPopGlue.h"

namespace {

using namespace stagedef;

// The lid of view 1 wakes the finder, built for it if need be; the stage sees the lid's value on
// that one frame, as the flag is reset at once; no view of the stage is opened afresh from then on.
int lidWakesTheFinder(ItemViewAccess& pop) {
    const int lid = ItemPopGlue::lockFlg(pop, 1);
    if (lid > 0) {
        pop.blockOpen();
        pop.buildView(2);
        if (auto* finder = ItemPopGlue::role<KakudaiHub>(pop, 2)) finder->gimicClear();
        if (auto* box = ItemPopGlue::role<KakudaiLock>(pop, 1)) box->setGimicClearFlg(0);
    }
    return lid;
}

const StageDef BIRD = {
    .tag = "BIRD",
    .file = __FILE__,
    .children = {{"_fadeMC"}},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {"nazotoki", {{"_char1TalkMC"}, {"_char1HitAreaMC"}, {"_kakudai1HitAreaMC"}, {"_subItem1MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}}}},
    .talks = {{1, "talk_1_2"}},                           // "talk_1_1" only opens the puzzle step
    .values = {{.value = 1, .pose = {"_subItem1MC", 2}}}, // the box stands open on the shelf
    .poses = {{{"_char1Scenario2MC", 2}},
              {{"_char1Scenario2MC", 1}},
              {{"_char2Scenario3MC", 2}},
              {{"_char1Scenario3MC", 2}},
              {},
              {{"_char2Scenario3MC", 1}},
              {{"_char1Scenario3MC", 1}}},
    .poseCues = {{.call = 5, .fadeMusic = 1000, .show = "_fadeMC"},
                 {.call = 6, .hide = "_fadeMC", .music = "BGM_SOTO_2", .musicFadeIn = 1000}},
    .replayPose = 2,
    .rules = {.itemView = {.glue = lidWakesTheFinder}, .relations = {.after = {{20}}}},
};

} // namespace

void register_STAGE_BIRD(rt::Registry& registry) {
    StageDriver::regist(registry, BIRD);
}
