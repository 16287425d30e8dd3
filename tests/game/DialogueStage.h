#pragma once
// A test-only stage clip for the dialogue commands: it lets a guest leave (character 2's talk clip),
// a character enter (character 2's scenario clip), and records every call the game scene makes on
// it, so a test sees the exact effect of each command word. Items dropped on character 1 are used
// up, on character 2 they start a talk. Registered as "STAGE_FIXTURE" in the
// game's class registry by the test that uses it; drawn from tests/data/game/library.
#include "mc/SwipeItemMC.h"
#include "stage/STAGE_BASE.h"

#include <string>
#include <vector>

class DialogueStage : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;
    const char* kind() const override { return "DialogueStage"; }

    void _start(bool /*_isAfter*/ = false) override {
        char1TalkMC = takeMC("_char1TalkMC");
        char2TalkMC = takeMC("_char2TalkMC");
        char2Scenario1MC = takeMC("_char2Scenario1MC");
        addChar1Event(childByName("_char1HitAreaMC"));
    }

    void chengeStep(const std::string& _step) override {
        calls.push_back("chengeStep " + _step);
        if (!beginStep(_step)) return;
        if (_step == "nazotoki") showMC({char1TalkMC, char2TalkMC, char1HitAreaMC});
        if (_step == "scenario_1") showMC({char1TalkMC, char2TalkMC});
    }

    void kyakuExit() override {
        calls.push_back("kyakuExit");
        kyakuExitMC = char2TalkMC;
        kyakuExitFlg = 1;
        kyakuExitStat = 1;
    }

    void charEnter() override {
        calls.push_back("charEnter");
        if (auto mc = char2Scenario1MC.lock()) {
            mc->setVisible(true);
            mc->setAlpha(0);
        }
        charEnterMC = char2Scenario1MC;
        charEnterFlg = 1;
        charEnterStat = 1;
    }

    // A drop on character 1 uses the item up; one on character 2 only starts a talk.
    bool hitTestMC(SwipeItemMC& item) override {
        calls.push_back("hitTestMC " + std::to_string(item.getItemNo()));
        if (hitTestPoint(item, char1TalkMC)) {
            useItemFlg = 1;
            return true;
        }
        if (hitTestPoint(item, char2TalkMC)) changeStep1Tag = "talk_1_2";
        return false;
    }

    void pickUp(int no) { itemFlg = no; } // as a tap on the stage's item `no` does

    void changeChar() override { calls.push_back("changeChar"); }
    void stageChange() override { calls.push_back("stageChange"); }
    void kaiwaEnd() override { calls.push_back("kaiwaEnd"); }

    std::vector<std::string> calls; // in order, since the clip was made
};
