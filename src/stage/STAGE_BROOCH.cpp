// Stage 30, BROOCH: Yui has dropped her brooch in the stream. Riku, up in the tree catching insects
// and not to be seen, lends his net and cage; the cage without its lid is box glasses, through which
// the stream (zoom view 1) shows the brooch to be netted. Given back to Yui, it solves the stage. In
// the after-story the evening comes under a cover while the music changes.
#include "stage/StageDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"

namespace {

using namespace stagedef;

const StageDef BROOCH = {
    .tag = "BROOCH",
    .file = __FILE__,
    .children = {{"_fadeMC"}},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_char2HitAreaMC", 0},
                {"_kakudai1HitAreaMC"},
                {"_stageItem2MC"},
                {"_stageItem3MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}}}},
    .drops = {{.item = 1, .target = "_char1HitAreaMC", .useUp = true, .clear = true}},
    .poses = {{{"_char1Scenario2MC", 2}},
              {{"_char1Scenario3MC", 2}},
              {{"_char2Scenario3MC", 2}},
              {},
              {{"_char1Scenario3MC", 1}},
              {{"_char2Scenario3MC", 1}}},
    .poseCues = {{.call = 4, .fadeMusic = 1000}},
    .replayPose = 1,
    .rules = {.itemView = {.taps = {{.item = 3, .replaceBy = 4}}}, // the cage's lid off: box glasses
              .relations = {.after = {{20}}}},
};

// The cover comes with the fourth pose call and goes with the fifth, the evening's music with it.
class StageBrooch : public StageDriver {
public:
    static constexpr int FADE_MS = 1000;

    using StageDriver::StageDriver;

    void changeChar() override {
        StageDriver::changeChar();
        auto fade = clip("_fadeMC").lock();
        if (!fade) return;
        if (poseCalls() == 4) {
            fade->setVisible(true);
        } else if (poseCalls() == 5) {
            fade->setVisible(false);
            if (game && game->soundMaster) game->soundMaster->playFadeBGM("BGM_SOTO_2", FADE_MS);
        }
    }
};

} // namespace

void register_STAGE_BROOCH(rt::Registry& registry) {
    StageDriver::regist(registry, BROOCH, [](const std::any& context) {
        return std::make_shared<StageBrooch>(BROOCH, context);
    });
}
