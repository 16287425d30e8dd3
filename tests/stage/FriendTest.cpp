#include "StageDefinitionFixture.h"

#include <string>
#include <vector>

namespace {

// Stage FRIEND (row 39), made by name from the game's library and driven on the stage root as the
// game scene and the item view drive it: taps on Souta, the box's progress passed on every frame, the
// dialogue's scene changes and pose changes.
class FriendTest : public StageDefinitionsTest {
protected:
    std::shared_ptr<StageDriver> friendStage(bool after = false) { return stage("FRIEND", 39, after); }

    // One tap on Souta, read back as the talk it starts.
    std::string tapSouta(STAGE_BASE& s) {
        s.chengeStep("nazotoki");
        tapOn(at(s, "_char1HitAreaMC"));
        s.play_loop();
        return takeTalk(s);
    }
};

// What the box's view has passed on (0: not looked at, 1: looked at while still locked) between the
// taps on Souta, and the talk each tap gives: his hint about the envelope once, at the first tap after
// the box was looked at.
TEST_F(FriendTest, TheHintAboutTheEnvelopeComesOnceAfterTheBoxWasLookedAt) {
    struct Step {
        int value; // passed on for a few frames before the tap; -1: nothing passed
        const char* talk;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } const cases[] = {
        {"never looked at", {{-1, "talk_1_1"}, {0, "talk_1_1"}, {0, "talk_1_1"}}},
        {"looked at before the first tap", {{1, "talk_1_2"}, {1, "talk_1_1"}, {1, "talk_1_1"}}},
        {"a tap, then the box", {{0, "talk_1_1"}, {1, "talk_1_2"}, {1, "talk_1_1"}}},
        {"the box, then nothing passed", {{1, "talk_1_2"}, {-1, "talk_1_1"}, {0, "talk_1_1"}}},
        {"the box, then taps past it", {{1, "talk_1_2"}, {1, "talk_1_1"}, {1, "talk_1_1"}, {1, "talk_1_1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = friendStage();
        int tap = 0;
        for (const Step& step : c.steps) {
            for (int frame = 0; step.value >= 0 && frame < 3; ++frame)
                s->changeBehavior(step.value);
            const int sounds = countSound("SE_TAP");
            EXPECT_EQ(tapSouta(*s), step.talk) << "tap " << ++tap;
            EXPECT_EQ(countSound("SE_TAP"), sounds + 1);
        }
        h.stage().removeChild(*s);
    }
}

// Every change of scene the dialogue orders starts the crossing bell again, in the puzzle step, the
// closing dialogue and an after-story played alone.
TEST_F(FriendTest, EverySceneChangeStartsTheCrossingBell) {
    struct Case {
        const char* step;
        bool after;
        int calls;
    } const cases[] = {
        {"nazotoki", false, 1}, {"scenario_2", false, 3}, {"scenario_3", false, 2}, {"scenario_3", true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        auto s = friendStage(c.after);
        s->chengeStep(c.step);
        const int before = countSound("SE_FUMIKIRI");
        for (int call = 1; call <= c.calls; ++call) {
            s->stageChange();
            EXPECT_EQ(countSound("SE_FUMIKIRI"), before + call);
        }
        h.stage().removeChild(*s);
    }
}

// The closing dialogue's pose changes: every one sends both the boy and Souta to their glad frame, so
// after any number of them (and after a frame set back by hand) both stand on frame 2.
TEST_F(FriendTest, RepeatedPoseChangesKeepBothClosingFiguresGlad) {
    for (const bool after : {false, true})
        for (const int calls : {1, 2, 5}) {
            SCOPED_TRACE(std::to_string(calls) + (after ? " in an after-story alone" : ""));
            auto s = friendStage(after);
            s->chengeStep("scenario_2");
            auto& boku = dynamic_cast<rt::Clip&>(at(*s, "_bokuScenario2MC"));
            auto& souta = dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario2MC"));
            for (int call = 0; call < calls; ++call)
                s->changeChar();
            EXPECT_EQ(boku.currentFrame(), 2);
            EXPECT_EQ(souta.currentFrame(), 2);
            boku.showFrame(1);
            souta.showFrame(3);
            s->changeChar();
            EXPECT_EQ(boku.currentFrame(), 2);
            EXPECT_EQ(souta.currentFrame(), 2);
            h.stage().removeChild(*s);
        }
}

// The leaving fade takes Souta and the opened box away, 0.05 of opacity a call, and leaves the boy.
TEST_F(FriendTest, TheLeavingFadeTakesSoutaAndTheBoxButNotTheBoy) {
    auto s = friendStage();
    s->chengeStep("scenario_2");
    rt::Node& boku = at(*s, "_bokuScenario2MC");
    for (int call = 0; call < 10; ++call)
        s->section2_Exit();
    for (const char* name : {"_char1Scenario2MC", "_subItem2MC"})
        EXPECT_NEAR(at(*s, name).alpha(), 0.5, 1e-9) << name;
    for (int call = 0; call < 11; ++call)
        s->section2_Exit();
    for (const char* name : {"_char1Scenario2MC", "_subItem2MC"})
        EXPECT_FALSE(at(*s, name).visible()) << name;
    EXPECT_TRUE(boku.visible());
    EXPECT_DOUBLE_EQ(boku.alpha(), 1);
}

// Souta takes no dropped item, wherever it is let go.
TEST_F(FriendTest, NothingDroppedOnTheStageIsTaken) {
    auto s = friendStage();
    for (const char* target : {"_char1HitAreaMC", "_char1TalkMC", "_kakudai1HitAreaMC", "_subItem1MC"})
        for (int item = 1; item <= 7; ++item) {
            swipe->itemSet("FRIEND", item, 1);
            const rt::Rect box = at(*s, target).boundsIn(nullptr);
            swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
            EXPECT_FALSE(s->hitTestMC(*swipe)) << target << " " << item;
        }
}

} // namespace
