// Stage 6, HOSHI: star sand in a bottle with Minami on the beach. The closed bottle lies on the
// sand; Minami opens it when it is handed to her (the open bottle, item 7, comes with her talk). The
// shovel hangs on the hut's wall (zoom view 2); with it the sand is dug, in the scene's sand area or
// on the beach (zoom view 1), where the two shells and the coral are dug out too. The four things
// put into the open bottle in the item view fill it and solve the stage. Shown to Minami half full,
// the bottle gets the boy's remark.
#include "stage/StageDriver.h"

#include "mc/SwipeItemMC.h"

namespace {

using namespace stagedef;

const StageDef HOSHI = {
    .tag = "HOSHI",
    .file = __FILE__,
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_stageItem6MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_kakudai1HitAreaMC", 0},
                {"_kakudai2HitAreaMC"},
                {"_stageItem6MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}}, "SE_STAGE_2"}},
    // The shovel's point must be in the sand, not only its box over it.
    .drops = {{1, "_kakudai1HitAreaMC", HitBy::Shape, nullptr, nullptr, true, 2},
              {6, "_char1HitAreaMC", HitBy::Box, "talk_1_2", nullptr, true}},
    .rules = {.itemView = {.taps = {{.item = 6, .talk = {6, 1}}},
                           .dropTalks = {{6, {6, 1}}},
                           .live = {{.item = 7,
                                     .className = "HOSHI_BIN_KAKUDAI_MC",
                                     .takesDrops = true,
                                     .fullName = "星の砂"}},
                           .number = {.of = StageRules::Number::Live}},
              .relations = {.after = {{24}}}},
};

constexpr int OPEN_BOTTLE = 7;
constexpr int FULL = 4; // the sand, two shells and the coral

class HoshiStage : public StageDriver {
public:
    using StageDriver::StageDriver;

    // The open bottle shown to Minami while it is neither empty nor full.
    bool hitTestMC(SwipeItemMC& _mc) override {
        if (_mc.getItemNo() != OPEN_BOTTLE) return StageDriver::hitTestMC(_mc);
        if (kanseiFlg > 0 && kanseiFlg < FULL && hitTestObject(_mc, clip("_char1HitAreaMC")))
            talkBokuSet(8, 1);
        return false;
    }

protected:
    void onValue(int value) override { kanseiFlg = value; }

private:
    int kanseiFlg = 0; // things in the bottle, as the item view reports them
};

} // namespace

void register_STAGE_HOSHI(rt::Registry& registry) {
    StageDriver::regist(registry, HOSHI,
                        [](const std::any& context) { return std::make_shared<HoshiStage>(HOSHI, context); });
}
