// Stage 5, HIMITSU: Taro's secret base on the hill, and his test for a new
// member. The box before the base (zoom hotspot 1, its hub view) opens with the
// four dials of its lock, whose turns the pattern on the box's side tells; the
// memo inside is the stage's clear. Taro always answers with his test; Koro the
// dog barks at once and talks a frame later. When the memo is read out in the
// closing dialogue, the stars come out over the hill and twinkle on through the
// after-story.
#include "stage/StageDriver.h"

#include "mc/ItemStarMC.h"

#include <array>

namespace {

using namespace stagedef;

const StageDef HIMITSU = {
    .tag = "HIMITSU",
    .file = __FILE__,
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_char2Scenario1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char2TalkMC"},
                {"_char1HitAreaMC"},
                {"_char2HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_subItem1MC"}}},
              {"scenario_2",
               {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_char2TalkMC"}, {"_subItem1MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_bokuScenario3MC"}, {"_subItem2MC"}}}},
    .talks = {{1, "talk_1_2"}, {2, "talk_2_1", {}, nullptr, "SE_DOG"}},
    .leaveFade = {"_subItem1MC"},
    .rules = {.stepsInClosingDialogue = true,
              .delayChangeIsSceneChange = true,
              .itemView = {.handOver = {.lock = 2, .hubs = {1}, .focus = 1}},
              .relations = {.cleared = {{13}}}},
};

// The stars: the first twinkles once, the others again and again, each after
// its own wait (frames).
struct Star {
    const char* name;
    int delay;
    bool once;
};
constexpr std::array<Star, 4> STARS = {
    {{"_firstStarMC", 1, true}, {"_star1MC", 56, false}, {"_star2MC", 112, false}, {"_star3MC", 144, false}}};

// The stars are no slot's children, so no step change hides them.
class HimitsuStage : public StageDriver {
public:
    using StageDriver::StageDriver;

    void _start(bool _isAfter) override {
        StageDriver::_start(_isAfter);
        for (std::size_t i = 0; i < STARS.size(); ++i)
            if (auto* star = dynamic_cast<ItemStarMC*>(childByName(STARS[i].name))) {
                star->_stop();
                stars[i] = star->handle();
            }
    }

    void stageChange() override { animStat = 1; }

    // Driven before they are started, so that their waits count from the next
    // frame.
    void play_loop() override {
        StageDriver::play_loop();
        if (animStat != 1) return;
        for (const rt::Handle& star : stars)
            if (auto mc = star.as<ItemStarMC>()) mc->play_loop();
        if (starStartFlg) return;
        starStartFlg = true;
        for (std::size_t i = 0; i < STARS.size(); ++i)
            if (auto mc = stars[i].as<ItemStarMC>()) mc->_start(STARS[i].delay, STARS[i].once);
    }

    void _remove() override {
        animStat = 0;
        for (rt::Handle& star : stars) {
            if (auto mc = star.as<ItemStarMC>()) mc->_remove();
            star = {};
        }
        StageDriver::_remove();
    }

private:
    std::array<rt::Handle, STARS.size()> stars;
    int animStat = 0;          // 1 once the stars run
    bool starStartFlg = false; // they are started once
};

} // namespace

void register_STAGE_HIMITSU(rt::Registry& registry) {
    StageDriver::regist(registry, HIMITSU, [](const std::any& context) {
        return std::make_shared<HimitsuStage>(HIMITSU, context);
    });
}
