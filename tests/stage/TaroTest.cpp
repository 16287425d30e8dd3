#include "StageDefinitionFixture.h"

#include <string>
#include <utility>

namespace {

// The stage TARO (row 23), made by name from the game's library and touched on the stage root as
// the game scene would.
class TaroTest : public StageDefinitionsTest {
protected:
    static constexpr int ROW = 23;

    // Item `no` let go over the centre of `target`, the stage's answer and the talk it asks for.
    std::pair<bool, std::string> dropOn(StageDriver& s, int no, const std::string& target) {
        swipe->itemSet("TARO", no, 1);
        const rt::Rect box = at(s, target).boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        const bool used = s.hitTestMC(*swipe);
        s.play_loop();
        std::string talk = takeTalk(s);
        if (talk.empty()) talk = std::exchange(s.changeStep2Tag, "");
        s.chengeStep("nazotoki");
        return {used, talk};
    }
    static int frameOf(StageDriver& s, const char* clip) {
        return dynamic_cast<rt::Clip&>(at(s, clip)).currentFrame();
    }
};

// Daichi takes the empty bottle back; everything else held out to Taro gets his sulky answer and
// stays, the loaded slingshot too; only the ball clears.
TEST_F(TaroTest, TheBottleGoesBackToDaichiAndOnlyTheBallClears) {
    struct Case {
        int item;
        const char* target;
        bool used;
        const char* talk;
    } const cases[] = {
        {4, "_char1HitAreaMC", false, "talk_1_3"}, {1, "_char1HitAreaMC", false, "talk_1_3"},
        {2, "_char1HitAreaMC", false, "talk_1_3"}, {3, "_char1HitAreaMC", false, "talk_1_3"},
        {5, "_char1HitAreaMC", false, "talk_1_3"}, {6, "_char1HitAreaMC", false, "talk_1_3"},
        {7, "_char1HitAreaMC", false, "talk_1_3"}, {7, "_char2HitAreaMC", false, ""},
        {8, "_char2HitAreaMC", false, ""},         {4, "_char2HitAreaMC", true, "talk_2_3"},
    };
    auto s = stage("TARO", ROW);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " on " + c.target);
        const auto [used, talk] = dropOn(*s, c.item, c.target);
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(talk, c.talk);
        EXPECT_EQ(s->clearDentatuFlg, 0);
    }
    const auto [used, talk] = dropOn(*s, 8, "_char1HitAreaMC");
    EXPECT_TRUE(used);
    EXPECT_EQ(talk, "");
    EXPECT_EQ(s->clearDentatuFlg, 1);
}

// Taro always answers with his plain talk; Daichi hands over the ramune on the first tap only.
TEST_F(TaroTest, DaichisRamuneTalkComesOnTheFirstTapOnly) {
    auto s = stage("TARO", ROW);
    for (const char* talk : {"talk_2_1", "talk_2_2", "talk_2_2"}) {
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), "talk_1_1");
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char2HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(std::exchange(s->changeStep2Tag, ""), talk);
        s->chengeStep("nazotoki");
    }
    EXPECT_EQ(s->flag("ramuneGetFlg"), 1);
}

// The branch, once picked up, stays gone when the puzzle step comes back; the ball in the tree goes
// at the first hit the item view reports, and later values change nothing.
TEST_F(TaroTest, TheBranchAndTheBallStayGone) {
    auto s = stage("TARO", ROW);
    rt::Node& branch = at(*s, "_stageItem1MC");
    rt::Node& ball = at(*s, "_subItem1MC");
    EXPECT_TRUE(branch.visible());
    tapOn(branch);
    EXPECT_EQ(s->getItemFlg(), 1);
    s->changeVisible(1); // the game scene hides what was picked up
    EXPECT_FALSE(branch.visible());
    s->chengeStep("nazotoki");
    EXPECT_FALSE(branch.visible());
    s->changeBehavior(0);
    EXPECT_TRUE(ball.visible());
    EXPECT_EQ(s->flag("ballGetFlg"), 0);
    s->changeBehavior(1);
    EXPECT_FALSE(ball.visible());
    EXPECT_EQ(s->flag("ballGetFlg"), 1);
    s->changeBehavior(1);
    s->chengeStep("nazotoki");
    EXPECT_FALSE(ball.visible());
}

// The closing's one pose is Taro's; the after-story's three are Daichi's, the second with Taro, who
// has come in by the entry fade. An after-story played alone starts at Daichi's first.
TEST_F(TaroTest, PosesGoInTurnAndAnAfterStoryAloneStartsWithDaichi) {
    auto s = stage("TARO", ROW);
    s->chengeStep("scenario_2");
    expectPoses(*s, {{"_char1Scenario2MC", 2}});
    s->kyakuExit();
    EXPECT_EQ(s->getKyakuExitFlg(), 1);
    s->chengeStep("scenario_3");
    expectPoses(*s, {{"_char2Scenario3MC", 2}});
    s->charEnter();
    EXPECT_TRUE(at(*s, "_char1Scenario3MC").visible());
    EXPECT_DOUBLE_EQ(at(*s, "_char1Scenario3MC").alpha(), 0);
    expectPoses(*s, {{"_char2Scenario3MC", 3}});
    EXPECT_EQ(frameOf(*s, "_char1Scenario3MC"), 2);
    expectPoses(*s, {{"_char2Scenario3MC", 4}});
    auto after = stage("TARO", ROW, true);
    expectPoses(*after, {{"_char2Scenario3MC", 2}, {"_char2Scenario3MC", 3}});
    EXPECT_EQ(frameOf(*after, "_char1Scenario3MC"), 2);
    expectPoses(*after, {{"_char2Scenario3MC", 4}, {"_char2Scenario3MC", 4}}); // then nothing moves
}

} // namespace
