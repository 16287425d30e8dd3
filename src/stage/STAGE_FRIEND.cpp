// Stage 39, FRIEND: Souta goes back to the city tomorrow and leaves the boy a present box, shut
// with a four-wheel padlock, and an envelope. The box (zoom view 1, its hub) leads to the padlock
// (view 2); the memo in the envelope, turned over in the item view, tells the number. Opened, the
// box holds a red bag, which solves the stage. The crossing bell rings whenever the dialogue asks
// for the scene to change.
#include "stage/StageDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"

namespace {

using namespace stagedef;

const StageDef FRIEND = {
    .tag = "FRIEND",
    .file = __FILE__,
    .flags = {"hakoCheckFlg", "binsenGetFlg"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_subItem1MC"}}},
              {"nazotoki", {{"_char1TalkMC"}, {"_subItem1MC"}, {"_char1HitAreaMC"}, {"_kakudai1HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_subItem2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}}}},
    // The hint about the box comes once, at the first tap after the box has been looked at.
    .talks = {{1, "talk_1_1", {"hakoCheckFlg", 0}},
              {1, "talk_1_2", {"binsenGetFlg", 0}, "binsenGetFlg"},
              {1, "talk_1_1"}},
    .values = {{1, "hakoCheckFlg"}},
    .poses = {{{"_bokuScenario2MC", 2}, {"_char1Scenario2MC", 2}}},
    .repeatLastPose = true,
    .leaveFade = {"_char1Scenario2MC", "_subItem2MC"},
    .onlyLeaveFade = true,
    .rules = {.openingGain = 1, // the envelope he hands over with the last lines of the opening
              .delayChangeIsSceneChange = true,
              .itemScale = {.item = 7, .scale = 1.6},
              .itemView = {.taps = {{.item = 1, .replaceBy = 2},
                                    {.item = 2, .replaceBy = 3, .gain = 4},
                                    {.item = 4, .replaceBy = 5},
                                    {.item = 5, .replaceBy = 6},
                                    {.item = 6, .replaceBy = 5}},
                           .number = {.of = StageRules::Number::Reached, .views = {1}},
                           .handOver = {.lock = 2, .hubs = {1}, .focus = 1}},
              .relations = {.cleared = {{10}}}},
};

// Every change of scene the dialogue orders starts the crossing bell again.
class StageFriend : public StageDriver {
public:
    using StageDriver::StageDriver;

    void stageChange() override {
        if (game && game->soundMaster) game->soundMaster->playSE("SE_FUMIKIRI");
    }
};

} // namespace

void register_STAGE_FRIEND(rt::Registry& registry) {
    StageDriver::regist(registry, FRIEND, [](const std::any& context) {
        return std::make_shared<StageFriend>(FRIEND, context);
    });
}
