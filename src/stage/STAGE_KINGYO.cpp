// Stage 8, KINGYO: Sakura's goldfish from the festival needs a tub of water. Her first talk hands
// over the goldfish; the hose and the fan lie in the yard. Her mother sits resting by the tub (zoom
// hotspot 1, locked while she is there); the fan given to her cools her, and she goes in (the leave
// ordered by her talk). The hose fitted to the water tap (zoom view 2) shows running to the tub, and
// with the water on, the goldfish put into the filled tub (zoom view 1) solves the stage.
#include "stage/StageDriver.h"

#include "kakudaiItem/KakudaiKingyoJunbi.h"
#include "pop/ItemPopGlue.h"

namespace {

using namespace stagedef;

// The tub (view 1) learns how far the hose and water were set up at the tap (view 2) when shown,
// unless the water already runs in it.
void tubLearnsTheHose(ItemViewAccess& pop, int no, KakudaiBaseMC& view) {
    auto* tub = dynamic_cast<KakudaiKingyoJunbi*>(&view);
    auto* hose = ItemPopGlue::role<KakudaiKingyoJunbi>(pop, 2);
    if (no == 1 && tub && hose && tub->getKingyoJunbiFlg() != 2)
        tub->setKingyoJunbiFlg(hose->getKingyoJunbiFlg());
}

const StageDef KINGYO = {
    .tag = "KINGYO",
    .file = __FILE__,
    .flags = {"kingyoGet", "hahaExit", "hose"},
    .steps = {{"scenario_1",
               {{"_bokuScenario1MC"},
                {"_char1Scenario1MC"},
                {"_char2TalkMC"},
                {"_stageItem2MC"},
                {"_stageItem3MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char2TalkMC"},
                {"_char1HitAreaMC"},
                {"_char2HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_kakudai2HitAreaMC"},
                {"_stageItem2MC"},
                {"_stageItem3MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}}},
              {"scenario_3",
               {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}, {"_subItem2MC"}},
               "SE_HIGURASHI"}},
    .talks = {{1, "talk_1_2", {"kingyoGet", 0}, "kingyoGet"}, {1, "talk_1_3"}},
    .taps = {{.area = "_kakudai1HitAreaMC",
              .when = {"hahaExit", 0},
              .sound = "SE_TAP",
              .remark = "boku_talk_1_1"}},
    .drops = {{3, "_char2HitAreaMC", HitBy::Box, "talk_2_2", nullptr, true, 0, {"_char2TalkMC", 2}}},
    .values = {{1, "hose", {}, {"_subItem1MC"}}},
    .poses = {{{"_char1Scenario3MC", 2}}},
    .exit = "_char2TalkMC",
    .rules = {.itemView = {.number = {.of = StageRules::Number::Value, .views = {2}},
                           .onBuild = tubLearnsTheHose},
              .relations = {.cleared = {{12}, {18}}, .after = {{7}}}},
};

class KingyoStage : public StageDriver {
public:
    using StageDriver::StageDriver;

    // The mother goes in: the tub is free and she takes no more taps.
    void kyakuExit() override {
        StageDriver::kyakuExit();
        setFlag("hahaExit");
        if (auto area = clip("_char2HitAreaMC").lock()) area->setVisible(false);
    }
};

} // namespace

void register_STAGE_KINGYO(rt::Registry& registry) {
    StageDriver::regist(registry, KINGYO, [](const std::any& context) {
        return std::make_shared<KingyoStage>(KINGYO, context);
    });
}
