// Stage 29, BON: on the night of the summer festival of the dead the boy and his grandfather come to
// clean the family grave. The rag lies by the well; the graveyard (zoom view 1) is a walk in the dark,
// where the incense smoke leans toward the family's grave; wiped clean (zoom view 2), the stage is
// solved. The grandmother comes with the lanterns as the grandfather goes to light them.
#include "stage/StageDriver.h"

namespace {

using namespace stagedef;

const StageDef BON = {
    .tag = "BON",
    .file = __FILE__,
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}}},
              {"nazotoki",
               {{"_char1TalkMC"}, {"_char1HitAreaMC"}, {"_kakudai1HitAreaMC"}, {"_stageItem1MC"}}},
              {"scenario_2", {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_char2Scenario3MC"}}}},
    .enter = "_char2Scenario2MC",
    .exit = "_char1Scenario2MC",
    .rules = {.relations = {.after = {{21}}}},
};

// The grandfather's two talks take turns, from the first tap on.
class StageBon : public StageDriver {
public:
    using StageDriver::StageDriver;

    void onHukidasi1() override {
        talk1Flg = talk1Flg == 1 ? 2 : 1;
        StageDriver::onHukidasi1();
    }
};

} // namespace

void register_STAGE_BON(rt::Registry& registry) {
    StageDriver::regist(registry, BON,
                        [](const std::any& context) { return std::make_shared<StageBon>(BON, context); });
}
