// Stage 12, HANABI: at the summer festival's night Haruka has lost her hair ornament in the dark,
// and its shell has come off. Her first talk ends by opening the boy's phone (zoom view 1), whose
// light lets the two dark places (zoom views 2 and 3) be searched; the ornament and the shell put
// together in the item view, handed to Haruka, solve the stage. The after-story is a fireworks show:
// clip 1 loops and starts the three others at its labels, with four sounds at most in the stage's life.
#include "stage/StageDriver.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiLightView.h"
#include "lib/SoundMaster.h"
#include "pop/ItemPopGlue.h"

#include <array>
#include <string>

namespace {

using namespace stagedef;

// The light of the phone (view 1) reaches the two dark places, built for it as soon as the phone is.
int lightReachesTheDark(ItemViewAccess& pop) {
    const int light = ItemPopGlue::value(pop, 1);
    if (pop.builtView(1))
        for (int no : {2, 3}) {
            pop.buildView(no);
            if (auto* dark = ItemPopGlue::role<KakudaiLightView>(pop, no)) dark->setLightFlg(light);
        }
    return light;
}

const StageDef HANABI = {
    .tag = "HANABI",
    .file = __FILE__,
    .children = {{"_kazariMC"}}, // the mended ornament in Haruka's hair
    .flags = {"phoneGet"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_char2HitAreaMC"},
                {"_kakudai2HitAreaMC"},
                {"_kakudai3HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_kazariMC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_bokuScenario3MC"}}}},
    .talks = {{1, "talk_1_2", {"phoneGet", 0}}, {1, "talk_1_1"}, {2, "talk_2_1"}},
    .drops = {{2, "_char1TalkMC", HitBy::Box, "talk_1_3"},
              {3, "_char1TalkMC", HitBy::Box, "talk_1_3"},
              {.item = 4, .target = "_char1TalkMC", .useUp = true, .clear = true}},
    .values = {{1, "phoneGet"}},
    .poses = {{{"_char1Scenario2MC", 2}}},
    .repeatLastPose = true,
    .rules = {.stepsInClosingDialogue = true,
              .delayChangeIsSceneChange = true,
              .scenarioBgm = "BGM_MATSURI",
              .itemView = {.combinations = {{.shown = 2, .dragged = 3, .gain = 4},
                                            {.shown = 3, .dragged = 2, .gain = 4}},
                           .viewClose = StageRules::ViewClose::DisarmBack,
                           .glue = lightReachesTheDark},
              .relations = {.after = {{24}}}},
};

// The fireworks: clip 1 drives the show, the other three start at its labels.
class StageHanabi : public StageDriver {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_HANABI = 1;
    static constexpr int SOUND_MAX = 4; // fireworks sounds in the life of the stage
    static constexpr std::array<const char*, 4> CLIPS = {"_hanabiRedAnim", "_hanabiBlueAnim",
                                                         "_hanabiBlueFadeAnim", "_hanabiRedFadeAnim"};

    using StageDriver::StageDriver;

    // The fireworks take no part in the step changes: they are not bound as the stage's own clips.
    void _start(bool _isAfter) override {
        StageDriver::_start(_isAfter);
        for (std::size_t n = 0; n < CLIPS.size(); ++n) {
            rt::Node* mc = childByName(CLIPS[n]);
            hanabi[n] = mc ? mc->handle() : rt::Handle();
            if (mc) mc->setVisible(false);
        }
        if (_isAfter) step = 1;
    }

    // Before the after-story the phone is asked for; in it the show starts (again from its start).
    void stageChange() override {
        if (step == 0) {
            kakudaiFlg = 1;
            return;
        }
        hanabiNo = 1;
        start(0);
        animStat = STEP_HANABI;
    }

    void _remove() override {
        animStat = STEP_END;
        for (auto& mc : hanabi) {
            if (auto clip = mc.as<rt::Clip>()) clip->stop();
            mc = {};
        }
        StageDriver::_remove();
    }

protected:
    void onStep(const std::string& step_) override {
        if (step_ == "scenario_3") step = 1;
    }

    void onFrame() override {
        if (animStat != STEP_HANABI || hanabiNo == 0) return;
        auto driver = hanabi[hanabiNo - 1].as<rt::Clip>();
        if (!driver) return;
        const std::string& label = driver->currentLabel();
        if (label.empty() || driver->frameOfLabel(label) != driver->currentFrame()) return;
        if (label == "HANABI_HYU" || label == "HANABI_DOKAN")
            sound(label == "HANABI_HYU" ? "SE_HANABI_HYU" : "SE_HANABI_DOKAN");
        else if (label == "HANABI_START_2")
            start(1);
        else if (label == "HANABI_START_3")
            start(2);
        else if (label == "HANABI_START_4")
            start(3);
        else if (label == "HANABI_END")
            start(0);
    }

private:
    void start(std::size_t n) {
        auto mc = hanabi[n].as<rt::Clip>();
        if (!mc) return;
        mc->setVisible(true);
        mc->playFrom("HANABI_START");
    }

    void sound(const char* name) {
        if (hanabiSoundFlg >= SOUND_MAX || !game) return;
        game->soundMaster->playSE(name);
        ++hanabiSoundFlg;
    }

    std::array<rt::Handle, 4> hanabi;
    int step = 0;           // 0 the story, 1 the after-story
    int hanabiNo = 0;       // the clip that drives the show; 0 none
    int hanabiSoundFlg = 0; // fireworks sounds played, never reset
    int animStat = STEP_END;
};

} // namespace

void register_STAGE_HANABI(rt::Registry& registry) {
    StageDriver::regist(registry, HANABI, [](const std::any& context) {
        return std::make_shared<StageHanabi>(HANABI, context);
    });
}
