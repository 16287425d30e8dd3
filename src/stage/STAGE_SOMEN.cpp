// Stage 26, SOMEN: the grandmother and Daichi set up flowing noodles in the garden. The puzzle is two
// games placed in the stage's own drawing: a talk's "gimicStart" brings out the saw, and eleven strokes
// cut the bamboo for the flume; the boy's word on it fades the garden to black and back with the flume
// set up, and Daichi's talk starts the noodles, caught with chopsticks until the meter is full.
#include "stage/CoverFade.h"
#include "stage/StageDriver.h"

#include "kakudaiItem/SOMEN_KAKUDAI_1_MC.h"
#include "kakudaiItem/SOMEN_KAKUDAI_2_MC.h"
#include "lib/Tutility.h"

#include <utility>

namespace {

using namespace stagedef;

const StageDef SOMEN = {
    .tag = "SOMEN",
    .file = __FILE__,
    .children = {{"_bambooMC"}, {"_fadeMC"}, {"_sheetKakudaiMC"}, {"_somenKakudaiMC"}},
    .steps = {{"scenario_1",
               {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_char2Scenario1MC"}, {"_bambooMC"}}},
              {"nazotoki",
               {{"_char1TalkMC"}, {"_char2TalkMC"}, {"_bambooMC"}, {"_char1HitAreaMC"}, {"_char2HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_subItem1MC"}}},
              {.step = "scenario_3",
               .show = {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_bokuScenario3MC"}},
               .sound = "SE_HIGURASHI"}},
    .poses = {{{"_char1Scenario2MC", 2}}, {{"_char1Scenario3MC", 2}}, {{"_char1Scenario3MC", 3}}},
    .replayPose = 1,
    .leaveFade = {"_bokuScenario2MC"},
    .onlyLeaveFade = true,
    .rules = {.relations = {.after = {{13}}}},
};

// The first "gimicStart" shows the saw at the next frame; its cut asks for the boy's word, whose end
// fades to the flume; the second "gimicStart" (in Daichi's talk after the fade) starts the noodles,
// and their full meter solves the stage.
class Somen : public StageDriver {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_GIMIC1_TAIKI = 1;
    static constexpr int STEP_GIMIC2_TAIKI = 2;
    static constexpr int STEP_FAID = 3; // darkening, held black, lifting: one shared cover fade

    Somen(const StageDef& stage, const std::any& context)
        : StageDriver(stage, context), cover(CoverFade::Pace{.hold = (game ? game->fps : 24) * 2 / 5}) {}

    void _start(bool _isAfter) override {
        StageDriver::_start(_isAfter);
        talk1Flg = talk2Flg = 1;
        saw = clip("_sheetKakudaiMC");
        noodles = clip("_somenKakudaiMC");
        for (const rt::Handle* view : {&saw, &noodles})
            Tutility::toEnabled(*view, true); // each view takes its own touches
    }

    void stageChange() override {
        if (stageStep == 0) {
            buttonPushFlg = 1;
            return;
        }
        Tutility::setShown(noodles, true);
        if (auto view = noodles.as<SOMEN_KAKUDAI_2_MC>()) view->gameStart();
        Tutility::toEnabled(*this, true);
    }

    void play_loop() override {
        const int pushed = std::exchange(buttonPushFlg, 0);
        switch (animStat) {
        case STEP_END:
            return;
        case STEP_GIMIC1_TAIKI:
            sawFrame(pushed);
            break;
        case STEP_FAID:
            fadeFrame();
            break;
        case STEP_GIMIC2_TAIKI:
            noodleFrame();
            break;
        default:
            break;
        }
        StageDriver::play_loop();
    }

    // The end of the boy's word on the cut fades over to the flume; the characters take no more taps.
    void kaiwaEnd() override {
        if (gimic1ClearFlg <= 0) return;
        gimic1ClearFlg = 0;
        cover.start(clip("_fadeMC"));
        animStat = STEP_FAID;
        stageStep = 1;
        Tutility::setShown(char1HitAreaMC, false);
        Tutility::setShown(char2HitAreaMC, false);
    }

    void _remove() override {
        if (auto view = saw.as<SOMEN_KAKUDAI_1_MC>()) view->_remove();
        if (auto view = noodles.as<SOMEN_KAKUDAI_2_MC>()) view->_remove();
        saw = noodles = {};
        StageDriver::_remove();
    }

protected:
    void onStep(const std::string& step) override {
        if (step == "nazotoki") animStat = STEP_GIMIC1_TAIKI;
    }

private:
    // The cut reported goes first: a push taken in the same frame is dropped.
    void sawFrame(int pushed) {
        auto view = saw.as<SOMEN_KAKUDAI_1_MC>();
        if (view && view->gimicClearFlg > 0) {
            view->gimicClearFlg = 0;
            gimic1ClearFlg = 1;
            talkBokuSet(1, 1);
        } else if (pushed && gimic1ClearFlg == 0) {
            Tutility::toEnabled(*this, true);
            Tutility::setShown(saw, true);
        }
    }

    // Under the black the garden gives way to the flume; once clear, Daichi starts the noodles.
    void fadeFrame() {
        const CoverFade::Event event = cover.step();
        if (event == CoverFade::Event::Black) {
            Tutility::setShown(char1TalkMC, false);
            Tutility::setShown(char2TalkMC, false);
            Tutility::setShown(clip("_bambooMC"), false);
            showMC({bokuScenario2MC, char1Scenario2MC, subItem1MC});
            Tutility::setShown(saw, false);
        }
        if (event == CoverFade::Event::Clear) {
            animStat = STEP_GIMIC2_TAIKI;
            talkSet(2, 2);
        }
    }

    void noodleFrame() {
        auto view = noodles.as<SOMEN_KAKUDAI_2_MC>();
        if (!view) return;
        view->play_loop();
        if (view->clearDentatuFlg > 0) {
            clearDentatuFlg = 1;
            animStat = STEP_END;
        }
    }

    rt::Handle saw, noodles;
    CoverFade cover;
    int animStat = STEP_END;
    int stageStep = 0;      // 0: the next "gimicStart" is the saw's; 1: the noodles'
    int buttonPushFlg = 0;  // a "gimicStart" of the saw since the last frame
    int gimic1ClearFlg = 0; // the cut is reported and its word not yet ended
};

} // namespace

void register_STAGE_SOMEN(rt::Registry& registry) {
    StageDriver::regist(registry, SOMEN,
                        [](const std::any& context) { return std::make_shared<Somen>(SOMEN, context); });
}
