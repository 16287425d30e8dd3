#include "StageDefinitionFixture.h"

#include "lib/SoundMaster.h"
#include "runtime/Clip.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Stage 13, SUIKAWARI, made by name from the game's library and played as the game scene plays it:
// the buttons touched through the harness, one call of the stage's frame step a frame, the
// dialogue's end told to the stage as the scene tells it.
class SuikawariTest : public StageDefinitionsTest {
protected:
    static constexpr int STAGE_NO = 13;
    static constexpr int RIGHT = 1;
    static constexpr int LEFT = 2;

    void SetUp() override {
        s = stage("SUIKAWARI", STAGE_NO);
        h.frames(3); // past the buttons' first 100 ms
    }

public: // the set-ups of the table's cases place things on the sand
    rt::Node& node(const std::string& path) const { return byPath(*s, path); }
    rt::Node& player() const { return node("_suikawariMC/_playerMC"); }
    rt::Node& kani() const { return node("_suikawariMC/_kaniMC"); }
    rt::Node& yadokari(int n) const { return node("_suikawariMC/_yadokari" + std::to_string(n) + "MC"); }
    rt::Node& suika() const { return node("_suikawariMC/_suikaMC"); }
    rt::Node& cover() const { return node("_fadeMC"); }
    rt::Node& panel() const { return node("_suikawariMC/_moveBtnMC"); }

protected:
    // A button pressed and let go, then the frame that takes the press.
    void press(int button) {
        tapOn(node(std::string("_suikawariMC/_moveBtnMC/_dialogMC/") +
                   (button == RIGHT ? "_rightBtn" : "_leftBtn")));
        s->play_loop();
    }
    // Frames until the stage asks for a remark; the frames it took (0: none within `max`).
    int framesToRemark(int max = 400) {
        for (int n = 1; n <= max; ++n) {
            s->play_loop();
            if (!s->changeStepBokuTag.empty() || s->clearDentatuFlg) return n;
        }
        return 0;
    }
    // The remark's dialogue read and ended, as the game scene ends it.
    void endTalk() {
        takeRemark(*s);
        s->chengeStep("nazotoki");
        s->kaiwaEnd();
    }
    // Frames until the black cover is gone and the run waits for its first press.
    int framesToClear(int max = 100) {
        for (int n = 1; n <= max; ++n) {
            s->play_loop();
            if (!cover().visible()) return n;
        }
        return 0;
    }
    // Level 1 reached at once: the watermelon set under the player's feet, its dialogue ended.
    void toLevelTwo() {
        const rt::Point back{suika().x(), suika().y()};
        suika().setPosition({player().x(), player().y() + 70});
        press(RIGHT);
        ASSERT_EQ(framesToRemark(), 1);
        ASSERT_EQ(takeRemark(*s), "boku_talk_1_3");
        suika().setPosition(back);
        s->changeChar(); // split
        s->changeChar(); // the sand cleared away
        endTalk();
        ASSERT_GT(framesToClear(), 0);
    }

    // The last start of `sound` was stopped later: its channel's stop comes after it in the log.
    bool stoppedAfterItsStart(const std::string& sound) const {
        const std::vector<std::string> lines = h.audio();
        std::string channel;
        std::size_t at = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::istringstream in(lines[i]);
            std::string time, op, ch, name;
            in >> time >> op >> ch >> name;
            if (op == "start" && name == sound) {
                channel = ch;
                at = i;
            }
        }
        for (std::size_t i = at + 1; !channel.empty() && i < lines.size(); ++i)
            if (lines[i].ends_with("stop " + channel)) return true;
        return false;
    }

    std::shared_ptr<StageDriver> s;
};

// Each way to fail, and the goal against a failure of the same frame: the remark asked for and the
// walking frame it comes on, from a set-up of the sand (the player, a crab or the watermelon moved
// into place) and a first press.
TEST_F(SuikawariTest, EachFailureGivesItsRemarkOnItsFrameAndTheGoalWinsATie) {
    struct Case {
        const char* name;
        int level;
        std::function<void(SuikawariTest&)> setUp;
        int button;
        const char* remark;
        int frame; // walking frames from the press
    } const cases[] = {
        {"off the left edge", 1, [](SuikawariTest&) {}, LEFT, "boku_talk_1_1", 54},
        {"off the right edge", 1, [](SuikawariTest& t) { t.player().setX(600); }, RIGHT, "boku_talk_1_1", 7},
        {"past the watermelon's line", 1,
         [](SuikawariTest& t) {
             t.player().setPosition({100, t.suika().y() + t.player().height() - 1});
         },
         LEFT, "boku_talk_1_1", 1},
        {"into a walking hermit crab", 1, [](SuikawariTest&) {}, RIGHT, "boku_talk_1_2", 22},
        {"the crab is not there at level 1", 1,
         [](SuikawariTest& t) {
             t.kani().setPosition({300, 300});
         },
         LEFT, "boku_talk_1_1", 54},
        {"into a standing hermit crab", 2,
         [](SuikawariTest& t) {
             t.player().setPosition({460, 230});
         },
         RIGHT, "boku_talk_1_2", 1},
        {"into the crab", 2,
         [](SuikawariTest& t) {
             t.kani().setPosition({320, 320});
         },
         RIGHT, "boku_talk_1_2", 10},
        {"the goal before a hermit crab", 1,
         [](SuikawariTest& t) {
             t.suika().setPosition({320, 250});
             t.yadokari(3).setPosition({330, 240});
         },
         RIGHT, "boku_talk_1_3", 1},
        {"the goal before the edge", 1,
         [](SuikawariTest& t) {
             t.player().setPosition({636, 200});
             t.suika().setPosition({660, 260});
         },
         RIGHT, "boku_talk_1_3", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.stage().removeChild(*s);
        SetUp();
        if (c.level == 2) toLevelTwo();
        ASSERT_FALSE(HasFatalFailure());
        c.setUp(*this);
        press(c.button);
        EXPECT_EQ(framesToRemark(), c.frame);
        EXPECT_EQ(takeRemark(*s), c.remark);
        EXPECT_FALSE(panel().visible()); // everything stops
        EXPECT_FALSE(dynamic_cast<rt::Clip&>(player()).isPlaying());
        const rt::Point stopped{player().x(), player().y()};
        s->play_loop();
        EXPECT_EQ(player().x(), stopped.x);
        EXPECT_EQ(player().y(), stopped.y);
    }
}

// The first press sounds, starts the walk and sets its way; the player moves from the next frame, 6
// to the side and 2 down; the same button again only sounds, the other turns the walk.
TEST_F(SuikawariTest, TheFirstPressStartsTheWalkInTheNextFrameAndTheWayHoldsTillTheOtherButton) {
    const rt::Point start{player().x(), player().y()};
    EXPECT_TRUE(node("_suikawariMC/_startMC").visible());
    const int sounds = countSound("SE_ITEM_GET");
    press(LEFT);
    EXPECT_EQ(countSound("SE_ITEM_GET"), sounds + 1);
    EXPECT_FALSE(node("_suikawariMC/_startMC").visible());
    EXPECT_TRUE(dynamic_cast<rt::Clip&>(player()).isPlaying());
    EXPECT_EQ(player().x(), start.x);
    EXPECT_EQ(player().y(), start.y);
    s->play_loop();
    EXPECT_EQ(player().x(), start.x - 6);
    EXPECT_EQ(player().y(), start.y + 2);
    press(LEFT); // 3 frames of the tap, then the frame that takes it
    EXPECT_EQ(countSound("SE_ITEM_GET"), sounds + 2);
    EXPECT_EQ(player().x(), start.x - 12);
    press(RIGHT);
    EXPECT_EQ(player().x(), start.x - 6);
    EXPECT_EQ(player().y(), start.y + 6);
}

// A failure's word ends in the black cover: 10 frames to black, where the player and the hermit crabs
// go back and the start shows again; 9 frames held; 11 frames to clear; then the run waits for a
// press. The crab keeps its place and way across a retry of level 2.
TEST_F(SuikawariTest, ARetryHoldsTheBlackForNineFramesAndResetsAllButTheCrab) {
    const rt::Point start{player().x(), player().y()};
    const double crabStart = yadokari(1).x();
    press(LEFT);
    ASSERT_EQ(framesToRemark(), 54);
    endTalk();
    EXPECT_TRUE(cover().visible());
    EXPECT_EQ(cover().alpha(), 0);
    int frame = 0;
    while (player().x() != start.x && frame < 20) {
        s->play_loop();
        ++frame;
    }
    EXPECT_EQ(frame, 10);
    EXPECT_EQ(cover().alpha(), 1);
    EXPECT_EQ(player().y(), start.y);
    EXPECT_EQ(yadokari(1).x(), crabStart);
    EXPECT_TRUE(node("_suikawariMC/_startMC").visible());
    EXPECT_TRUE(panel().visible());
    for (int n = 0; n < 9; ++n) {
        s->play_loop();
        EXPECT_EQ(cover().alpha(), 1) << "held frame " << n + 1;
    }
    EXPECT_EQ(framesToClear(), 11);
    EXPECT_EQ(cover().alpha(), 1);
    s->play_loop();
    EXPECT_EQ(player().x(), start.x); // waits for the first press
    press(RIGHT);
    s->play_loop();
    EXPECT_EQ(player().x(), start.x + 6);

    h.stage().removeChild(*s);
    SetUp(); // level 2: the crab runs 5 a frame and turns at the edge; a retry leaves it be
    toLevelTwo();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(kani().visible());
    const double kaniStart = kani().x();
    press(LEFT);
    s->play_loop();
    EXPECT_EQ(player().x(), start.x - 8);
    EXPECT_EQ(kani().x(), kaniStart + 5);
    const int frames = framesToRemark();
    ASSERT_GT(frames, 0);
    const double kaniStopped = kani().x();
    endTalk();
    EXPECT_GT(framesToClear(), 0);
    EXPECT_EQ(kani().x(), kaniStopped);
    EXPECT_EQ(player().x(), start.x);
    press(RIGHT);
    s->play_loop();
    EXPECT_NE(kani().x(), kaniStopped);
}

// The level-1 goal: the dialogue's first change splits the watermelon over the sand, the second
// clears the sand away; its end covers the sand and brings level 2: a whole watermelon, the crab out,
// 8 to the side a frame. The level-2 goal solves the stage and the buttons stay hidden.
TEST_F(SuikawariTest, TheLevelOneGoalSplitsTheWatermelonAndLeadsToLevelTwoWhoseGoalSolves) {
    auto& melon = dynamic_cast<rt::Clip&>(suika());
    suika().setPosition({player().x(), player().y() + 70});
    press(RIGHT);
    ASSERT_EQ(framesToRemark(), 1);
    EXPECT_EQ(takeRemark(*s), "boku_talk_1_3");
    EXPECT_EQ(s->clearDentatuFlg, 0);
    const int pon = countSound("SE_PON");
    s->changeChar();
    EXPECT_TRUE(node("_clearMC").visible());
    EXPECT_EQ(melon.currentFrame(), 2);
    EXPECT_EQ(countSound("SE_PON"), pon + 1);
    s->changeChar();
    EXPECT_FALSE(node("_clearMC").visible());
    EXPECT_FALSE(node("_suikawariMC").visible());
    EXPECT_FALSE(kani().visible());
    endTalk();
    ASSERT_GT(framesToClear(), 0);
    EXPECT_TRUE(node("_suikawariMC").visible());
    EXPECT_TRUE(kani().visible());
    EXPECT_EQ(melon.currentFrame(), 1);
    const double x = player().x();
    press(LEFT);
    s->play_loop();
    EXPECT_EQ(player().x(), x - 8);
    suika().setPosition({player().x(), player().y() + 70});
    EXPECT_EQ(framesToRemark(), 1);
    EXPECT_EQ(s->clearDentatuFlg, 1);
    EXPECT_EQ(takeRemark(*s), "");
    EXPECT_FALSE(panel().visible());
    const double stoppedAt = player().y();
    press(RIGHT);
    s->play_loop();
    EXPECT_EQ(player().y(), stoppedAt);
    EXPECT_FALSE(panel().visible());
}

// The first entry to the puzzle fades the story's music out, stops every sound and fades the game's
// music in; "scenario_2" brings the story's music back; the after-story plays the sea's sound.
TEST_F(SuikawariTest, TheGameHasItsOwnMusicAndTheStoryGetsItsBack) {
    SoundMaster& sound = *h.game().soundMaster;
    h.stage().removeChild(*s);
    sound.playBGM("BGM_SCENARIO");
    sound.playSE("SE_STAGE_2"); // a sound of the story, still playing
    const int starts = h.soundStarts("BGM_MINI_GAME");
    s = stage("SUIKAWARI", STAGE_NO);
    EXPECT_EQ(sound.sm.currentBGM(), "BGM_MINI_GAME");
    EXPECT_EQ(h.soundStarts("BGM_MINI_GAME"), starts + 1);
    EXPECT_TRUE(stoppedAfterItsStart("SE_STAGE_2"));
    s->chengeStep("nazotoki"); // a re-entry changes nothing
    EXPECT_EQ(h.soundStarts("BGM_MINI_GAME"), starts + 1);
    s->chengeStep("scenario_2");
    EXPECT_EQ(sound.sm.currentBGM(), "BGM_SCENARIO");
    EXPECT_FALSE(node("_suikawariMC").visible());
    s->chengeStep("scenario_3");
    EXPECT_EQ(h.soundStarts("SE_STAGE_2"), 2); // the after-story's sea
}

// The pose calls of the story in turn, and an after-story alone starting at its seventh call.
TEST_F(SuikawariTest, PoseCallsGoInTurnAndAnAfterStoryAloneStartsAtTheSeventh) {
    struct Pose {
        const char* clip;
        int frame;
    };
    const Pose story[] = {{"_char1Scenario2MC", 2}, {"_char1Scenario2MC", 3}, {"_char1Scenario2MC", 2},
                          {"_char1Scenario3MC", 2}, {"_char1Scenario3MC", 3}, {"_char1Scenario3MC", 1},
                          {"_char1Scenario3MC", 4}};
    for (int call = 0; call < 3; ++call)
        s->changeChar();
    for (const Pose& p : story) {
        s->changeChar();
        EXPECT_EQ(dynamic_cast<rt::Clip&>(node(p.clip)).currentFrame(), p.frame) << p.clip;
    }
    h.stage().removeChild(*s);
    s = stage("SUIKAWARI", STAGE_NO, true);
    for (std::size_t n = 3; n < std::size(story); ++n) {
        s->changeChar();
        EXPECT_EQ(dynamic_cast<rt::Clip&>(node(story[n].clip)).currentFrame(), story[n].frame);
    }
}

} // namespace
