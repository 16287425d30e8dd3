#pragma once
// A test-only stage clip that fills every slot of the stage base and uses every base flag: all
// figures, both characters, seven item and zoom hotspots, three general hotspots, a leaving guest
// (character 2's talk clip), an entering character (character 2 of step 2) and drop targets that use up
// item 1 (general hotspot 1, by box) and item 2 (general hotspot 2, by shape). Its talk counts are given, so
// tables of talk choices need no data row. Drawn from tests/data/stage/library/STAGE_FIXTURE.json.
#include "stage/STAGE_BASE.h"

#include "mc/SwipeItemMC.h"
#include "runtime/Library.h"

#include <memory>
#include <string>

class FixtureStage : public STAGE_BASE {
public:
    FixtureStage(const std::any& context, int talk1Max, int talk2Max) : STAGE_BASE(context) {
        TALK1_MAX = talk1Max;
        TALK2_MAX = talk2Max;
    }

    static std::shared_ptr<FixtureStage> create(const rt::Library& library, const std::any& context,
                                                int talk1Max, int talk2Max) {
        auto stage = std::make_shared<FixtureStage>(context, talk1Max, talk2Max);
        library.build(*stage, "STAGE_FIXTURE", context);
        return stage;
    }

    void _start(bool /*_isAfter*/ = false) override {
        haikeiAfterMC = takeMC("_haikeiAfterMC");
        bokuScenario1MC = takeMC("_bokuScenario1MC");
        bokuScenario2MC = takeMC("_bokuScenario2MC");
        bokuScenario3MC = takeMC("_bokuScenario3MC");
        char1Scenario1MC = takeMC("_char1Scenario1MC");
        char1Scenario2MC = takeMC("_char1Scenario2MC");
        char1Scenario3MC = takeMC("_char1Scenario3MC");
        char2Scenario1MC = takeMC("_char2Scenario1MC");
        char2Scenario2MC = takeMC("_char2Scenario2MC");
        char2Scenario3MC = takeMC("_char2Scenario3MC");
        char1TalkMC = takeMC("_char1TalkMC");
        char2TalkMC = takeMC("_char2TalkMC");
        subItem1MC = takeMC("_subItem1MC");
        subItem2MC = takeMC("_subItem2MC");
        addChar1Event(childByName("_char1HitAreaMC"));
        addChar2Event(childByName("_char2HitAreaMC"));
        const Handler items[] = {[this] { onItem1(); }, [this] { onItem2(); }, [this] { onItem3(); },
                                 [this] { onItem4(); }, [this] { onItem5(); }, [this] { onItem6(); },
                                 [this] { onItem7(); }};
        const Handler zooms[] = {[this] { onKakudai1(); }, [this] { onKakudai2(); }, [this] { onKakudai3(); },
                                 [this] { onKakudai4(); }, [this] { onKakudai5(); }, [this] { onKakudai6(); },
                                 [this] { onKakudai7(); }};
        for (int n = 1; n <= SLOT_COUNT; ++n) {
            addItemEvent(childByName("_stageItem" + std::to_string(n) + "MC"), items[n - 1], n);
            addKakudaiEvent(childByName("_kakudai" + std::to_string(n) + "HitAreaMC"), zooms[n - 1], n);
        }
        for (int n = 1; n <= 3; ++n)
            addEvent(
                childByName("_stage" + std::to_string(n) + "HitAreaMC"), [this, n] { lastStageTap = n; }, n);
    }

    void chengeStep(const std::string& _step) override {
        if (!beginStep(_step)) return;
        if (_step == "scenario_1") showMC({bokuScenario1MC, char1Scenario1MC, char2Scenario1MC});
        if (_step == "scenario_2") showMC({bokuScenario2MC, char1Scenario2MC});
        if (_step == "scenario_3")
            showMC({haikeiAfterMC, bokuScenario3MC, char1Scenario3MC, char2Scenario3MC});
        if (_step != "nazotoki") return;
        showMC({char1TalkMC, char2TalkMC, char1HitAreaMC, char2HitAreaMC, subItem1MC, subItem2MC});
        for (const auto& slot : stageItemMC)
            showMC({slot});
        for (const auto& slot : stageKakudaiMC)
            showMC({slot});
        for (const auto& slot : stageMC)
            showMC({slot});
    }

    void kyakuExit() override {
        kyakuExitMC = char2TalkMC;
        kyakuExitFlg = 1;
        kyakuExitStat = 1;
    }

    void charEnter() override {
        auto mc = char2Scenario2MC.lock();
        mc->setVisible(true);
        mc->setAlpha(0);
        charEnterMC = char2Scenario2MC;
        charEnterFlg = 1;
        charEnterStat = 1;
    }

    // Item 1 is used up when its box meets general hotspot 1, item 2 when its origin lies in hotspot 2.
    bool hitTestMC(SwipeItemMC& _mc) override {
        const bool hit = (_mc.getItemNo() == 1 && hitTestObject(_mc, stageMC[0])) ||
                         (_mc.getItemNo() == 2 && hitTestPoint(_mc, stageMC[1]));
        if (hit) useItemFlg = 1;
        return hit;
    }

    void setTalk1(int n) { talk1Flg = n; }
    int charEnterState() const { return charEnterStat; }

    int lastStageTap = 0; // general hotspot last tapped
};
