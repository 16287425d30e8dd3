// Stage 17, HOTARU: on her special day Natsumi wants to see the fireflies by the river, but the
// flashlight is locked in the cabinet (zoom view 1, its push-button lock view 2). The short pencil
// under the desk (view 4) in the holder from the notebook (view 3) rubs out the number pressed into
// the notebook's page; the cabinet opened, the flashlight solves the stage. In the after-story the
// light is switched off and twenty fireflies glow up in the dark and drift.
#include "stage/StageDriver.h"

#include "GameContext.h"
#include "lib/MyUtil.h"
#include "lib/SoundMaster.h"
#include "mc/ItemHotaruMC.h"

#include <vector>

namespace {

using namespace stagedef;

const StageRules::HandOver HUB_1_BY_LOCK_2 = {.lock = 2, .hubs = {1}, .focus = 1};

const StageDef HOTARU = {
    .tag = "HOTARU",
    .file = __FILE__,
    .children = {{"_fadeMC"}},
    .flags = {"pencilHidden"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_subItem1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai3HitAreaMC"},
                {"_kakudai4HitAreaMC"},
                {"_subItem1MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}}}},
    .values = {{1, "pencilHidden", {"_subItem1MC"}}}, // the pencil taken in view 4
    .rules = {.stepsInClosingDialogue = true,
              .stepsInAfterStoryFade = true,
              .delayChangeIsSceneChange = true,
              .itemView = {.combinations = {{.shown = 1, .dragged = 2, .gain = 3},
                                            {.shown = 2, .dragged = 1, .gain = 3}},
                           .number = {.of = StageRules::Number::Value, .views = {4}},
                           .handOver = HUB_1_BY_LOCK_2},
              .relations = {.after = {{19}}}},
};

// The fireflies: made at the start at random places, invisible until the light goes out; then they
// fade in together and keep drifting, in the closing fade too, until the stage goes.
class StageHotaru : public StageDriver {
public:
    static constexpr int HOTARU_MAX = 20;
    static constexpr int RAND_X_MAX = 640;
    static constexpr int RAND_Y_MAX = 1120;
    static constexpr int STEP_END = 0;
    static constexpr int STEP_FADE_START = 1;
    static constexpr int STEP_LOOP = 2;
    static constexpr double FADE_STEP = 0.02; // opacity a frame; nodes keep thousandths, so 50 reach 1

    using StageDriver::StageDriver;

    void _start(bool _isAfter) override {
        StageDriver::_start(_isAfter);
        if (!game) return;
        for (int n = 0; n < HOTARU_MAX; ++n) {
            auto hotaru = ItemHotaruMC::create(game->library(), game->fps);
            const double x = MyUtil::xGetRandom(1, RAND_X_MAX);
            hotaru->setPosition({x, static_cast<double>(MyUtil::xGetRandom(1, RAND_Y_MAX))});
            hotaru->setAlpha(0);
            addChild(hotaru);
            HOTARU_ARR.push_back(hotaru);
        }
    }

    // The light switched off: the dark, and the fireflies glowing up from where their opacity stands.
    void stageChange() override {
        if (auto mc = clip("_char1Scenario3MC").as<rt::Clip>()) mc->showFrame(2);
        if (game && game->soundMaster) game->soundMaster->playSE("SE_SWITCH");
        if (auto fade = clip("_fadeMC").lock()) fade->setVisible(true);
        animStat = STEP_FADE_START;
        for (const auto& hotaru : HOTARU_ARR)
            hotaru->startHotaru();
    }

    void _remove() override {
        for (const auto& hotaru : HOTARU_ARR) {
            hotaru->_remove();
            removeChild(*hotaru);
        }
        HOTARU_ARR.clear();
        animStat = STEP_END;
        StageDriver::_remove();
    }

protected:
    void onFrame() override {
        if (animStat == STEP_END) return;
        if (animStat == STEP_FADE_START) fadeIn();
        for (const auto& hotaru : HOTARU_ARR)
            hotaru->play_loop();
    }

private:
    void fadeIn() {
        for (const auto& hotaru : HOTARU_ARR)
            hotaru->setAlpha(hotaru->alpha() + FADE_STEP);
        if (HOTARU_ARR.empty() || HOTARU_ARR.front()->alpha() < 1) return;
        for (const auto& hotaru : HOTARU_ARR)
            hotaru->setAlpha(1);
        animStat = STEP_LOOP;
    }

    std::vector<std::shared_ptr<ItemHotaruMC>> HOTARU_ARR; // owned from `_start` to `_remove`
    int animStat = STEP_END;
};

} // namespace

void register_STAGE_HOTARU(rt::Registry& registry) {
    StageDriver::regist(registry, HOTARU, [](const std::any& context) {
        return std::make_shared<StageHotaru>(HOTARU, context);
    });
}
