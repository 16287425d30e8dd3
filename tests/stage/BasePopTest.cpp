/*
 * Steps a standard pop-up through opening, closing and removal by hand, checking its state,
 * position, the opener's touch and the closing callback on the way. The fixture gives the pop-up
 * an opener clip and a counting callback before each test. Opening comes to rest on frame 10, and
 * closing runs on from there to frame 17.
 */
#include "pop/BasePop.h"

#include "StageTestBase.h"

namespace {

// The least pop-up: the standard template, opened and closed from outside.
class TestPop : public BasePop {
public:
    using BasePop::BasePop;
    void popOpen() { openCommon(); }
    bool openAnimEnded() const { return isOpenAnimEnd(); }
};

class BasePopTest : public StageTestBase {
protected:
    void SetUp() override {
        h.game().library().build(*pop, "BasePop");
        pop->setGameSceneOpenBtn(opener.get());
        pop->setCallBackFunction([this] { ++callbacks; });
    }

    // Gives up after 40 steps, so a timeline that stops short fails the check instead of looping
    // forever. The failed assertion leaves only this helper; the calling test goes on.
    void advanceTo(int frame) {
        for (int n = 0; n < 40 && pop->currentFrame() != frame; ++n)
            pop->advance();
        ASSERT_EQ(pop->currentFrame(), frame);
    }

    std::shared_ptr<TestPop> pop = std::make_shared<TestPop>(h.game().registryContext());
    std::shared_ptr<rt::Clip> opener = std::make_shared<rt::Clip>();
    int callbacks = 0;
};

TEST_F(BasePopTest, StartsClosedAndHidden) {
    EXPECT_EQ(pop->getStat(), 0);
    EXPECT_EQ(pop->getAnimStat(), BasePop::STEP_END);
    EXPECT_FALSE(pop->visible());
    EXPECT_EQ(pop->currentFrame(), 1);
}

TEST_F(BasePopTest, OpenRunsToTheAnimationEndWithTheOpenerOff) {
    // Moved away first, so that x 0 below can only come from the opening.
    pop->setX(500);
    pop->popOpen();
    EXPECT_EQ(pop->getStat(), 1);
    EXPECT_EQ(pop->getAnimStat(), BasePop::STEP_FADE_IN);
    EXPECT_TRUE(pop->visible());
    EXPECT_EQ(pop->x(), 0);
    EXPECT_FALSE(opener->touchEnabled());
    advanceTo(10);
    EXPECT_TRUE(pop->openAnimEnded());
    pop->advance(); // stopped on "POP_ANIM_END"
    EXPECT_EQ(pop->currentFrame(), 10);
    EXPECT_FALSE(opener->touchEnabled()); // until the subclass says its opening is over
    pop->openEnd();
    EXPECT_TRUE(opener->touchEnabled());
}

TEST_F(BasePopTest, CloseKeepsItOpenUntilTheLastFrameThenCallsBackOnce) {
    pop->popOpen();
    advanceTo(10);
    // Turns the opener's touch back on, so finding it off after closeCommon shows that closing
    // switches it off itself.
    pop->openEnd();
    pop->closeCommon();
    EXPECT_EQ(pop->getStat(), 1);
    EXPECT_EQ(pop->getAnimStat(), BasePop::STEP_FADE_OUT);
    EXPECT_FALSE(opener->touchEnabled());
    advanceTo(16);
    EXPECT_EQ(callbacks, 0);
    pop->advance();
    EXPECT_EQ(pop->getStat(), 0);
    EXPECT_EQ(pop->getAnimStat(), BasePop::STEP_END);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(pop->visible());
    EXPECT_EQ(pop->x(), BasePop::OFF_STAGE_X);
    EXPECT_TRUE(opener->touchEnabled());
    pop->advance(); // stopped: no second call
    EXPECT_EQ(callbacks, 1);
}

// The callback is set only once, in SetUp, so a count of 3 after three rounds shows that closing
// does not use it up.
TEST_F(BasePopTest, CallbackRunsAfterEveryLaterClosing) {
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        pop->popOpen();
        advanceTo(10);
        pop->closeCommon();
        advanceTo(17);
        EXPECT_EQ(callbacks, round);
    }
}

TEST_F(BasePopTest, RemoveDropsContentAndChildren) {
    pop->_remove();
    EXPECT_EQ(pop->numChildren(), 0);
    pop->popOpen(); // the opener is dropped: nothing is switched
    EXPECT_TRUE(opener->touchEnabled());
}

} // namespace
