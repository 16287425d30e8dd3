// Stage 40, TAKARA: the last days of the summer. Grandfather found a letter he put in a bottle as a
// boy: his treasure is hidden in the hollow of the old tree on the hill. The branch knocks down a nut
// (zoom view 2), the nut moves the bird from the hollow (view 1), and the box it sat on is brought
// down in a fade on the stage. Grandfather's talk then opens his box (view 3), whose four dials
// (view 4) take the number of the letter; the blue marble inside solves the stage. In the after-story
// a remembered picture fades in over the evening hill.
#include "stage/StageDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "stage/CoverFade.h"

namespace {

using namespace stagedef;
using Number = StageRules::Number;

const StageDef TAKARA = {
    .tag = "TAKARA",
    .file = __FILE__,
    .children = {{"_stageItem1MC", Slot::Item, 3}, // the branch
                 {"_nazotokihaikeiMC"},
                 {"_haikeiAfterBokashiMC"},
                 {"_boxMC"},
                 {"_fadeMC"}},
    .flags = {"birdMoveFlg", "boxShown"},
    .steps = {{"scenario_1", {{"_char1Scenario1MC"}}},
              {"nazotoki",
               {{"_nazotokihaikeiMC"},
                {"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"},
                {"_stageItem1MC"},
                {"_subItem1MC"},
                {"_subItem2MC"}}},
              {"scenario_2", {{"_nazotokihaikeiMC"}, {"_char1Scenario2MC"}, {"_subItem2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}}}},
    // Once the box stands on the stage, grandfather tells of it (an event talk: every time).
    .talks = {{1, "talk_1_2", {"boxShown", 1}}, {1, "talk_1_1"}},
    .values = {{1, "birdMoveFlg", {"_subItem1MC"}}}, // the bird has flown from the tree
    .poses = {{{"_char1Scenario1MC", 2}}, {{"_char1Scenario2MC", 2}}, {{"_char1Scenario2MC", 3}}},
    .replayPose = 3,
    .enter = "_char2Scenario2MC",
    .rules = {.openingGain = 2, // the letter from the bottle
              .stepsInClosingDialogue = true,
              .delayChangeIsSceneChange = true,
              .itemView = {.number = {.of = Number::Reached, .views = {1}},
                           .handOver = {.lock = 4, .hubs = {3}, .focus = 3},
                           .viewClose = StageRules::ViewClose::CloseAll,
                           .noCloseAfterTalk = 1},
              .relations = {.cleared = {{.no = 13, .show = true}}}},
};

// The box brought down from the tree under a fade, and the remembered picture of the after-story.
class StageTakara : public StageDriver {
public:
    static constexpr int STEP_END = 0; // an after-story played alone: no reveal
    static constexpr int STEP_TAIKI = 1;
    static constexpr int STEP_FAID = 2; // the cover's fade runs (in, held, out)
    static constexpr int STEP_GIMIC_TAIKI = 5;
    static constexpr double FOCUS_STEP = 0.1; // opacity a frame of the remembered picture

    StageTakara(const StageDef& d, const std::any& context)
        : StageDriver(d, context),
          cover(CoverFade::Pace{.darken = 0.04, .hold = (game ? game->fps : 24) * 3 / 5, .lift = 0.05}) {}

    void _start(bool _isAfter) override {
        StageDriver::_start(_isAfter);
        if (auto picture = clip("_haikeiAfterBokashiMC").lock()) picture->setAlpha(0);
        if (_isAfter) {
            stageStep = 1;
            animStat = STEP_END;
        }
    }

    // While the remembered picture fades in, nothing else of the stage moves, not even the
    // characters' fades.
    void play_loop() override {
        if (focusFlg == 1) return focus();
        if (animStat == STEP_FAID) reveal();
        StageDriver::play_loop();
    }

    void stageChange() override {
        if (stageStep == 0)
            kakudaiFlg = 3; // the box's view, opened once the item view is closed
        else
            focusFlg = 1;
    }

protected:
    void onStep(const std::string& step) override {
        if (step == "nazotoki" && game && game->soundMaster) {
            game->soundMaster->stopSEAll();
            game->soundMaster->playSE("SE_STAGE_5");
        }
        if (step != "scenario_3") return;
        stageStep = 1;
        if (auto picture = clip("_haikeiAfterBokashiMC").lock()) picture->setVisible(true);
    }

    // The box's remark in view 1 has ended: the reveal runs once.
    void onValue(int value) override {
        if (value != 2 || animStat != STEP_TAIKI) return;
        cover.start(clip("_fadeMC"));
        animStat = STEP_FAID;
    }

private:
    void reveal() {
        const CoverFade::Event event = cover.step();
        if (event == CoverFade::Event::Black) {
            if (auto box = clip("_boxMC").lock()) box->setVisible(true);
            setFlag("boxShown");
        } else if (event == CoverFade::Event::Clear) {
            animStat = STEP_GIMIC_TAIKI;
            talkBokuSet(2, 1);
        }
    }

    void focus() {
        auto picture = clip("_haikeiAfterBokashiMC").lock();
        if (picture) picture->setAlpha(picture->alpha() + FOCUS_STEP);
        if (picture && picture->alpha() < 1) return;
        if (picture) picture->setAlpha(1);
        focusFlg = 0;
    }

    CoverFade cover;
    int animStat = STEP_TAIKI;
    int stageStep = 0; // 0 the puzzle step, 1 from the after-story on
    int focusFlg = 0;  // 1 while the remembered picture fades in
};

} // namespace

void register_STAGE_TAKARA(rt::Registry& registry) {
    StageDriver::regist(registry, TAKARA, [](const std::any& context) {
        return std::make_shared<StageTakara>(TAKARA, context);
    });
}
