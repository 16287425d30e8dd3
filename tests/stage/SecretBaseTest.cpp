#include "StageDefinitionFixture.h"
#include "mc/ItemStarMC.h"

namespace {

// HIMITSU (row 5): Taro's test, Koro's bark and the stars of the closing dialogue.
class SecretBaseTest : public StageDefinitionsTest {
protected:
    static ItemStarMC& star(rt::Node& s, const char* name) { return dynamic_cast<ItemStarMC&>(at(s, name)); }
};

TEST_F(SecretBaseTest, TaroAlwaysSetsHisTestAndKoroBarksAFrameBeforeHisTalk) {
    auto s = stage("HIMITSU", 5);
    for (int tap = 0; tap < 3; ++tap) { // the first tap too: never his talk 1
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), "talk_1_2");
    }
    s->chengeStep("nazotoki");
    const int barks = countSound("SE_DOG"), taps = countSound("SE_TAP");
    tapOn(at(*s, "_char2HitAreaMC"));
    EXPECT_EQ(countSound("SE_DOG") - barks, 1);
    EXPECT_EQ(countSound("SE_TAP") - taps, 0);
    s->play_loop();
    EXPECT_EQ(countSound("SE_TAP") - taps, 1);
    EXPECT_EQ(std::exchange(s->changeStep2Tag, ""), "talk_2_1");
}

// The stars start on the first frame after the stage change and count their waits from the next:
// the first star twinkles on frame 2, star 1 on frame 57. A second stage change does
// not start them again, and the step changes leave them alone.
TEST_F(SecretBaseTest, TheStarsStartOnceAndOutliveTheStepChanges) {
    auto s = stage("HIMITSU", 5);
    s->chengeStep("scenario_2");
    for (int frame = 0; frame < 10; ++frame)
        s->play_loop(); // before the stage change: nothing runs
    EXPECT_EQ(star(*s, "_star1MC").getStep(), ItemStarMC::STEP_END);
    s->stageChange();
    for (int frame = 1; frame <= 57; ++frame) {
        if (frame == 30) s->stageChange();
        if (frame == 40) s->chengeStep("scenario_3");
        s->play_loop();
        SCOPED_TRACE(frame);
        EXPECT_EQ(star(*s, "_firstStarMC").getStep(),
                  frame < 2 ? ItemStarMC::STEP_START : ItemStarMC::STEP_PLAY);
        EXPECT_EQ(star(*s, "_star1MC").getStep(),
                  frame < 57 ? ItemStarMC::STEP_START : ItemStarMC::STEP_PLAY);
    }
    EXPECT_TRUE(at(at(*s, "_star1MC"), "_starMC").visible());
    s->_remove();
}

TEST_F(SecretBaseTest, TheClosingFadeTakesTheBoxAlong) {
    auto s = stage("HIMITSU", 5);
    s->chengeStep("scenario_2");
    rt::Node& box = at(*s, "_subItem1MC");
    EXPECT_TRUE(box.visible());
    for (int frame = 0; frame < 25; ++frame)
        s->section2_Exit();
    EXPECT_FALSE(box.visible());
    EXPECT_FALSE(at(*s, "_char1Scenario2MC").visible());
}

} // namespace
