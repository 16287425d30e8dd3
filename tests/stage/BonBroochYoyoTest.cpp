#include "StageDefinitionFixture.h"

#include <string>
#include <vector>

namespace {

// The stage BON (row 29) and its views, made by name from the game's library and touched on the
// stage root as the game scene and the item view would; each frame a tick and a view's frame step.
class BonTest : public StageDefinitionsTest {
protected:
    static constexpr int BON_ROW = 29;
    static constexpr int STEP_FRAMES = 36; // the press taken, 10 fading in, 15 held, 10 fading out

    std::shared_ptr<ZoomDriver> walk() {
        auto v = view("BON_KAKUDAI_1_MC");
        h.frames(3); // past the buttons' first 100 ms, in which a press is dropped
        return v;
    }
    void step(KakudaiBaseMC& v) {
        h.frames(1);
        v.play_loop();
    }
    // A press of the arrow `dir` ("up", "down", "left", "right") and the frames of its step.
    void press(KakudaiBaseMC& v, const std::string& dir, int frames = STEP_FRAMES) {
        tapOn(at(v, "_" + dir + "Btn"));
        for (int n = 0; n < frames; ++n)
            step(v);
    }
    static std::string takeRemark(KakudaiBaseMC& v) {
        std::string tag = v.getChangeStepBokuTag();
        v.setChangeStepBokuTag("");
        return tag;
    }
    // The arrows shown, in the order up, down, left, right.
    static std::vector<bool> arrows(rt::Node& v) {
        std::vector<bool> shown;
        for (const char* dir : {"_upBtn", "_downBtn", "_leftBtn", "_rightBtn"})
            shown.push_back(at(v, dir).visible());
        return shown;
    }
    // The smokes shown ("left", "right", both or none) and the label they stand on.
    static std::string smoke(rt::Node& v) {
        auto& left = dynamic_cast<rt::Clip&>(at(v, "_kemuriLeftMC"));
        auto& right = dynamic_cast<rt::Clip&>(at(v, "_kemuriRightMC"));
        EXPECT_EQ(left.currentLabel(), right.currentLabel());
        const std::string which = left.visible() && right.visible() ? "both"
                                  : left.visible()                  ? "left"
                                  : right.visible()                 ? "right"
                                                                    : "none";
        return which + " " + left.currentLabel();
    }
};

// The arrows and the smokes at places of the walk: both smokes lean toward the goal, the vertical way
// on a tie; an arrow that would leave the grid is hidden; at the goal no arrow and no smoke.
TEST_F(BonTest, TheSmokesLeanTowardTheGoalAndTheArrowsKeepTheWalkOnTheGrid) {
    struct Case {
        const char* place;
        std::vector<const char*> walk;
        std::vector<bool> arrows; // up, down, left, right
        const char* smoke;
    } const cases[] = {
        {"(5, 4), the start", {}, {true, false, true, true}, "right UP"},
        {"(2, 4)", {"up", "up", "up"}, {true, true, true, true}, "both LEFT"},
        {"(4, 2)", {"up", "left", "left"}, {true, true, true, true}, "left UP"},
        {"(3, 3), a tie", {"up", "up", "left"}, {true, true, true, true}, "right UP"},
        {"(1, 4), the top row", {"up", "up", "up", "up"}, {false, true, true, true}, "left LEFT"},
        {"(5, 5), the corner", {"right"}, {true, false, true, false}, "right UP"},
        {"(2, 2), the goal", {"up", "up", "up", "left", "left"}, {false, false, false, false}, "none DOWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        auto v = walk();
        for (const char* dir : c.walk)
            press(*v, dir);
        EXPECT_EQ(arrows(*v), c.arrows);
        EXPECT_EQ(smoke(*v), c.smoke);
        const bool goal = std::string(c.place).find("goal") != std::string::npos;
        for (const char* name : {"_kamonLeftMC", "_kamonRightMC", "_haka1HitAreaMC", "_haka2HitAreaMC"})
            EXPECT_EQ(at(*v, name).visible(), goal) << name;
        h.stage().removeChild(*v);
    }
}

// A step: "SE_WALK" and the cover at once, opaque after 10 frames, the new place shown under it 15
// frames later, clear again 10 frames after that, the input locked throughout; a press meanwhile is
// lost. The goal's remark comes once, at the end of the fifth step.
TEST_F(BonTest, TheFiveStepWalkFadesEachStepAndTheGoalsRemarkComesAtTheEndOfTheLast) {
    auto v = walk();
    rt::Node& cover = at(*v, "_fadeMC");
    EXPECT_FALSE(cover.visible());
    const int steps = countSound("SE_WALK");
    tapOn(at(*v, "_upBtn"));
    step(*v);
    EXPECT_EQ(countSound("SE_WALK"), steps + 1);
    EXPECT_TRUE(cover.visible());
    EXPECT_DOUBLE_EQ(cover.alpha(), 0);
    EXPECT_EQ(v->getAnimFlg(), 1);
    for (int n = 0; n < 10; ++n)
        step(*v);
    EXPECT_DOUBLE_EQ(cover.alpha(), 1);
    tapOn(at(*v, "_leftBtn")); // lost
    for (int n = 0; n < 14; ++n)
        step(*v);
    EXPECT_EQ(arrows(*v), (std::vector<bool>{true, false, true, true})); // still the old place
    step(*v);
    EXPECT_EQ(arrows(*v), (std::vector<bool>{true, true, true, true})); // (4, 4)
    for (int n = 0; n < 9; ++n)
        step(*v);
    EXPECT_EQ(v->getAnimFlg(), 1);
    step(*v);
    EXPECT_EQ(v->getAnimFlg(), 0);
    EXPECT_FALSE(cover.visible());
    EXPECT_DOUBLE_EQ(cover.alpha(), 1);
    EXPECT_EQ(countSound("SE_WALK"), steps + 1);
    for (const char* dir : {"up", "up", "left"}) {
        press(*v, dir);
        EXPECT_EQ(takeRemark(*v), "");
    }
    press(*v, "left", STEP_FRAMES - 1);
    EXPECT_EQ(takeRemark(*v), "");
    step(*v);
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_2");
    for (int n = 0; n < 40; ++n)
        step(*v);
    EXPECT_EQ(takeRemark(*v), "");
    EXPECT_EQ(countSound("SE_WALK"), steps + 5);
    for (int n = 0; n < 2; ++n)
        for (const auto& [grave, no] : {std::pair{"_haka1HitAreaMC", 2}, {"_haka2HitAreaMC", 3}}) {
            tapOn(at(*v, grave));
            EXPECT_EQ(v->getKakudaiFlg(), no) << grave;
            v->setKakudaiFlg(0);
        }
}

// The two stones: a tap before the rag is remarked on; the rag wipes the dirt off with its sound, and
// only the family's stone (view 2) takes it and solves the stage; view 3 gives it back every time.
TEST_F(BonTest, TheRagCleansBothStonesAndOnlyTheFamilysSolvesTheStage) {
    struct Case {
        const char* name;
        bool used;
        int clear;
    } const cases[] = {{"BON_KAKUDAI_2_MC", true, 1}, {"BON_KAKUDAI_3_MC", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = view(c.name);
        h.stage().addChild(swipe);
        EXPECT_EQ(v->getKakudaiUwagakiFlg(), 1);
        tapOn(*v);
        EXPECT_EQ(takeRemark(*v), "boku_talk_1_1");
        const int wipes = countSound("SE_SUNA");
        swipe->itemSet("BON", 1, 1);
        const rt::Rect dirt = at(*v, "_yogoreMC").boundsIn(nullptr);
        swipe->setPosition({dirt.x + dirt.width / 2, dirt.y + dirt.height / 2});
        EXPECT_EQ(v->hitTestSwipeItem(*swipe), c.used);
        EXPECT_EQ(countSound("SE_SUNA"), wipes + 1);
        EXPECT_FALSE(at(*v, "_yogoreMC").visible());
        EXPECT_EQ(v->clearDentatuFlg, c.clear);
        EXPECT_EQ(v->hitTestSwipeItem(*swipe), c.used);
        EXPECT_EQ(countSound("SE_SUNA"), wipes + 2);
        tapOn(*v);
        EXPECT_EQ(takeRemark(*v), "");
        h.stage().removeChild(*v);
    }
}

// The grandfather's two talks take turns from the first tap; no item is taken on the stage; the
// grandmother comes in by the entry fade and the grandfather leaves by the exit fade.
TEST_F(BonTest, TheGrandfathersTalksTakeTurnsAndTheStageTakesNoItem) {
    auto s = stage("BON", BON_ROW);
    for (const char* talk : {"talk_1_1", "talk_1_2", "talk_1_1", "talk_1_2", "talk_1_1"}) {
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), talk);
        s->chengeStep("nazotoki");
    }
    swipe->itemSet("BON", 1, 1);
    for (const char* target : {"_char1HitAreaMC", "_kakudai1HitAreaMC", "_stageItem1MC"}) {
        const rt::Rect box = at(*s, target).boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        EXPECT_FALSE(s->hitTestMC(*swipe)) << target;
    }
    s->chengeStep("scenario_2");
    s->charEnter();
    EXPECT_TRUE(at(*s, "_char2Scenario2MC").visible());
    EXPECT_DOUBLE_EQ(at(*s, "_char2Scenario2MC").alpha(), 0);
    s->kyakuExit();
    EXPECT_EQ(s->getKyakuExitFlg(), 1);
}

} // namespace
