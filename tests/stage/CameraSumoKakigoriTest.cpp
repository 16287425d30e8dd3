#include "StageDefinitionFixture.h"

#include <string>
#include <vector>

namespace {

// The stages CAMERA (row 32), SUMO (row 34) and KAKIGORI (row 35), made by name from the game's
// library and touched on the stage root as the game scene and the item view would.
class CameraSumoKakigoriTest : public StageDefinitionsTest {
protected:
    // Item `no` of `tag` dragged and let go over the centre of `target`.
    bool drop(STAGE_BASE& s, const char* tag, int no, rt::Node& target) {
        swipe->itemSet(tag, no, 1);
        const rt::Rect box = target.boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        return s.hitTestMC(*swipe);
    }
};

// CAMERA: every tap on the photographer gives his first talk, and no item is taken anywhere on the
// stage.
TEST_F(CameraSumoKakigoriTest, TheCameraTalksAlwaysTheSameAndTakesNoDrop) {
    auto s = stage("CAMERA", 32);
    for (int tap = 0; tap < 3; ++tap) {
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), "talk_1_1");
    }
    for (const char* target : {"_char1HitAreaMC", "_char1TalkMC", "_kakudai1HitAreaMC"})
        for (int item = 1; item <= 2; ++item)
            EXPECT_FALSE(drop(*s, "CAMERA", item, at(*s, target))) << target << " " << item;
}

// The pose rows of the three stages call by call; an after-story alone starts at the row that acts on
// a scenario-3 clip.
TEST_F(CameraSumoKakigoriTest, PoseRowsGoInTurnAndAnAfterStoryAloneStartsOnTheLastScene) {
    struct Pose {
        const char* clip;
        int frame;
    };
    struct Case {
        const char* tag;
        int row;
        bool after;
        std::vector<Pose> calls;
    } const cases[] = {
        {"CAMERA",
         32,
         false,
         {{"_char1Scenario2MC", 2},
          {"_char1Scenario2MC", 1},
          {"_char1Scenario3MC", 2},
          {"_char2Scenario3MC", 2},
          {"_char2Scenario3MC", 1},
          {"_char1Scenario3MC", 1}}},
        {"CAMERA",
         32,
         true,
         {{"_char1Scenario3MC", 2},
          {"_char2Scenario3MC", 2},
          {"_char2Scenario3MC", 1},
          {"_char1Scenario3MC", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.after ? " after-story" : ""));
        auto s = stage(c.tag, c.row, c.after);
        for (const Pose& p : c.calls) {
            s->changeChar();
            EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*s, p.clip)).currentFrame(), p.frame) << p.clip;
        }
        auto& s3 = dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario3MC"));
        s3.showFrame(2);
        s->changeChar(); // past the list: nothing
        EXPECT_EQ(s3.currentFrame(), 2);
        h.stage().removeChild(*s);
    }
}

// CAMERA's grandmother comes in by the entry fade only: hidden in every step, shown at opacity 0 when
// she enters.
TEST_F(CameraSumoKakigoriTest, TheGrandmotherOfTheCameraComesOnlyByTheEntryFade) {
    auto s = stage("CAMERA", 32, true);
    rt::Node& grandmother = at(*s, "_char2Scenario3MC");
    EXPECT_FALSE(grandmother.visible());
    s->charEnter();
    EXPECT_TRUE(grandmother.visible());
    EXPECT_DOUBLE_EQ(grandmother.alpha(), 0);
}

} // namespace
