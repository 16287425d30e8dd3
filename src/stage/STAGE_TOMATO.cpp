#include "stage/STAGE_TOMATO.h"

#include "Tables.h"
#include "mc/SwipeItemMC.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

namespace {
constexpr int TOMATO_ITEM = 1;       // the dirty tomato
constexpr int TALK_AFTER_PICKUP = 2; // character 1's regular talk once the tomato is found
constexpr int TALK_ON_CHAR = 3;      // event talk: the tomato dropped on the character
constexpr int TALK_ON_FAUCET = 4;    // event talk: the tomato dropped on the faucet
} // namespace

rt::Contract STAGE_TOMATO::contract() {
    rt::Contract c = baseContract();
    c.symbol = "STAGE_TOMATO";
    c.children = {
        {"_bokuScenario1MC", rt::ChildKind::Symbol},  {"_bokuScenario2MC", rt::ChildKind::Symbol},
        {"_char1Scenario1MC", rt::ChildKind::Symbol}, {"_char1Scenario2MC", rt::ChildKind::Symbol},
        {"_char1TalkMC", rt::ChildKind::Symbol},      {"_char1HitAreaMC", rt::ChildKind::Hit},
        {"_stageItem1MC", rt::ChildKind::Symbol},     {"_kakudai1HitAreaMC", rt::ChildKind::Hit},
        {"_subItem1MC", rt::ChildKind::Symbol},       {"dummy", rt::ChildKind::Any},
    };
    for (int talk : {TALK_ON_CHAR, TALK_ON_FAUCET})
        c.steps.push_back(Tables::TAG_TALK + std::string("1_") + std::to_string(talk));
    return c;
}

void STAGE_TOMATO::_start(bool /*_isAfter*/) {
    bokuScenario1MC = takeMC("_bokuScenario1MC");
    bokuScenario2MC = takeMC("_bokuScenario2MC");
    char1Scenario1MC = takeMC("_char1Scenario1MC");
    char1TalkMC = takeMC("_char1TalkMC");
    char1Scenario2MC = takeMC("_char1Scenario2MC");
    subItem1MC = takeMC("_subItem1MC");
    addItemEvent(
        childByName("_stageItem1MC"), [this] { onItem1(); }, 1);
    addChar1Event(childByName("_char1HitAreaMC"));
    addKakudaiEvent(
        childByName("_kakudai1HitAreaMC"), [this] { onKakudai1(); }, 1);
}

void STAGE_TOMATO::chengeStep(const std::string& _step) {
    if (!beginStep(_step)) return;
    if (_step == "scenario_1")
        showMC({bokuScenario1MC, char1Scenario1MC, stageItemMC[0], subItem1MC});
    else if (_step == "nazotoki")
        showMC({char1TalkMC, char1HitAreaMC, stageItemMC[0], stageKakudaiMC[0]});
    else if (_step == "scenario_2")
        showMC({bokuScenario2MC, char1Scenario2MC});
}

void STAGE_TOMATO::onItem1() {
    STAGE_BASE::onItem1();
    talk1Flg = TALK_AFTER_PICKUP;
}

// The character is tested before the faucet; both only talk, so the tomato goes back to the bar.
bool STAGE_TOMATO::hitTestMC(SwipeItemMC& _mc) {
    if (_mc.getItemNo() != TOMATO_ITEM) return false;
    if (hitTestObject(_mc, char1TalkMC))
        talkSet(1, TALK_ON_CHAR);
    else if (hitTestObject(_mc, stageKakudaiMC[0]))
        talkSet(1, TALK_ON_FAUCET);
    return false;
}

void register_STAGE_TOMATO(rt::Registry& registry) {
    registry.add(
        "STAGE_TOMATO",
        [](const rt::Library& library, const std::any& context) {
            auto clip = std::make_shared<STAGE_TOMATO>(context);
            library.build(*clip, "STAGE_TOMATO", context);
            return clip;
        },
        STAGE_TOMATO::contract());
}
