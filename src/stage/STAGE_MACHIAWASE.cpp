// Stage 7, MACHIAWASE: the boy and Kenta wait at the bus stop for Haruka. Kenta's one talk deals
// the cards of a memory match (the card view, placed in the stage's own drawing and shown by the
// talk's "gimicStart"); each pair found and each miss gives the boy's remark, the fourth pair solves
// the stage. Haruka comes in the after-story.
#include "stage/StageDriver.h"

#include "kakudaiItem/MACHIAWASE_KAKUDAI_1_MC.h"
#include "lib/Tutility.h"

namespace {

using namespace stagedef;

const StageDef MACHIAWASE = {
    .tag = "MACHIAWASE",
    .file = __FILE__,
    .children = {{"_cardKakudaiMC"}},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {"nazotoki", {{"_char1TalkMC"}, {"_char1HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}}}},
    .talks = {{1, "talk_1_2"}},
    .poses = {{{"_char1Scenario2MC", 2}},
              {{"_char1Scenario3MC", 2}},
              {{"_char1Scenario3MC", 1}},
              {{"_char2Scenario3MC", 2}},
              {{"_char1Scenario3MC", 3}, {"_char2Scenario3MC", 3}}},
    .replayPose = 1,
    .enter = "_char2Scenario3MC",
    .leaveFade = {"_bokuScenario2MC"},
    .onlyLeaveFade = true,
    .rules = {.relations = {.after = {{19}}}},
};

// The card view runs only in the puzzle step, from the first "gimicStart" on, until it is solved;
// the stage turns its reports into the boy's remarks and the clear.
class Machiawase : public StageDriver {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_TAIKI = 1;

    using StageDriver::StageDriver;

    void _start(bool _isAfter) override {
        StageDriver::_start(_isAfter);
        cards = clip("_cardKakudaiMC");
        Tutility::toEnabled(cards, true); // the view switches its own touch from here on
    }

    // Kenta is talked to once.
    void onHukidasi1() override {
        Tutility::setShown(char1HitAreaMC, false);
        StageDriver::onHukidasi1();
    }

    void stageChange() override {
        if (cardKakudaiFlg == 1) return;
        cardKakudaiFlg = 1;
        Tutility::setShown(cards, true);
        Tutility::toEnabled(*this, true);
    }

    void play_loop() override {
        auto view = cards.as<MACHIAWASE_KAKUDAI_1_MC>();
        if (animStat == STEP_TAIKI && cardKakudaiFlg == 1 && view) {
            view->play_loop();
            if (view->bokuTalkFlg == 1 || view->bokuTalkFlg == 2)
                talkBokuSet(1, std::exchange(view->bokuTalkFlg, 0));
            if (view->clearDentatuFlg > 0) {
                clearDentatuFlg = 1;
                animStat = STEP_END;
            }
        }
        StageDriver::play_loop();
    }

    void _remove() override {
        if (auto view = cards.as<MACHIAWASE_KAKUDAI_1_MC>()) view->_remove();
        cards = {};
        StageDriver::_remove();
    }

protected:
    void onStep(const std::string& step) override {
        if (step == "nazotoki") animStat = STEP_TAIKI;
    }

private:
    rt::Handle cards;
    int animStat = STEP_END;
    int cardKakudaiFlg = 0;
};

} // namespace

void register_STAGE_MACHIAWASE(rt::Registry& registry) {
    StageDriver::regist(registry, MACHIAWASE, [](const std::any& context) {
        return std::make_shared<Machiawase>(MACHIAWASE, context);
    });
}
