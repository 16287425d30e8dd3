#include "StageDefinitionFixture.h"

#include "kakudaiItem/KakudaiLock.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int TAKARA_ROW = 40;
constexpr double DIGIT = 110; // points between two digits on a dial's strip
constexpr std::array<int, 4> ANSWER = {4, 1, 7, 2};

// Stage TAKARA (row 40) and its bird and dial views, made by name from the game's library and driven
// on the stage root as the game scene and the item view drive them: touches through the harness, one
// `play_loop` a frame, the views' flags read back as the item view reads them.
class TakaraTest : public StageDefinitionsTest {
protected:
    std::shared_ptr<StageDriver> takara(bool after = false) { return stage("TAKARA", TAKARA_ROW, after); }

    // A frame of the game with the view run in it, as the item view runs the view shown.
    void frame(KakudaiBaseMC& v) {
        h.frames(1);
        v.play_loop();
    }
    static std::string takeViewRemark(KakudaiBaseMC& v) {
        std::string tag = v.getChangeStepBokuTag();
        v.setChangeStepBokuTag("");
        return tag;
    }
    // Item `item` dragged over the view and let go at `at`.
    bool dragOnto(KakudaiBaseMC& v, int item, rt::Point at) {
        if (!swipe->parent()) h.stage().addChild(swipe);
        swipe->setVisible(true);
        swipe->itemSet("TAKARA", item, 1);
        swipe->setPosition(at);
        return v.hitTestSwipeItem(*swipe);
    }
    void dropNut(ZoomDriver& bird, int item, rt::Point at) { dropped = dragOnto(bird, item, at); }
    rt::Point centreOf(rt::Node& v, const std::string& child) {
        const rt::Rect box = at(v, child).boundsIn(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    // The dial lock: a swipe of `dy` points held `ms` on dial n (0: beside the dials), one frame run.
    void swipeDial(KakudaiBaseMC& lock, int n, double dy, int ms = 120, rt::Point start = {}) {
        const rt::Point from = n > 0 ? centreOf(lock, "_hitArea" + std::to_string(n) + "MC") : start;
        h.down(from);
        h.ms(ms);
        h.up({from.x + 3, from.y + dy});
        h.ms(2);
        lock.play_loop();
    }
    void runFrames(KakudaiBaseMC& v, int n) {
        for (int i = 0; i < n; ++i)
            frame(v);
    }
    // The digit a dial shows, read from where its strip stands over the window (dial 1's y at rest
    // is the line of every dial's digit).
    static int shown(KakudaiBaseMC& lock, int n, double baseY) {
        const double y = at(lock, "_dial" + std::to_string(n) + "MC").y();
        return static_cast<int>(std::lround((baseY - y) / DIGIT));
    }
    static bool allStill(KakudaiBaseMC& lock, double baseY) {
        for (int n = 1; n <= 4; ++n) {
            const double offset = (baseY - at(lock, "_dial" + std::to_string(n) + "MC").y()) / DIGIT;
            if (std::abs(offset - std::round(offset)) > 1e-9) return false;
        }
        return true;
    }

    bool dropped = false;
};

// ----------------------------------------------------------------------------------------- the bird

// Before the nut, every opening plays the bird and has the boy wonder about it; after it, none.
TEST_F(TakaraTest, TheBirdAsksForTheNutAtEveryOpeningBeforeIt) {
    auto bird = view("TAKARA_KAKUDAI_1_MC");
    for (int opening = 1; opening <= 3; ++opening) {
        bird->open();
        EXPECT_EQ(takeViewRemark(*bird), "boku_talk_1_3") << "opening " << opening;
        EXPECT_TRUE(dynamic_cast<rt::Clip&>(at(*bird, "_birdAnimMC")).isPlaying());
        bird->close();
        EXPECT_FALSE(dynamic_cast<rt::Clip&>(at(*bird, "_birdAnimMC")).isPlaying());
    }
    dropNut(*bird, 1, centreOf(*bird, "_kinomiHitAreaMC"));
    ASSERT_TRUE(dropped);
    bird->open();
    EXPECT_EQ(takeViewRemark(*bird), "");
}

// Only the nut, over the bird, is taken; anything else goes back to the bar.
TEST_F(TakaraTest, OnlyTheNutDroppedOnTheBirdIsTaken) {
    struct Case {
        const char* name;
        int item;
        bool onBird;
        bool taken;
    } const cases[] = {{"the nut on the bird", 1, true, true},
                       {"the letter on the bird", 2, true, false},
                       {"the branch on the bird", 3, true, false},
                       {"the nut beside the bird", 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bird = view("TAKARA_KAKUDAI_1_MC");
        const int chirps = countSound("SE_BIRD");
        dropNut(*bird, c.item, c.onBird ? centreOf(*bird, "_kinomiHitAreaMC") : rt::Point{60, 120});
        EXPECT_EQ(dropped, c.taken);
        EXPECT_EQ(bird->stageDentatuFlg, c.taken ? 1 : 0);
        EXPECT_EQ(countSound("SE_BIRD") - chirps, c.taken ? 1 : 0);
        EXPECT_EQ(at(*bird, "_birdKinomiMC").visible(), c.taken);
        EXPECT_EQ(bird->getAnimFlg(), c.taken ? 1 : 0);
        h.stage().removeChild(*bird);
    }
}

// From the nut on: 24 frames of eating, the cover in by 0.1 a frame; on the frame it is full the box
// stands there, and the eating bird goes at the 15th frame under it; the cover out by 0.1, then the
// boy's remark and the input free again. Rows are the frames after the drop.
TEST_F(TakaraTest, TheBoxTakesTheBirdsPlaceUnderAFullCover) {
    struct Row {
        int frame;
        bool cover;
        double alpha;
        bool box, eating;
    } const rows[] = {
        {23, false, 1, false, true},  {24, true, 0, false, true},   {25, true, 0.1, false, true},
        {33, true, 0.9, false, true}, {34, true, 1, true, true},    {48, true, 1, true, true},
        {49, true, 1, true, false},   {50, true, 0.9, true, false}, {58, true, 0.1, true, false},
        {59, false, 1, true, false},
    };
    auto bird = view("TAKARA_KAKUDAI_1_MC");
    dropNut(*bird, 1, centreOf(*bird, "_kinomiHitAreaMC"));
    ASSERT_TRUE(dropped);
    int done = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("frame " + std::to_string(row.frame));
        runFrames(*bird, row.frame - done);
        done = row.frame;
        EXPECT_EQ(at(*bird, "_fadeMC").visible(), row.cover);
        EXPECT_NEAR(at(*bird, "_fadeMC").alpha(), row.alpha, 1e-9);
        EXPECT_EQ(at(*bird, "_boxMC").visible(), row.box);
        EXPECT_EQ(at(*bird, "_birdKinomiMC").visible(), row.eating);
        EXPECT_EQ(bird->getAnimFlg(), row.frame < 59 ? 1 : 0) << "the input is locked from the nut on";
        EXPECT_EQ(takeViewRemark(*bird), row.frame == 59 ? "boku_talk_1_4" : "");
    }
}

// The box's remark on every tap; the stage learns 2, with the close request, at the first end of a
// talk after the first tap, and not before.
TEST_F(TakaraTest, TheEndOfTheFirstTalkAfterTheBoxTapReportsItAndClosesTheView) {
    auto bird = view("TAKARA_KAKUDAI_1_MC");
    dropNut(*bird, 1, centreOf(*bird, "_kinomiHitAreaMC"));
    runFrames(*bird, 60);
    takeViewRemark(*bird);
    bird->kaiwaEnd(); // the remark of the reveal ends
    EXPECT_EQ(bird->stageDentatuFlg, 1);
    EXPECT_EQ(bird->getKakudaiCloseFlg(), 0);
    for (int tap = 1; tap <= 2; ++tap) {
        tapOn(at(*bird, "_boxMC"));
        EXPECT_EQ(takeViewRemark(*bird), "boku_talk_1_2") << "tap " << tap;
        EXPECT_EQ(bird->stageDentatuFlg, 1) << "the talk has not ended yet";
    }
    bird->kaiwaEnd();
    EXPECT_EQ(bird->stageDentatuFlg, 2);
    EXPECT_EQ(bird->getKakudaiCloseFlg(), 1);
    bird->open();
    EXPECT_FALSE(at(*bird, "_boxMC").visible()) << "the box was taken down";
}

// ----------------------------------------------------------------------------------- the nut branch

// The nut out of reach is remarked on; the branch knocks it, and after 9 frames and its fall under the
// input lock it is the boy's.
TEST_F(TakaraTest, TheBranchKnocksTheNutDown) {
    auto branch = view("TAKARA_KAKUDAI_2_MC");
    tapOn(at(*branch, "_kinomiHitAreaMC"));
    EXPECT_EQ(takeViewRemark(*branch), "boku_talk_1_1");
    ASSERT_TRUE(dragOnto(*branch, 3, centreOf(*branch, "_kinomiHitAreaMC")));
    EXPECT_EQ(countSound("SE_SUNA"), 1);
    EXPECT_FALSE(at(*branch, "_kinomiHitAreaMC").visible());
    auto& fall = dynamic_cast<rt::Clip&>(at(*branch, "_kinomiAnimMC"));
    for (int n = 1; n <= 8; ++n) {
        frame(*branch);
        EXPECT_FALSE(fall.visible()) << "frame " << n;
        EXPECT_EQ(branch->getAnimFlg(), 1);
    }
    frame(*branch);
    EXPECT_TRUE(fall.visible());
    EXPECT_TRUE(fall.isPlaying());
    ASSERT_TRUE(h.until(
        [&] {
            branch->play_loop();
            return branch->getItemGetFlg() == 1;
        },
        60));
    EXPECT_FALSE(fall.visible());
    EXPECT_EQ(branch->getAnimFlg(), 0);
    EXPECT_FALSE(dragOnto(*branch, 3, centreOf(*branch, "_kinomiHitAreaMC"))) << "knocked once";
}

// ----------------------------------------------------------------------------------- the dial lock

// Each swipe on a dial: its length and time, and the digit the dial shows once it has stopped.
TEST_F(TakaraTest, ShortSwipesTurnADialOneDigitAndWrapBothWays) {
    struct Swipe {
        int dial; // 0: begun beside the dials, ending over dial 1
        double dy;
        int ms = 120;
    };
    struct Case {
        const char* name;
        std::vector<Swipe> swipes;
        std::array<int, 4> shows;
        int taps; // "SE_TAP" heard
    } const cases[] = {
        {"up on dial 1", {{1, -60}}, {1, 0, 0, 0}, 1},
        {"down from 0 wraps to 9", {{2, 60}}, {0, 9, 0, 0}, 1},
        {"up from 9 wraps to 0", {{3, 60}, {3, -60}}, {0, 0, 0, 0}, 2},
        {"twice down and once up", {{4, 40}, {4, 40}, {4, -40}}, {0, 0, 0, 9}, 3},
        {"ten points are a swipe", {{1, -10}}, {1, 0, 0, 0}, 1},
        {"nine points are none", {{1, -9}, {2, 9}}, {0, 0, 0, 0}, 0},
        {"held 2000 ms is a swipe", {{1, -50, 2000}}, {1, 0, 0, 0}, 1},
        {"held 2001 ms is none", {{1, -50, 2001}}, {0, 0, 0, 0}, 0},
        {"begun beside the dials", {{0, -60}}, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lock = view<KakudaiBaseMC>("TAKARA_KAKUDAI_4_MC");
        const double baseY = at(*lock, "_dial1MC").y();
        const int before = countSound("SE_TAP");
        for (const Swipe& s : c.swipes) {
            const rt::Rect first = at(*lock, "_hitArea1MC").boundsIn(nullptr);
            swipeDial(*lock, s.dial, s.dy, s.ms, {first.x - 20, first.y + first.height / 2});
            runFrames(*lock, 3);
        }
        runFrames(*lock, 30);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(shown(*lock, n, baseY), c.shows[n - 1]) << "dial " << n;
        EXPECT_TRUE(allStill(*lock, baseY));
        EXPECT_EQ(countSound("SE_TAP") - before, c.taps);
        h.stage().removeChild(*lock);
    }
}

// 4-1-7-2 set with quick swipes, the last dials still rolling: the lock waits for the last to stop,
// then clicks 9 frames after that with the boy's remark, and reports itself solved 9 frames later.
TEST_F(TakaraTest, TheAnswerCountsOnlyOnceEveryDialHasStopped) {
    auto lock = view<KakudaiBaseMC>("TAKARA_KAKUDAI_4_MC");
    auto& solved = dynamic_cast<KakudaiLock&>(*lock);
    const double baseY = at(*lock, "_dial1MC").y();
    const std::vector<std::pair<int, double>> turns = {{1, -50}, {1, -50}, {1, -50}, {1, -50}, {2, -50},
                                                       {3, 50},  {3, 50},  {3, 50},  {4, -50}, {4, -50}};
    for (const auto& [dial, dy] : turns)
        swipeDial(*lock, dial, dy);
    int settle = 0;
    for (int n = 1; n <= 60 && settle == 0; ++n) {
        frame(*lock);
        if (lock->getAnimFlg() == 1)
            settle = n;
        else
            EXPECT_FALSE(allStill(*lock, baseY)) << "frame " << n << ": all stopped, yet unsolved";
    }
    ASSERT_GT(settle, 0) << "never solved";
    EXPECT_GE(settle, 21) << "a one-digit roll takes 22 frames";
    EXPECT_TRUE(allStill(*lock, baseY));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(shown(*lock, n, baseY), ANSWER[n - 1]);
    for (int n = 1; n <= 18; ++n) {
        frame(*lock);
        EXPECT_EQ(countSound("SE_KATI"), n >= 9 ? 1 : 0) << n;
        EXPECT_EQ(lock->getAnimFlg(), n >= 9 ? 0 : 1) << n;
        if (n == 9) {
            EXPECT_EQ(takeViewRemark(*lock), "boku_talk_3_1");
        }
        EXPECT_EQ(solved.getGimicClearFlg(), n == 18 ? 1 : 0) << n;
    }
    EXPECT_EQ(lock->getKakudaiUwagakiFlg(), 3) << "its back button leads to the box";
}

// A wrong number, settled, stays unsolved however long it stands.
TEST_F(TakaraTest, AWrongNumberNeverOpens) {
    auto lock = view<KakudaiBaseMC>("TAKARA_KAKUDAI_4_MC");
    for (const auto& [dial, dy] : std::vector<std::pair<int, double>>{{1, -50}, {2, -50}, {3, 50}, {4, -50}})
        swipeDial(*lock, dial, dy);
    runFrames(*lock, 80);
    EXPECT_EQ(lock->getAnimFlg(), 0);
    EXPECT_EQ(dynamic_cast<KakudaiLock&>(*lock).getGimicClearFlg(), 0);
    EXPECT_EQ(countSound("SE_KATI"), 0);
}

// ---------------------------------------------------------------------------------------- the stage

// The value the item view passes on: 1 takes the bird from the tree once; 2 brings the box down under
// a cover once (25 frames in, 14 held, 21 out), and only then does grandfather tell of it.
TEST_F(TakaraTest, TheBoxIsBroughtDownOnceUnderACover) {
    auto s = takara();
    rt::Node& bird = at(*s, "_subItem1MC");
    rt::Node& cover = at(*s, "_fadeMC");
    rt::Node& box = at(*s, "_boxMC");
    const auto tapGrandfather = [&] {
        s->chengeStep("nazotoki"); // back from the talk
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        return takeTalk(*s);
    };
    EXPECT_EQ(tapGrandfather(), "talk_1_1");
    s->changeBehavior(1);
    EXPECT_FALSE(bird.visible());
    bird.setVisible(true);
    s->changeBehavior(1);
    EXPECT_TRUE(bird.visible()) << "the bird leaves once";
    s->changeBehavior(2);
    int black = 0, clear = 0;
    for (int n = 1; n <= 80; ++n) {
        if (n == 10 || n == 30) s->changeBehavior(2); // while it runs: nothing more
        s->play_loop();
        if (black == 0 && box.visible()) black = n;
        if (n < 25) {
            EXPECT_NEAR(cover.alpha(), 0.04 * n, 1e-9) << n;
        }
        if (clear == 0 && black > 0 && !cover.visible()) clear = n;
        if (clear == n) {
            EXPECT_EQ(takeRemark(*s), "boku_talk_2_1");
        }
    }
    EXPECT_EQ(black, 25);
    EXPECT_NEAR(cover.alpha(), 1, 1e-9) << "put back to full for no further use";
    EXPECT_EQ(clear, 25 + 14 + 21);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(takeRemark(*s), "");
    s->changeBehavior(2);
    s->play_loop();
    EXPECT_FALSE(cover.visible()) << "after it, nothing";
    EXPECT_EQ(tapGrandfather(), "talk_1_2");
    EXPECT_EQ(tapGrandfather(), "talk_1_2");
}

// A replay of the after-story never reveals the box, whatever value comes.
TEST_F(TakaraTest, AReplayNeverReveals) {
    auto s = takara(true);
    for (int n = 0; n < 60; ++n) {
        s->changeBehavior(2);
        s->play_loop();
        EXPECT_FALSE(at(*s, "_fadeMC").visible());
        EXPECT_FALSE(at(*s, "_boxMC").visible());
    }
    EXPECT_EQ(takeRemark(*s), "");
}

// The dialogue's scene change: in the puzzle step it asks for the box's view; from the after-story
// on it fades the remembered picture in by 0.1 a frame, and meanwhile the entering figure's fade
// waits.
TEST_F(TakaraTest, TheSceneChangeOpensTheBoxOrFadesInTheRememberedPicture) {
    auto s = takara();
    s->stageChange();
    EXPECT_EQ(s->getKakudaiFlg(), 3);
    s->setKakudaiFlg(0);
    s->chengeStep("scenario_3");
    rt::Node& picture = at(*s, "_haikeiAfterBokashiMC");
    EXPECT_TRUE(picture.visible());
    EXPECT_NEAR(picture.alpha(), 0, 1e-9);
    s->charEnter();
    rt::Node& entering = at(*s, "_char2Scenario2MC");
    s->stageChange();
    EXPECT_EQ(s->getKakudaiFlg(), 0);
    for (int n = 1; n <= 10; ++n) {
        s->play_loop();
        EXPECT_NEAR(picture.alpha(), 0.1 * n, 1e-9) << n;
        EXPECT_NEAR(entering.alpha(), 0, 1e-9) << "the entering fade waits";
    }
    s->play_loop();
    EXPECT_GT(entering.alpha(), 0) << "and goes on after it";
    EXPECT_NEAR(picture.alpha(), 1, 1e-9);
}

// The pose changes of the dialogue: grandfather glad in the opening, glad then surprised in the
// closing, and nothing after; none at all in an after-story alone.
TEST_F(TakaraTest, PoseChangesFollowTheStory) {
    auto s = takara();
    expectPoses(*s, {{"_char1Scenario1MC", 2}, {"_char1Scenario2MC", 2}, {"_char1Scenario2MC", 3}});
    s->changeChar();
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario2MC")).currentFrame(), 3);
    auto replay = takara(true);
    replay->changeChar();
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*replay, "_char1Scenario1MC")).currentFrame(), 1);
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*replay, "_char1Scenario2MC")).currentFrame(), 1);
}

} // namespace
