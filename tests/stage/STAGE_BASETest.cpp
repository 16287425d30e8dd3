/*
 * Exercises the base stage through a small bound fixture stage: which talk a tap or a direct call
 * requests, how fades count their frames, what each step shows or hides, and when a dropped item
 * counts as used. Each test begins in the puzzle step, since the fixture builds a stage and walks
 * it through "scenario_1" to "nazotoki". Input sets flags, `play_loop` acts on them, and the tests
 * read the resulting tags and flags, clearing or resetting them where a later check would
 * otherwise see an old value.
 */
#include "stage/STAGE_BASE.h"

#include "FixtureStage.h"
#include "StageTestBase.h"

#include <vector>

namespace {

class StageBaseTest : public StageTestBase {
protected:
    void SetUp() override {
        h.frames(2);
        makeStage(2, 0);
    }

    // The maximums are fixed at creation, so a test that needs others calls this again. The
    // previous stage leaves the root first, or two stages would lie there together and share the
    // taps.
    void makeStage(int talk1Max, int talk2Max) {
        if (stage) stage->removeFromParent();
        stage = FixtureStage::create(fixtures, h.game().registryContext(), talk1Max, talk2Max);
        h.stage().addChild(stage);
        stage->_start();
        stage->chengeStep("scenario_1");
        stage->chengeStep("nazotoki");
    }

    rt::Node& child(const char* name) { return *stage->childByName(name); }

    // One tap on a bubble, as the game scene sees it: the flag, then the stage's frame step.
    std::string bubbleTap(int charNo) {
        // The handler is called directly, past the pointer events. Both tags are emptied after
        // reading, so a tag left by one tap can't pass for the answer to the next.
        charNo == 1 ? stage->onHukidasi1() : stage->onHukidasi2();
        stage->play_loop();
        std::string tag = charNo == 1 ? stage->changeStep1Tag : stage->changeStep2Tag;
        stage->changeStep1Tag.clear();
        stage->changeStep2Tag.clear();
        return tag;
    }

    // Frames of `play_loop` until `done`, at most 100; -1 if it never is.
    template <class Pred> int loopsUntil(Pred done) {
        for (int n = 1; n <= 100; ++n) {
            stage->play_loop();
            if (done()) return n;
        }
        return -1;
    }

    std::shared_ptr<FixtureStage> stage;
};

TEST_F(StageBaseTest, TalkChoiceTable) {
    struct Step {
        int charNo; // bubble tapped (0: the stage calls talkSet itself)
        int setNo;  // talkSet's number when charNo is 0
        const char* tag;
        int talk1Flg; // remembered afterwards
    };
    struct Case {
        const char* name;
        int talk1Max;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"first tap plays talk 1 and remembers it", 2, {{1, 0, "talk_1_1", 1}, {1, 0, "talk_1_1", 1}}},
        {"talk 0 is talk 1", 2, {{0, 0, "talk_1_1", 1}}},
        {"a regular talk is remembered", 3, {{0, 3, "talk_1_3", 3}, {1, 0, "talk_1_3", 3}}},
        {"past the maximum is an event talk, not remembered",
         3,
         {{1, 0, "talk_1_1", 1}, {0, 4, "talk_1_4", 1}, {1, 0, "talk_1_1", 1}}},
        {"TOMATO's event talk 3", 2, {{0, 2, "talk_1_2", 2}, {0, 3, "talk_1_3", 2}, {1, 0, "talk_1_2", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stage for each case, because the remembered talk would otherwise carry over from
        // the case before.
        makeStage(c.talk1Max, 0);
        for (const Step& s : c.steps) {
            if (s.charNo == 1) {
                EXPECT_EQ(bubbleTap(1), s.tag);
            } else {
                // A direct call fills the tag at once, with no `play_loop` in between, unlike a
                // bubble tap.
                stage->talkSet(1, s.setNo);
                EXPECT_EQ(stage->changeStep1Tag, s.tag);
                stage->changeStep1Tag.clear();
            }
            EXPECT_EQ(stage->getTalk1Flg(), s.talk1Flg);
        }
    }
}

// With a maximum of 0, talk 1 is already past the maximum, yet it is requested and remembered;
// character 1's tag stays empty.
TEST_F(StageBaseTest, CharacterWithNoTalksStillPlaysTalkOne) {
    EXPECT_EQ(bubbleTap(2), "talk_2_1");
    EXPECT_EQ(stage->getTalk2Flg(), 1);
    EXPECT_EQ(stage->changeStep1Tag, "");
}

TEST_F(StageBaseTest, TalkSwitchesTouchOffUntilThePuzzleResumes) {
    // Given one number, the remark's tag ends in 0.
    stage->talkBokuSet(3);
    EXPECT_EQ(stage->changeStepBokuTag, "boku_talk_3_0");
    EXPECT_FALSE(stage->touchChildren());
    stage->chengeStep("nazotoki");
    EXPECT_TRUE(stage->touchChildren());
}

TEST_F(StageBaseTest, RealTapOnABubblePlaysTheSoundAndRequestsTheTalk) {
    tapOn(child("_char1HitAreaMC"));
    stage->play_loop();
    EXPECT_EQ(stage->changeStep1Tag, "talk_1_1");
    EXPECT_EQ(countSound("SE_TAP"), 1);
}

TEST_F(StageBaseTest, HotspotTapsSetTheirFlags) {
    tapOn(child("_stageItem3MC"));
    EXPECT_EQ(stage->getItemFlg(), 3);
    // Hiding the item also sets the item flag back to 0, so the same tap isn't reported twice.
    stage->changeVisible(3);
    EXPECT_EQ(stage->getItemFlg(), 0);
    EXPECT_FALSE(child("_stageItem3MC").visible());
    tapOn(child("_kakudai7HitAreaMC"));
    EXPECT_EQ(stage->getKakudaiFlg(), 7);
    tapOn(child("_stage2HitAreaMC"));
    EXPECT_EQ(stage->lastStageTap, 2);
}

TEST_F(StageBaseTest, ExitFadeEndsHiddenAtFullOpacityWithItsFlag) {
    rt::Node& guest = child("_char2TalkMC");
    stage->kyakuExit();
    const int frames = loopsUntil([&] { return stage->getKyakuExitFlg() == 2; });
    // The fade ends only once alpha is below 0, not at 0, which is why there is one frame more
    // than 1 / 0.05.
    EXPECT_EQ(frames, 21); // 20 steps of 0.05 reach 0, the 21st drops below
    EXPECT_FALSE(guest.visible());
    EXPECT_EQ(guest.alpha(), 1.0);
    stage->reetKyakuExitFlg();
    EXPECT_EQ(stage->getKyakuExitFlg(), 0);
}

// The clip goes after the exit has begun; the flag must still reach 2, on the very next frame, or
// whoever waits for it would wait forever.
TEST_F(StageBaseTest, ExitOfAClipThatIsGoneStillEnds) {
    stage->kyakuExit();
    child("_char2TalkMC").removeFromParent();
    EXPECT_EQ(loopsUntil([&] { return stage->getKyakuExitFlg() == 2; }), 1);
}

TEST_F(StageBaseTest, EveryEntryHoldsAWholeSecond) {
    // The second round shows that the hold is counted afresh: a counter left over from the first
    // entry would make it shorter than 36 frames.
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        stage->charEnter();
        const int frames = loopsUntil([&] { return stage->getCharEnterFlg() == 2; });
        EXPECT_EQ(frames, 11 + 24 + 1); // fade to above 1, the 24-frame hold, the end
        EXPECT_EQ(child("_char2Scenario2MC").alpha(), 1.0);
        stage->resetCharEnterFlg();
    }
}

TEST_F(StageBaseTest, BubbleTapDuringAFadeIsLost) {
    stage->kyakuExit();
    stage->onHukidasi1();
    stage->play_loop();
    loopsUntil([&] { return stage->getKyakuExitFlg() == 2; });
    // One more frame after the fade's end shows that the tap was dropped, not kept for later.
    stage->play_loop();
    EXPECT_EQ(stage->changeStep1Tag, "");
    EXPECT_EQ(countSound("SE_TAP"), 0);
}

TEST_F(StageBaseTest, RepeatedNazotokiHidesNothing) {
    stage->changeVisible(1); // the player took item 1
    stage->talkSet(1, 2);
    // The fixture has already entered this step once, so this is a second entry: item 1 must stay
    // hidden and talk 2 stay remembered.
    stage->chengeStep("nazotoki");
    EXPECT_FALSE(child("_stageItem1MC").visible());
    for (const char* name : {"_stageItem2MC", "_char1TalkMC", "_char1HitAreaMC", "_kakudai1HitAreaMC"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(child(name).visible());
    }
    EXPECT_EQ(stage->getNazotokiFlg(), 1);
    EXPECT_EQ(stage->getTalk1Flg(), 2);
}

TEST_F(StageBaseTest, DialogueStepsHideEverySlotAndTouch) {
    stage->chengeStep("scenario_2");
    EXPECT_FALSE(stage->touchChildren());
    EXPECT_TRUE(child("_bokuScenario2MC").visible());
    for (const char* name : {"_char1TalkMC", "_stageItem2MC", "_kakudai7HitAreaMC", "_stage3HitAreaMC",
                             "_subItem2MC", "_char2Scenario1MC", "_haikeiAfterMC"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(child(name).visible());
    }
}

TEST_F(StageBaseTest, ClosingFadeLowersTheStepTwoFiguresThenHidesThem) {
    stage->chengeStep("scenario_2");
    for (int n = 0; n < 20; ++n)
        stage->section2_Exit();
    // The comparison is exact, so twenty calls must land on 0 itself; the figure is still visible
    // then, and the twenty-first call hides it.
    EXPECT_EQ(child("_bokuScenario2MC").alpha(), 0.0);
    EXPECT_TRUE(child("_bokuScenario2MC").visible());
    stage->section2_Exit();
    EXPECT_FALSE(child("_bokuScenario2MC").visible());
    EXPECT_FALSE(child("_char1Scenario2MC").visible());
}

TEST_F(StageBaseTest, EmptySlotsAreSkipped) {
    // Built without `create`, so no slot has a clip; each call below must get past the empty slots
    // without touching one.
    auto bare = std::make_shared<FixtureStage>(h.game().registryContext(), 2, 0); // never bound
    bare->chengeStep("nazotoki");
    bare->section2_Exit();
    bare->play_loop();
    bare->changeVisible(4, true);
    EXPECT_EQ(bare->getItemFlg(), 0);
    EXPECT_EQ(bare->getKakudaiFlg(), 0);
}

TEST_F(StageBaseTest, DropUsesTheItemOnlyOverItsTarget) {
    auto swipe = SwipeItemMC::create(h.game().library(), h.game().registryContext());
    h.stage().addChild(swipe);
    struct Case {
        const char* name;
        int itemNo;
        rt::Point at;
        bool used;
    };
    // Both rectangles are in root coordinates, which fit the swipe item because it is a direct
    // child of the root.
    const rt::Rect box = child("_stage1HitAreaMC").boundsIn(nullptr);
    const rt::Rect shape = child("_stage2HitAreaMC").boundsIn(nullptr);
    const Case cases[] = {
        {"item 1 over its target", 1, {box.x + 25, box.y + 25}, true},
        {"item 1 elsewhere", 1, {600, 50}, false},
        {"item 1 over the other target", 1, {shape.x + 25, shape.y + 25}, false},
        {"item 2 with its origin in its target", 2, {shape.x + 25, shape.y + 25}, true},
        {"item 2 overlapping but its origin outside", 2, {shape.x - 10, shape.y + 25}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, or a hit in one would still read as used in the next.
        stage->setUseItemFlg(0);
        swipe->itemSet("TOMATO", c.itemNo, 1);
        swipe->setPosition(c.at);
        EXPECT_EQ(stage->hitTestMC(*swipe), c.used);
        EXPECT_EQ(stage->getUseItemFlg(), c.used ? 1 : 0);
    }
}

TEST_F(StageBaseTest, RemoveDropsTheTouchBindings) {
    rt::Node& item = child("_stageItem1MC");
    // Holds the node alive past `_remove`, which empties the stage; without it the listener check
    // could read a destroyed node.
    auto keep = item.shared_from_this();
    stage->_remove();
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_FALSE(keep->hasPointerListener(rt::PointerEvent::Type::Down));
}

} // namespace
