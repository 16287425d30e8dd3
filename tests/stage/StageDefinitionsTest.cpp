/*
 * Plays the ZARIGANI, SUIKA and YUKATA stages and some of their zoom views with taps and dropped
 * items, and checks the remarks, talks, flags and visible clips that result. Stages and views come
 * from the shared fixture. Remarks and talks are taken as they are read, so an expected empty one
 * shows that the latest action asked for nothing. Before a further tap on a stage,
 * chengeStep("nazotoki") puts it back into the puzzle.
 */
#include "StageDefinitionFixture.h"
#include "kakudaiItem/ZoomDriver.h"
#include "mc/SwipeItemMC.h"

namespace {

// The stages of rows 2 to 4 and their zoom views.

// The rod is tested by the river's drawn outline, not its box: a point in the box beside the water
// gives nothing.
TEST_F(StageDefinitionsTest, ZariganiRiverTakesTheRodByItsDrawnShape) {
    auto s = stage("ZARIGANI", 2);
    struct Case {
        const char* name;
        int item;
        rt::Point at;
        const char* remark;
    } const cases[] = {
        {"the rod in the water", 3, {320, 350}, "boku_talk_3_2"},
        {"the rod on the bank inside the river's box", 3, {620, 410}, ""},
        {"the branch in the water", 1, {320, 350}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        swipe->itemSet("ZARIGANI", c.item, 1);
        swipe->setPosition(c.at);
        // False even for the rod in the water: that drop is answered with a remark but does not
        // use the rod up, so only the remark tells a hit from a miss.
        EXPECT_FALSE(s->hitTestMC(*swipe));
        EXPECT_EQ(takeRemark(*s), c.remark);
    }
}

TEST_F(StageDefinitionsTest, TheFirstTapOnTheCharacterPlaysTheEventTalkThenTheRegularOne) {
    struct Case {
        const char* tag;
        int stageNo;
        std::vector<std::string> talks; // of the first three taps
    } const cases[] = {
        {"ZARIGANI", 2, {"talk_1_2", "talk_1_1", "talk_1_1"}},
        {"SUIKA", 4, {"talk_1_2", "talk_1_1", "talk_1_1"}},
        {"YUKATA", 3, {"talk_1_2", "talk_1_2", "talk_1_2"}}, // never talk_1_1 before the key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        auto s = stage(c.tag, c.stageNo);
        for (const std::string& talk : c.talks) {
            // The tap before may have led into a talk, so each pass returns to the puzzle first.
            // The talk is read only after one frame step has followed the tap.
            s->chengeStep("nazotoki");
            tapOn(at(*s, "_char1HitAreaMC"));
            s->play_loop();
            EXPECT_EQ(takeTalk(*s), talk);
        }
        s->_remove();
    }
}

TEST_F(StageDefinitionsTest, YukataShelfIsLockedUntilTheStoolStandsThenTheDoorAreaGoes) {
    auto s = stage("YUKATA", 3);
    tapOn(at(*s, "_kakudai2HitAreaMC"));
    EXPECT_EQ(s->getKakudaiFlg(), 0);
    EXPECT_EQ(takeRemark(*s), "boku_talk_2_1");
    s->chengeStep("nazotoki");
    tapOn(at(*s, "_stage1HitAreaMC")); // the door opens
    EXPECT_TRUE(at(*s, "_hikidoMC").visible());
    s->changeBehavior(1);
    s->changeBehavior(1); // every frame brings it again; the first one acts
    EXPECT_FALSE(at(*s, "_stage1HitAreaMC").visible());
    EXPECT_TRUE(at(*s, "_hikidoMC").visible());
    EXPECT_FALSE(at(*s, "_fumidaiCloseMC").visible());
    EXPECT_TRUE(at(*s, "_fumidaiOpenMC").visible());
    // The third zoom area moves to the open stool's own position, so a tap on the stool lands on
    // it.
    EXPECT_EQ(at(*s, "_kakudai3HitAreaMC").x(), at(*s, "_fumidaiOpenMC").x());
    EXPECT_EQ(at(*s, "_kakudai3HitAreaMC").y(), at(*s, "_fumidaiOpenMC").y());
    s->chengeStep("nazotoki");
    tapOn(at(*s, "_kakudai2HitAreaMC"));
    // The same tap gave 0 and a remark before the stool stood; now it asks for zoom view 2 and
    // says nothing.
    EXPECT_EQ(s->getKakudaiFlg(), 2);
    EXPECT_EQ(takeRemark(*s), "");
    s->changeBehavior(2);
    EXPECT_FALSE(at(*s, "_subItem1MC").visible());
    // Value 2 stands for the key taken: its clip goes and the flag is set.
    EXPECT_EQ(s->flag("kagiGet"), 1);
}

TEST_F(StageDefinitionsTest, SuikaRiverRemarkChangesWithTheFirstTalkAndAReplayStartsAtPoseTwo) {
    auto s = stage("SUIKA", 4);
    tapOn(at(*s, "_kawaHitAreaMC"));
    EXPECT_EQ(takeRemark(*s), "boku_talk_1_1");
    s->chengeStep("nazotoki");
    tapOn(at(*s, "_char1HitAreaMC"));
    // No frame step runs between the character's tap and the river's, so the tap alone must switch
    // the river's remark.
    s->chengeStep("nazotoki");
    tapOn(at(*s, "_kawaHitAreaMC"));
    EXPECT_EQ(takeRemark(*s), "boku_talk_1_2");
    s->_remove();

    auto replay = stage("SUIKA", 4, true);
    // A single pose call already reaches frame 2 of the scenario 3 clip, while the talk clip stays
    // on frame 1.
    replay->changeChar();
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*replay, "_char1Scenario3MC")).currentFrame(), 2);
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*replay, "_char1TalkMC")).currentFrame(), 1);
}

TEST_F(StageDefinitionsTest, ZariganiPouchOpensAndClosesAtEachTapAndRemarksAtEachEntry) {
    auto v = view("ZARIGANI_KAKUDAI_1_MC");
    rt::Node& sweets = at(*v, "_okashiMC");
    for (int entry = 0; entry < 2; ++entry) {
        v->open();
        EXPECT_EQ(v->getChangeStepBokuTag(), "boku_talk_1_1");
        // Emptied by hand, so the second pass sees a remark only if open() sets it again.
        v->setChangeStepBokuTag("");
    }
    // The steps build on each other and their order matters. Three taps on the pouch go to frames
    // 2, 1 and 2, with the sweets shown only on frame 2. Taking them gives item 4 and leaves the
    // pouch open; after closing and reopening it, frame 2 comes back without them.
    struct Step {
        const char* tap;
        int frame;
        bool sweetsShown;
        int gained;
    } const steps[] = {
        {"_itemHitAreaMC", 2, true, 0}, {"_itemHitAreaMC", 1, false, 0}, {"_itemHitAreaMC", 2, true, 0},
        {"_okashiMC", 2, false, 4},     {"_itemHitAreaMC", 1, false, 0}, {"_itemHitAreaMC", 2, false, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tap);
        tapOn(at(*v, step.tap));
        EXPECT_EQ(v->currentFrame(), step.frame);
        EXPECT_EQ(sweets.visible(), step.sweetsShown);
        EXPECT_EQ(v->getItemGetFlg(), step.gained);
        // Cleared after each step, so the item number counts for the tap that gave it and not for
        // later ones.
        v->setItemGetFlg(0);
    }
}

// What each item-use view of these stages takes, and what it gives to the stage clip.
TEST_F(StageDefinitionsTest, ItemUseViewsTakeTheirItemOnlyWhenReady) {
    struct Case {
        const char* view;
        const char* tag;
        int item;
        const char* target; // "" = the view's centre
        // The expected return value of the drop. SUIKA item 2 is refused with a remark; item 1 on
        // the same view is used up, solves the stage and hands over the value 1.
        bool usedUp;
        int clear;
        int stageValue;
        const char* remark;
    } const cases[] = {
        {"YUKATA_KAKUDAI_1_MC", "YUKATA", 1, "_itemHitAreaMC", true, 1, 0, ""},
        {"SUIKA_KAKUDAI_4_MC", "SUIKA", 2, "", false, 0, 0, "boku_talk_2_2"},
        {"SUIKA_KAKUDAI_4_MC", "SUIKA", 1, "", true, 1, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " item " + std::to_string(c.item));
        auto v = view(c.view);
        h.stage().addChild(swipe);
        swipe->itemSet(c.tag, c.item, 1);
        // The box is measured in the coordinates that the dragged item is placed in, and its
        // middle is the drop point.
        const rt::Rect box = (*c.target ? at(*v, c.target) : *v).boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        EXPECT_EQ(v->hitTestSwipeItem(*swipe), c.usedUp);
        EXPECT_EQ(v->clearDentatuFlg, c.clear);
        EXPECT_EQ(v->stageValue(), c.stageValue);
        EXPECT_EQ(v->getChangeStepBokuTag(), c.remark);
        v->_remove();
        // Two cases open the same SUIKA view, so the old one leaves the stage before the next is
        // made.
        v->removeFromParent();
    }
}

} // namespace
