/*
 * Builds the STAGE_TOMATO stage by name from the game's registry and plays it through the headless
 * harness. Two kinds of input reach it: taps and raw touches on its children, and drops simulated
 * by placing the swipe clip over a child and calling the stage's hit test directly. Outcomes are
 * read from the stage's flags and from the tag it leaves in `changeStep1Tag`. A talk started by a
 * tap is read after `play_loop`, whereas a drop leaves its tag without one.
 */
#include "stage/StageDriver.h"

#include "StageTestBase.h"
#include "lib/Pro.h"
#include "mc/SwipeItemMC.h"

#include <algorithm>
#include <vector>

namespace {

class StageTomatoTest : public StageTestBase {
protected:
    void SetUp() override {
        h.frames(2);
        h.game().pro->setSelectStageNo(1);
        stage = std::dynamic_pointer_cast<StageDriver>(
            h.game().registry().createBuilt("STAGE_TOMATO", h.game().library(), h.game().registryContext()));
        // The cast gives null both for a name that was not built and for a clip of another type. A
        // fatal failure in SetUp makes gtest skip the test body, so no test dereferences a null
        // stage.
        ASSERT_TRUE(stage);
        h.stage().addChild(stage);
        stage->_start();
        stage->chengeStep("scenario_1");
        h.stage().addChild(swipe); // drop targets and the dragged item share one tree
        swipe->setVisible(true);
    }

    rt::Node& child(const char* name) { return *stage->childByName(name); }

    // The dragged tomato over the centre of `target`.
    bool dropOn(const char* target, int itemNo = 1) {
        swipe->itemSet("TOMATO", itemNo, 1);
        const rt::Rect box = child(target).boundsIn(nullptr);
        // Centre of the box: with x 100 and width 40 the clip goes to x 120.
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        return stage->hitTestMC(*swipe);
    }

    std::string takeTalk() {
        std::string tag = stage->changeStep1Tag;
        // Cleared so that a later check sees only a tag set after this one.
        stage->changeStep1Tag.clear();
        return tag;
    }

    std::shared_ptr<StageDriver> stage;
    // Initialised before SetUp runs; `h` comes from the base class, which is already constructed
    // by then.
    std::shared_ptr<SwipeItemMC> swipe = SwipeItemMC::create(h.game().library(), h.game().registryContext());
};

TEST_F(StageTomatoTest, CharacterTalksOneUntilTheTomatoIsFoundThenTwo) {
    stage->chengeStep("nazotoki");
    tapOn(child("_char1HitAreaMC"));
    stage->play_loop();
    EXPECT_EQ(takeTalk(), "talk_1_1");
    stage->chengeStep("nazotoki");
    tapOn(child("_stageItem1MC"));
    EXPECT_EQ(stage->getItemFlg(), 1);
    // Without the second argument, unlike the `true` that puts the tomato back in the quarters
    // test.
    stage->changeVisible(1);
    tapOn(child("_char1HitAreaMC"));
    stage->play_loop();
    EXPECT_EQ(takeTalk(), "talk_1_2");
}

// Each quarter of the tomato picks it up: no touch area beside it takes a part of it.
TEST_F(StageTomatoTest, EveryQuarterOfTheTomatoPicksItUp) {
    // Fractions of the box's width and height: with x 200 and width 80, 0.25 touches x 220 and
    // 0.75 touches x 260.
    const double quarters[][2] = {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};
    for (const auto& q : quarters) {
        SCOPED_TRACE(testing::Message() << q[0] << ", " << q[1]);
        stage->chengeStep("nazotoki");
        stage->changeVisible(1, true); // back on the ground, not taken
        const rt::Rect box = child("_stageItem1MC").boundsIn(nullptr);
        const rt::Point p{box.x + box.width * q[0], box.y + box.height * q[1]};
        h.down(p);
        h.frames(1);
        h.up(p);
        h.frames(2);
        stage->play_loop();
        EXPECT_EQ(stage->getItemFlg(), 1);
        // An empty tag shows that the character did not answer the same touch.
        EXPECT_EQ(takeTalk(), "");
    }
}

TEST_F(StageTomatoTest, ZoomHotspotOpensViewOne) {
    stage->chengeStep("nazotoki");
    tapOn(child("_kakudai1HitAreaMC"));
    EXPECT_EQ(stage->getKakudaiFlg(), 1);
}

TEST_F(StageTomatoTest, DropsTable) {
    struct Case {
        const char* name;
        const char* target;
        int itemNo;
        const char* talk;
    };
    // The rows run in order on one stage. The last differs from the first only in its item number,
    // so the talk depends on the item as well as the target.
    const Case cases[] = {
        {"tomato on grandmother", "_char1TalkMC", 1, "talk_1_3"},
        {"tomato on the faucet", "_kakudai1HitAreaMC", 1, "talk_1_4"},
        {"tomato elsewhere", "_subItem1MC", 1, ""},
        {"clean tomato on grandmother", "_char1TalkMC", 2, ""},
    };
    stage->chengeStep("nazotoki");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // False even in the rows that start a talk, so the return value does not tell whether the
        // stage reacted.
        EXPECT_FALSE(dropOn(c.target, c.itemNo));
        EXPECT_EQ(stage->getUseItemFlg(), 0);
        EXPECT_EQ(takeTalk(), c.talk);
        EXPECT_EQ(stage->getTalk1Flg(), 0); // event talks are not remembered
    }
}

TEST_F(StageTomatoTest, CharacterWinsOverTheFaucetWhenBothAreHit) {
    stage->chengeStep("nazotoki");
    swipe->itemSet("TOMATO", 1, 1);
    const rt::Rect a = child("_char1TalkMC").boundsIn(nullptr);
    const rt::Rect b = child("_kakudai1HitAreaMC").boundsIn(nullptr);
    swipe->setScale(20); // large enough to cover both
    // Midway between the left edge of `a` and the right edge of `b`: 100 and 360 give 230.
    swipe->setPosition({(a.x + b.x + b.width) / 2, (a.y + b.y + b.height) / 2});
    stage->hitTestMC(*swipe);
    EXPECT_EQ(takeTalk(), "talk_1_3");
}

TEST_F(StageTomatoTest, OnlyWellFormedBuiltNamesAreLookedUp) {
    const auto& registry = h.game().registry();
    // Lower case and path characters break the form of a name; the third name is well formed but
    // has no entry.
    EXPECT_EQ(registry.createBuilt("STAGE_tomato", h.game().library()), nullptr);
    EXPECT_EQ(registry.createBuilt("STAGE_TOMATO/../X", h.game().library()), nullptr);
    EXPECT_EQ(registry.createBuilt("STAGE_NONE", h.game().library()), nullptr);
}

} // namespace
