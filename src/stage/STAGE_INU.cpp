// Stage 10, INU: Kenta's puppy has run off with his sock. Kenta's talks go through five in turn; the
// chewing bone (item 1, from his first talk) dropped on the dog's drawn shape, not merely its box,
// makes the dog let go and move aside: the dog's doghouse (zoom view 1) opens, and the sock found
// there solves the stage. The dog has a second touch area that answers as the dog once it has moved.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef INU = {
    .tag = "INU",
    .file = __FILE__,
    .children = {{"_dogHitAreaMC", Slot::Stage, 1}},
    .flags = {"moveDog"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_char2Scenario1MC"}}},
              {"nazotoki", {{"_char1TalkMC"}, {"_char2TalkMC"}, {"_char1HitAreaMC"}, {"_char2HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_bokuScenario3MC"}}}},
    .talks = {{2, "talk_2_2", {"moveDog"}, nullptr, "SE_DOG"}, // the dog barks at once, talks a frame later
              {2, "talk_2_1", {}, nullptr, "SE_DOG"}},
    // Kenta's talks in turn, the last one again and again; never his opening talk.
    .talkLists = {{1, {"talk_1_2", "talk_1_3", "talk_1_4", "talk_1_5", "talk_1_6"}}},
    .taps = {{.area = "_dogHitAreaMC", .asChar = 2}},
    // The bone taken: the dog with it, aside, gives up its place by the doghouse, and barks.
    .drops = {{.item = 1,
               .target = "_char2TalkMC",
               .by = HitBy::Shape,
               .useUp = true,
               .pose = {"_char2TalkMC", 2},
               .sound = "SE_DOG",
               .show = {"_kakudai1HitAreaMC", "_dogHitAreaMC"},
               .hide = {"_char2HitAreaMC"},
               .sets = "moveDog"}},
    .poses = {{{"_char1Scenario2MC", 2}}}, // Kenta hugging the dog; later calls leave him so,
    .rules = {.relations = {.cleared = {{27}}}},
};

} // namespace

void register_STAGE_INU(rt::Registry& registry) {
    StageDriver::regist(registry, INU);
}
