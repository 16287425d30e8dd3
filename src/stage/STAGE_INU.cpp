// Stage 10, INU: Kenta's puppy has run off with his sock. Kenta's talks go through five in turn; the
// chewing bone (item 1, from his first talk) dropped on the dog's drawn shape, not merely its box,
// makes the dog let go and move aside: the dog's doghouse (zoom view 1) opens, and the sock found
// there solves the stage. The dog has a second touch area that answers as the dog once it has moved.
#include "stage/StageDriver.h"

#include "lib/SoundMaster.h"
#include "mc/SwipeItemMC.h"

namespace {

using namespace stagedef;

const StageDef INU = {
    .tag = "INU",
    .file = __FILE__,
    .children = {{"_dogHitAreaMC", Slot::Stage, 1}},
    .flags = {"talk2Read", "talk3Read", "talk4Read", "talk5Read", "moveDog"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_char2Scenario1MC"}}},
              {"nazotoki", {{"_char1TalkMC"}, {"_char2TalkMC"}, {"_char1HitAreaMC"}, {"_char2HitAreaMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_bokuScenario3MC"}}}},
    // Kenta's talks in turn, the last one again and again; never his opening talk.
    .talks = {{1, "talk_1_2", {"talk2Read", 0}, "talk2Read"},
              {1, "talk_1_3", {"talk3Read", 0}, "talk3Read"},
              {1, "talk_1_4", {"talk4Read", 0}, "talk4Read"},
              {1, "talk_1_5", {"talk5Read", 0}, "talk5Read"},
              {1, "talk_1_6"},
              {2, "talk_2_2", {"moveDog"}},
              {2, "talk_2_1"}},
    .taps = {{.area = "_dogHitAreaMC", .asChar = 2}},
    .drops = {{1, "_char2TalkMC", HitBy::Shape, nullptr, nullptr, true}},
    .poses = {{{"_char1Scenario2MC", 2}}}, // Kenta hugging the dog; later calls leave him so
};

class StageInu : public StageDriver {
public:
    using StageDriver::StageDriver;

    // The dog barks at the tap; its talk follows on the next frame.
    void onHukidasi2() override {
        StageDriver::onHukidasi2();
        bark();
    }

    // The bone taken: the dog gives up its place by the doghouse.
    bool hitTestMC(SwipeItemMC& _mc) override {
        if (!StageDriver::hitTestMC(_mc)) return false;
        if (auto dog = clip("_char2TalkMC").as<rt::Clip>()) dog->showFrame(2);
        showMC({clip("_kakudai1HitAreaMC"), clip("_dogHitAreaMC")});
        if (auto area = clip("_char2HitAreaMC").lock()) area->setVisible(false);
        bark();
        setFlag("moveDog");
        return true;
    }

private:
    void bark() {
        if (game && game->soundMaster) game->soundMaster->playSE("SE_DOG");
    }
};

} // namespace

void register_STAGE_INU(rt::Registry& registry) {
    StageDriver::regist(registry, INU,
                        [](const std::any& context) { return std::make_shared<StageInu>(INU, context); });
}
