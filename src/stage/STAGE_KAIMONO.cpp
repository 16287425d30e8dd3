// Stage 21, KAIMONO: the mother wants to cook the grandmother's miso soup, whose recipe lies on the
// low table under a handkerchief (zoom view 1). Its back says what to buy at the village shop (zoom
// view 2): a wrong bag is given back and the shelf filled again; with the right one, three fried tofu,
// the next tap on the mother solves the stage. What she says follows the shopping.
#include "stage/StageDriver.h"

#include <array>

namespace {

using namespace stagedef;

const StageDef KAIMONO = {
    .tag = "KAIMONO",
    .file = __FILE__,
    .flags = {"memoGetFlg"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_char2Scenario1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char2TalkMC"},
                {"_char1HitAreaMC"},
                {"_char2HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_char2TalkMC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}}}},
    .talks = {{2, "talk_2_1", {}, nullptr, "SE_DOG"}},
    .taps = {{.area = "_kakudai2HitAreaMC",
              .when = {"memoGetFlg", 0},
              .sound = "SE_TAP",
              .remark = "boku_talk_1_1"}},
    .drops = {{1, "_char1TalkMC", HitBy::Box, "talk_1_3"}, {2, "_char1TalkMC", HitBy::Box, "talk_1_3"}},
    .poses = {{{"_char1Scenario2MC", 2}},
              {{"_char1Scenario2MC", 1}},
              {{"_char2Scenario3MC", 2}},
              {{"_char2Scenario3MC", 1}}},
    .replayPose = 2,
    .enter = "_char2Scenario2MC",
    .rules = {.takeBackTalk = "talk_1_2",
              .itemView = {.taps = {{.item = 1, .replaceBy = 2}, {.item = 2, .replaceBy = 1}},
                           .number = {.of = StageRules::Number::Value, .views = {1, 2}},
                           .restartView = 2},
              .relations = {.cleared = {{9}}}},
};

// The mother's next talk follows the shopping as the item view reports it every frame: the memo
// found (once), the shop open with an empty bag, a bag not right, the right bag (her next tap clears).
class StageKaimono : public StageDriver {
public:
    static constexpr int TALK_CLEAR = 5;

    using StageDriver::StageDriver;

    void onHukidasi1() override {
        if (talkFlg == TALK_CLEAR) {
            clearDentatuFlg = 1;
            return;
        }
        talk1Flg = talkFlg;
        StageDriver::onHukidasi1();
    }

protected:
    void onValue(int value) override {
        if (value == 1) {
            if (flag("memoGetFlg") != 0) return;
            setFlag("memoGetFlg");
        }
        if (value >= 1 && value < static_cast<int>(TALK_OF_VALUE.size())) talkFlg = TALK_OF_VALUE[value];
    }

private:
    static constexpr std::array<int, 5> TALK_OF_VALUE = {0, 3, 4, 2, TALK_CLEAR};

    int talkFlg = 1; // the talk of the mother's next tap; TALK_CLEAR: the tap solves the stage
};

} // namespace

void register_STAGE_KAIMONO(rt::Registry& registry) {
    StageDriver::regist(registry, KAIMONO, [](const std::any& context) {
        return std::make_shared<StageKaimono>(KAIMONO, context);
    });
}
