#include "StageDefinitionFixture.h"

#include <string>

namespace {

// The stage GUITER (row 22), made by name from the game's library and touched on the stage root as
// the game scene would.
class GuiterTest : public StageDefinitionsTest {
protected:
    static constexpr int ROW = 22;
};

// Shinji's first talk hands over the sheet music; every later tap gives his plain talk.
TEST_F(GuiterTest, TheSheetMusicTalkComesOnTheFirstTapOnly) {
    auto s = stage("GUITER", ROW);
    for (const char* talk : {"talk_1_2", "talk_1_1", "talk_1_1"}) {
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), talk);
    }
    EXPECT_EQ(s->flag("memoGetFlg"), 1);
}

// An after-story played alone starts the stage's sound itself; every change line strums the guitar
// and moves no picture.
TEST_F(GuiterTest, AnAfterStoryAloneStartsItsSoundAndEveryChangeStrums) {
    auto s = stage("GUITER", ROW, true);
    EXPECT_EQ(countSound("SE_STAGE_2"), 1);
    auto& shinji = dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario3MC"));
    EXPECT_TRUE(shinji.visible());
    for (int call = 1; call <= 3; ++call) {
        s->changeChar();
        EXPECT_EQ(countSound("SE_GUITER"), call);
        EXPECT_EQ(shinji.currentFrame(), 1);
    }
}

// In the closing fade the guitar he plays loses 0.05 a call with him, and is hidden at 0.
TEST_F(GuiterTest, TheGuitarFadesWithTheClosing) {
    auto s = stage("GUITER", ROW);
    s->chengeStep("scenario_2");
    rt::Node& guitar = at(*s, "_subItem1MC");
    EXPECT_TRUE(guitar.visible());
    s->section2_Exit();
    EXPECT_DOUBLE_EQ(guitar.alpha(), 0.95);
    for (int call = 2; call <= 21; ++call)
        s->section2_Exit();
    EXPECT_FALSE(guitar.visible());
    EXPECT_FALSE(at(*s, "_subItem2MC").visible()); // the guitar on its stand belongs to the puzzle
}

} // namespace
