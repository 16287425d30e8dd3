// Stage 31, YOYO: at the summer festival little Tsubasa stands by the yo-yo stall, his money spent.
// The boy's own pocket money pays the stall keeper (zoom view 1); the pinball (view 2) won opens the
// yo-yo pool (view 3), where the yo-yos fished in the keeper's order give Tsubasa his yo-yo. In the
// after-story the telephone rings at Tsubasa's home.
#include "stage/StageDriver.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiPinball.h"
#include "kakudaiItem/KakudaiPinballGate.h"
#include "lib/SoundMaster.h"
#include "pop/ItemPopGlue.h"

#include <array>

namespace {

using namespace stagedef;

// The stall (view 1) and the pinball (view 2) tell each other when they are ready; the stage gets 0.
int yoyoPinball(ItemViewAccess& pop) {
    if (!pop.builtView(1)) return 0;
    pop.buildView(2);
    auto* gate = ItemPopGlue::role<KakudaiPinballGate>(pop, 1);
    auto* pinball = ItemPopGlue::role<KakudaiPinball>(pop, 2);
    if (gate && gate->getPinBallJunbiFlg() > 0) {
        gate->setPinBallJunbiFlg(0);
        if (pinball) pinball->changeStepTaiki();
    }
    if (pinball && pinball->getYoyoJunbiFlg() > 0) {
        if (gate) gate->setYoyoJunbiFlg(pinball->getYoyoJunbiFlg());
        pinball->setYoyoJunbiFlg(0);
    }
    return 0;
}

const StageDef YOYO = {
    .tag = "YOYO",
    .file = __FILE__,
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {"nazotoki", {{"_char1TalkMC"}, {"_char1HitAreaMC"}, {"_kakudai1HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_char2Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}}}},
    .talks = {{1, "talk_1_2"}},
    .poses = {{{"_char1Scenario3MC", 2}}, {{"_char1Scenario3MC", 3}}},
    .poseCues = {{.call = 1, .stopSounds = true}}, // the telephone stops ringing as he answers
    .rules = {.openingGain = 1, // the pocket money, in the bar from the start of the puzzle
              .delayChangeIsSceneChange = true,
              .scenarioBgm = "BGM_MATSURI",
              .itemView = {.glue = yoyoPinball},
              .relations = {.cleared = {{.no = 28, .show = true}}}},
};

// The scenes the dialogue changes ring the telephone and then answer it; later ones are silent.
class StageYoyo : public StageDriver {
public:
    static constexpr std::array<const char*, 2> SOUNDS = {"SE_CALL", "SE_PUSH_CALL"};

    using StageDriver::StageDriver;

    void stageChange() override {
        if (soundStep >= static_cast<int>(SOUNDS.size())) return;
        if (game && game->soundMaster) game->soundMaster->playSE(SOUNDS[soundStep]);
        ++soundStep;
    }

private:
    int soundStep = 0;
};

} // namespace

void register_STAGE_YOYO(rt::Registry& registry) {
    StageDriver::regist(registry, YOYO,
                        [](const std::any& context) { return std::make_shared<StageYoyo>(YOYO, context); });
}
