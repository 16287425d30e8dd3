#include "StageDefinitionFixture.h"

#include <string>
#include <vector>

namespace {

// The stages CLOVER (row 25), SOAP (row 27) and JEWEL (row 28) and their views, made by name from the
// game's library and touched on the stage root as the game scene and the item view would.
class CloverSoapJewelTest : public StageDefinitionsTest {
protected:
    static constexpr int CLOVER_ROW = 25;

    // The dragged item `no` of `tag` let go over the centre of `target`.
    bool drop(STAGE_BASE& s, const std::string& tag, int no, const std::string& target) {
        swipe->itemSet(tag, no, 1);
        const rt::Rect box = at(s, target).boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        return s.hitTestMC(*swipe);
    }
    // A tap on a touch area and the frame that answers it.
    void tapAndRun(STAGE_BASE& s, const std::string& area) {
        tapOn(at(s, area));
        s.play_loop();
    }
};

// Kana's talk before and after the clover, however often she is tapped; the flower bed answers in the
// second talk set with a tap's sound and opens no view until the clover is given; the patch always opens.
TEST_F(CloverSoapJewelTest, CloversTalksAndTheFlowerBedWaitForTheClover) {
    auto s = stage("CLOVER", CLOVER_ROW);
    for (int n = 0; n < 3; ++n) {
        tapAndRun(*s, "_char1HitAreaMC");
        EXPECT_EQ(takeTalk(*s), "talk_1_1");
        s->chengeStep("nazotoki");
    }
    for (int n = 0; n < 2; ++n) {
        const int taps = countSound("SE_TAP");
        tapAndRun(*s, "_kakudai2HitAreaMC");
        EXPECT_EQ(s->getKakudaiFlg(), 0);
        EXPECT_EQ(std::exchange(s->changeStep2Tag, ""), "talk_2_1");
        EXPECT_EQ(countSound("SE_TAP"), taps + 1);
        s->chengeStep("nazotoki");
    }
    tapOn(at(*s, "_kakudai1HitAreaMC"));
    EXPECT_EQ(s->getKakudaiFlg(), 1);
    s->setKakudaiFlg(0);
    EXPECT_TRUE(drop(*s, "CLOVER", 3, "_char1HitAreaMC"));
    EXPECT_EQ(takeTalk(*s), "talk_1_2");
    s->chengeStep("nazotoki");
    tapOn(at(*s, "_kakudai2HitAreaMC"));
    EXPECT_EQ(s->getKakudaiFlg(), 2);
    for (int n = 0; n < 3; ++n) {
        tapAndRun(*s, "_char1HitAreaMC");
        EXPECT_EQ(takeTalk(*s), "talk_1_3");
        s->chengeStep("nazotoki");
    }
}

// Each item given to Kana is used with its talk; an item let go elsewhere comes back.
TEST_F(CloverSoapJewelTest, CloversItemsGoToKanaEachWithItsTalk) {
    struct Case {
        int item;
        const char* target;
        bool used;
        const char* talk;
    } const cases[] = {
        {1, "_char1HitAreaMC", true, "talk_1_4"}, {2, "_char1HitAreaMC", true, "talk_1_5"},
        {3, "_char1HitAreaMC", true, "talk_1_2"}, {3, "_kakudai2HitAreaMC", false, ""},
        {2, "_kakudai1HitAreaMC", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " on " + c.target);
        auto s = stage("CLOVER", CLOVER_ROW);
        EXPECT_EQ(drop(*s, "CLOVER", c.item, c.target), c.used);
        EXPECT_EQ(s->getUseItemFlg(), c.used ? 1 : 0);
        EXPECT_EQ(takeTalk(*s), c.talk);
        h.stage().removeChild(*s);
    }
}

// The clear: 12 puzzle frames after the end of the five petals' talk, counted only in frames the game
// scene runs (none during a talk); the end of a later talk does not start the count again, and no
// other talk's end starts it.
TEST_F(CloverSoapJewelTest, CloverIsClearTwelvePuzzleFramesAfterTheFivePetalsTalkEnds) {
    struct Case {
        const char* name;
        int item;                // given to Kana first
        std::vector<int> frames; // frames run, a talk's end before each run
        int clearAt;             // the frame of all runs on which the stage is clear; 0 never
    } const cases[] = {
        {"the five petals", 2, {20}, 12},
        {"a talk in the wait", 2, {5, 15}, 12},
        {"two talks in the wait", 2, {3, 4, 10}, 12},
        {"the four petals", 1, {30}, 0},
        {"the clover", 3, {30}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = stage("CLOVER", CLOVER_ROW);
        drop(*s, "CLOVER", c.item, "_char1HitAreaMC");
        for (int n = 0; n < 5; ++n) // the talk itself: the scene runs no frame step
            EXPECT_EQ(s->clearDentatuFlg, 0);
        int frame = 0, clearAt = 0;
        for (int run : c.frames) {
            s->kaiwaEnd();
            for (int n = 0; n < run; ++n) {
                s->play_loop();
                ++frame;
                if (s->clearDentatuFlg > 0 && clearAt == 0) clearAt = frame;
                s->clearDentatuFlg = 0;
            }
        }
        EXPECT_EQ(clearAt, c.clearAt);
        h.stage().removeChild(*s);
    }
}

// The talk's end before the puzzle step (the opening's) starts nothing.
TEST_F(CloverSoapJewelTest, CloversWaitStartsOnlyInThePuzzleStep) {
    auto s = stage("CLOVER", CLOVER_ROW);
    drop(*s, "CLOVER", 2, "_char1HitAreaMC");
    s->chengeStep("scenario_2");
    s->kaiwaEnd();
    for (int n = 0; n < 20; ++n)
        s->play_loop();
    EXPECT_EQ(s->clearDentatuFlg, 0);
}

// The nine pose calls in order, the after-story alone starting at the sixth; calls past them move
// nothing. Kana's cousin comes in by the entry fade at opacity 0.
TEST_F(CloverSoapJewelTest, CloversPosesGoInTurnAndTheAfterStoryAloneStartsAtTheSixth) {
    struct Pose {
        const char* clip;
        int frame;
    };
    const std::vector<Pose> all = {
        {"_char1Scenario1MC", 2}, {"_char1Scenario2MC", 2}, {"_char1Scenario2MC", 1},
        {"_char1Scenario2MC", 2}, {"_char1Scenario2MC", 1}, {"_char1Scenario3MC", 2},
        {"_char1Scenario3MC", 1}, {"_char1Scenario3MC", 2}, {"_char1Scenario3MC", 3}};
    for (bool after : {false, true}) {
        SCOPED_TRACE(after ? "after-story alone" : "the whole story");
        auto s = stage("CLOVER", CLOVER_ROW, after);
        for (std::size_t n = after ? 5 : 0; n < all.size(); ++n) {
            s->changeChar();
            EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*s, all[n].clip)).currentFrame(), all[n].frame) << n;
        }
        auto& last = dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario3MC"));
        last.showFrame(1);
        s->changeChar();
        EXPECT_EQ(last.currentFrame(), 1);
        s->charEnter();
        EXPECT_TRUE(at(*s, "_char2Scenario3MC").visible());
        EXPECT_DOUBLE_EQ(at(*s, "_char2Scenario3MC").alpha(), 0);
        EXPECT_EQ(s->getCharEnterFlg(), 1);
        h.stage().removeChild(*s);
    }
}

// The patch gives the clover once; the bed gives the four-petalled flower at once, and the
// five-petalled one only 4 frames after the grass is pushed aside, the view locked till then.
TEST_F(CloverSoapJewelTest, CloversViewsGiveTheCloverAndTheFlowersTheHiddenOneAfterFourFrames) {
    auto patch = view("CLOVER_KAKUDAI_1_MC");
    tapOn(at(*patch, "_cloverMC"));
    EXPECT_EQ(patch->getItemGetFlg(), 3);
    EXPECT_FALSE(at(*patch, "_cloverMC").visible());
    h.stage().removeChild(*patch);

    auto bed = view("CLOVER_KAKUDAI_2_MC");
    rt::Node& kisu = at(*bed, "_flowerKisuHitAreaMC");
    EXPECT_FALSE(kisu.touchEnabled()); // under the grass
    tapOn(at(*bed, "_flowerGusuHitAreaMC"));
    EXPECT_EQ(bed->getItemGetFlg(), 1);
    EXPECT_FALSE(at(*bed, "_flowerGusuMC").visible());
    bed->setItemGetFlg(0);
    tapOn(at(*bed, "_itemHitAreaMC"));
    EXPECT_EQ(countSound("SE_SUNA"), 1);
    EXPECT_FALSE(at(*bed, "_kusaMC").visible());
    for (int n = 1; n < 4; ++n) {
        EXPECT_EQ(bed->getAnimFlg(), 1) << n;
        EXPECT_FALSE(kisu.touchEnabled()) << n;
        bed->play_loop();
    }
    bed->play_loop();
    EXPECT_EQ(bed->getAnimFlg(), 0);
    EXPECT_TRUE(kisu.touchEnabled());
    tapOn(kisu);
    EXPECT_EQ(bed->getItemGetFlg(), 2);
    EXPECT_FALSE(at(*bed, "_flowerKisuMC").visible());
    EXPECT_FALSE(kisu.visible());
}

} // namespace
