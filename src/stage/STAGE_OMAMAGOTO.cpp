// Stage 20, OMAMAGOTO: Koharu plays house on the veranda, but her four toy vegetables have come
// apart. Their tops lie in the toy kitchen's two close-ups (zoom views 1 and 2), their halves here
// and there (view 3 under the low table); each vegetable put together is handed to her, and the
// fourth solves the stage. Her mother comes in at the end of the story and again in the after-story.
#include "stage/StageDriver.h"

#include <array>

namespace {

using namespace stagedef;

// Each finished vegetable (items 5 to 8) handed to Koharu counts; the fourth clears without a talk.
std::vector<Drop> handOver() {
    std::vector<Drop> rows;
    for (int item = 5; item <= 8; ++item) {
        rows.push_back({.item = item,
                        .target = "_char1HitAreaMC",
                        .useUp = true,
                        .counts = "clearJunbiFlg",
                        .clear = true,
                        .when = {"clearJunbiFlg", 3}});
        rows.push_back({.item = item,
                        .target = "_char1HitAreaMC",
                        .talk = "talk_1_2",
                        .useUp = true,
                        .counts = "clearJunbiFlg"});
    }
    return rows;
}

const StageDef OMAMAGOTO = {
    .tag = "OMAMAGOTO",
    .file = __FILE__,
    .children = {{"_hikidoMC"}, {"_tomatoMC"}, {"_nasuMC"}, {"_ninjinMC"}, {"_daikonMC"}},
    .flags = {"clearJunbiFlg"},
    .steps = {{"scenario_1",
               {{"_bokuScenario1MC"},
                {"_char1Scenario1MC"},
                {"_char2Scenario1MC"},
                {"_tomatoMC"},
                {"_nasuMC"},
                {"_ninjinMC"},
                {"_daikonMC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_stage1HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"},
                {"_kakudai3HitAreaMC"},
                {"_tomatoMC"},
                {"_nasuMC"},
                {"_ninjinMC"},
                {"_daikonMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}}, "SE_HIGURASHI"}},
    .taps = {{.area = "_stage1HitAreaMC", .sound = "SE_SURAIDO", .toggle = "_hikidoMC"}},
    .drops = handOver(),
    .values = {{1, nullptr, {"_tomatoMC"}},
               {2, nullptr, {"_nasuMC"}},
               {3, nullptr, {"_ninjinMC"}},
               {4, nullptr, {"_daikonMC"}}},
    .rules = {.itemView = {.number = {.of = StageRules::Number::LeftValue, .views = {1, 2}}},
              .relations = {.cleared = {{18}}, .after = {{4}}}},
};

// The entries and the poses share one count of calls: the mother comes in at the end of the story
// and at the start of the after-story, then three poses follow; a call out of its turn does nothing.
class StageOmamagoto : public StageDriver {
public:
    using StageDriver::StageDriver;

    void _start(bool _isAfter) override {
        StageDriver::_start(_isAfter);
        if (_isAfter) charStep = 1;
    }

    void charEnter() override {
        if (charStep >= static_cast<int>(ENTERS.size())) return;
        fadeIn(ENTERS[charStep]);
        ++charStep;
    }

    void changeChar() override {
        const int row = charStep - static_cast<int>(ENTERS.size());
        if (row < 0 || row >= static_cast<int>(POSES.size())) return;
        if (auto mc = clip(POSES[row].name).as<rt::Clip>()) mc->showFrame(POSES[row].frame);
        ++charStep;
    }

private:
    static constexpr std::array<const char*, 2> ENTERS = {"_char2Scenario2MC", "_char2Scenario3MC"};
    static constexpr std::array<Pose, 3> POSES = {
        {{"_char1Scenario3MC", 2}, {"_char2Scenario3MC", 2}, {"_char1Scenario3MC", 1}}};

    int charStep = 0;
};

} // namespace

void register_STAGE_OMAMAGOTO(rt::Registry& registry) {
    StageDriver::regist(registry, OMAMAGOTO, [](const std::any& context) {
        return std::make_shared<StageOmamagoto>(OMAMAGOTO, context);
    });
}
