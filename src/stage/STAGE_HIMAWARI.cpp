// Stage 11, HIMAWARI: the mother asks for the sunflower's seeds. The flower head (zoom view 1) holds
// 397 of them, the ground under the leaves (zoom view 2) the last three; the item view counts them and
// solves the stage at 400. The stage has no items; its counter shows how many seeds are still to
// gather, and sits under the top of the visible area as the game scene's header does.
#include "stage/StageDriver.h"

#include "lib/Pro.h"
#include "runtime/TextField.h"

#include <string>

namespace {

using namespace stagedef;

const StageDef HIMAWARI = {
    .tag = "HIMAWARI",
    .file = __FILE__,
    .children = {{"_counterMC"}},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_subItem1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_subItem1MC"},
                {"_char1HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"},
                {"_counterMC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_subItem1MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_bokuScenario3MC"}}}},
    .leaveFade = {"_subItem1MC"},
    // All seeds picked in the two views solve the stage.
    .rules = {.itemView = {.number = {.of = StageRules::Number::Sum, .views = {1, 2}, .solvedAt = 400}}},
};

class StageHimawari : public StageDriver {
public:
    static constexpr int TANE_MAX = 400; // seeds in all

    StageHimawari(const StageDef& stage, const std::any& context)
        : StageDriver(stage, context), stdY(game && game->pro ? game->pro->getStdY() : 0) {}

    void _start(bool _isAfter = false) override {
        StageDriver::_start(_isAfter);
        if (auto counter = clip("_counterMC").lock()) counter->setY(counter->y() + stdY);
        showLeft();
    }

protected:
    // The item view's sum of the seeds gathered, every frame; only a change is written.
    void onValue(int value) override {
        if (value == taneNum) return;
        taneNum = value;
        showLeft();
    }

private:
    void showLeft() {
        auto counter = clip("_counterMC").lock();
        auto* text = counter ? dynamic_cast<rt::TextField*>(counter->childByName("_taneNumTxt")) : nullptr;
        if (text) text->setText(std::to_string(TANE_MAX - taneNum));
    }

    const int stdY; // the top of the visible area, 0 to -75
    int taneNum = 0;
};

} // namespace

void register_STAGE_HIMAWARI(rt::Registry& registry) {
    StageDriver::regist(registry, HIMAWARI, [](const std::any& context) {
        return std::make_shared<StageHimawari>(HIMAWARI, context);
    });
}
