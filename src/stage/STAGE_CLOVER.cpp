// Stage 25, CLOVER: in the clover meadow Kana looks for a four-leaf clover, to wish that she and
// Koharu make up after a quarrel. The clover patch (zoom view 1) hides one; given to her, she wants
// to tell the petals of a flower too, and the flower bed (zoom view 2) opens: its four-petalled
// flower ends on "きらい", the five-petalled one under the grass on "すき". Half a second of the puzzle
// after that talk ends, the stage is solved.
#include "stage/StageDriver.h"

#include "mc/SwipeItemMC.h"

namespace {

using namespace stagedef;

const StageDef CLOVER = {
    .tag = "CLOVER",
    .file = __FILE__,
    .flags = {"cloverGiven"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"}, {"_char1HitAreaMC"}, {"_kakudai1HitAreaMC"}, {"_kakudai2HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}}}},
    .talks = {{1, "talk_1_1", {"cloverGiven", 0}}, {1, "talk_1_3"}},
    // The flower bed waits for the clover: until then the boy answers in the second talk set.
    .taps = {{.area = "_kakudai2HitAreaMC", .when = {"cloverGiven", 0}, .asChar = 2}},
    .drops =
        {{.item = 1, .target = "_char1HitAreaMC", .talk = "talk_1_4", .useUp = true},
         {.item = 2, .target = "_char1HitAreaMC", .talk = "talk_1_5", .useUp = true},
         {.item = 3, .target = "_char1HitAreaMC", .talk = "talk_1_2", .useUp = true, .sets = "cloverGiven"}},
    .poses = {{{"_char1Scenario1MC", 2}},
              {{"_char1Scenario2MC", 2}},
              {{"_char1Scenario2MC", 1}},
              {{"_char1Scenario2MC", 2}},
              {{"_char1Scenario2MC", 1}},
              {{"_char1Scenario3MC", 2}},
              {{"_char1Scenario3MC", 1}},
              {{"_char1Scenario3MC", 2}},
              {{"_char1Scenario3MC", 3}}},
    .replayPose = 5,
    .enter = "_char2Scenario3MC",
    .exit = "_char2Scenario3MC",
    .rules = {.relations = {.after = {{.no = 22, .show = true}}}},
};

// The clear waits for the five petals' talk to end, then half a second of the puzzle step: the game
// scene runs no frame step during a talk, so a talk started meanwhile pauses the count.
class StageClover : public StageDriver {
public:
    static constexpr int STEP_TAIKI = 1;
    static constexpr int STEP_DELAY = 2;

    using StageDriver::StageDriver;

    bool hitTestMC(SwipeItemMC& _mc) override {
        const bool used = StageDriver::hitTestMC(_mc);
        if (used && _mc.getItemNo() == 2) clearJunbiFlg = 1;
        return used;
    }

    void kaiwaEnd() override {
        if (!puzzle || clearJunbiFlg != 1) return;
        clearJunbiFlg = 0;
        delayCnt = 0;
        animStat = STEP_DELAY;
    }

protected:
    void onStep(const std::string& step) override { puzzle = step == "nazotoki"; }

    void onFrame() override {
        if (animStat != STEP_DELAY || ++delayCnt < fps() / 2) return;
        clearDentatuFlg = 1;
        animStat = STEP_TAIKI;
    }

private:
    bool puzzle = false;   // the puzzle step is shown
    int clearJunbiFlg = 0; // the five petals told; their talk has not ended yet
    int animStat = STEP_TAIKI;
    int delayCnt = 0;
};

} // namespace

void register_STAGE_CLOVER(rt::Registry& registry) {
    StageDriver::regist(registry, CLOVER, [](const std::any& context) {
        return std::make_shared<StageClover>(CLOVER, context);
    });
}
