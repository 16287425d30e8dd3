// Stage 22, GUITER: Shinji, a wandering musician, rests at the village bus stop, but his guitar has
// gone out of tune and he has forgotten how he sets it. His first talk hands over his sheet music;
// its four notes say where the four pegs of the tuner (zoom view 1) go, and the tuned guitar solves
// the stage. The dialogue's changes are his guitar playing, not poses.
#include "stage/StageDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"

namespace {

using namespace stagedef;

const StageDef GUITER = {
    .tag = "GUITER",
    .file = __FILE__,
    .flags = {"memoGetFlg"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_subItem1MC"}}},
              {"nazotoki", {{"_char1TalkMC"}, {"_char1HitAreaMC"}, {"_kakudai1HitAreaMC"}, {"_subItem2MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_subItem1MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}}, "SE_STAGE_2"}},
    .talks = {{1, "talk_1_2", {"memoGetFlg", 0}, "memoGetFlg"}, {1, "talk_1_1"}},
    .leaveFade = {"_subItem1MC"}, // the guitar he plays fades with him
};

// Every change line of the dialogue strums the guitar.
class StageGuiter : public StageDriver {
public:
    using StageDriver::StageDriver;

    void changeChar() override {
        if (game && game->soundMaster) game->soundMaster->playSE("SE_GUITER");
    }
};

} // namespace

void register_STAGE_GUITER(rt::Registry& registry) {
    StageDriver::regist(registry, GUITER, [](const std::any& context) {
        return std::make_shared<StageGuiter>(GUITER, context);
    });
}
