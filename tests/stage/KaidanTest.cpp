#include "StageDefinitionFixture.h"

#include <string>
#include <vector>

namespace {

// Stage KAIDAN (row 37) and its notice board (zoom view 1), made by name from the game's library and
// touched on the stage root as the game scene and the item view would.
class KaidanTest : public StageDefinitionsTest {
protected:
    static constexpr int ROW = 37;

    bool dropOn(STAGE_BASE& s, int no, const char* target) {
        swipe->itemSet("KAIDAN", no, 1);
        const rt::Rect box = at(s, target).boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        return s.hitTestMC(*swipe);
    }
};

// The priest always talks of the lost box; only the thong, and only on him, is taken, and it solves
// the stage; every other item or place sends the item back.
TEST_F(KaidanTest, OnlyTheThongOnThePriestIsTaken) {
    struct Case {
        int item;
        const char* target;
        bool used;
    } const cases[] = {
        {1, "_kakudai1HitAreaMC", false}, {1, "_kakudai2HitAreaMC", false}, {1, "_stageItemMC", false},
        {2, "_char1HitAreaMC", false},    {3, "_char1HitAreaMC", false},    {5, "_char1HitAreaMC", false},
        {1, "_char1HitAreaMC", true},
    };
    auto s = stage("KAIDAN", ROW);
    for (int tap = 0; tap < 3; ++tap) {
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), "talk_1_1");
        s->chengeStep("nazotoki");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " on " + c.target);
        EXPECT_EQ(dropOn(*s, c.item, c.target), c.used);
        EXPECT_EQ(s->clearDentatuFlg, c.used ? 1 : 0);
    }
}

// The poses in turn; from the third call the cover stays shown and from the fourth the cicadas sound,
// until the step changes. An after-story alone starts at the boy's glad pose.
TEST_F(KaidanTest, TheNightCoverAndTheCicadasStayFromTheirPoseOn) {
    auto s = stage("KAIDAN", ROW);
    expectPoses(*s, {{"_char1Scenario2MC", 2}});
    auto after = stage("KAIDAN", ROW, true);
    rt::Node& cover = at(*after, "_fadeMC");
    EXPECT_FALSE(cover.visible());
    const int cicadas = countSound("SE_HIGURASHI");
    expectPoses(*after, {{"_bokuScenario3MC", 2}});
    EXPECT_FALSE(cover.visible());
    after->changeChar();
    EXPECT_TRUE(cover.visible());
    EXPECT_EQ(countSound("SE_HIGURASHI"), cicadas);
    after->changeChar();
    EXPECT_EQ(countSound("SE_HIGURASHI"), cicadas + 1);
    expectPoses(*after, {{"_bokuScenario3MC", 1}, {"_bokuScenario3MC", 1}});
    EXPECT_TRUE(cover.visible());
    EXPECT_EQ(countSound("SE_HIGURASHI"), cicadas + 1);
    after->chengeStep("scenario_3");
    EXPECT_FALSE(cover.visible());
}

// The closing fade takes only the priest, 0.05 a call, and hides him at 0; the boy, gone by his own
// exit, is not touched.
TEST_F(KaidanTest, TheClosingFadeTakesOnlyThePriest) {
    auto s = stage("KAIDAN", ROW);
    s->chengeStep("scenario_2");
    rt::Node& priest = at(*s, "_char1Scenario2MC");
    rt::Node& boy = at(*s, "_bokuScenario2MC");
    boy.setAlpha(0.5); // half way out by his exit fade
    s->section2_Exit();
    EXPECT_NEAR(priest.alpha(), 0.95, 1e-9);
    for (int call = 2; call <= 20; ++call)
        s->section2_Exit();
    EXPECT_NEAR(priest.alpha(), 0, 1e-9);
    EXPECT_TRUE(priest.visible());
    s->section2_Exit();
    EXPECT_FALSE(priest.visible());
    EXPECT_TRUE(boy.visible());
    EXPECT_DOUBLE_EQ(boy.alpha(), 0.5);
}

// The girl of the after-story comes only by the entry fade, from opacity 0.
TEST_F(KaidanTest, HarukaComesOnlyByTheEntryFade) {
    auto s = stage("KAIDAN", ROW, true);
    rt::Node& haruka = at(*s, "_char2Scenario3MC");
    EXPECT_FALSE(haruka.visible());
    s->charEnter();
    EXPECT_TRUE(haruka.visible());
    EXPECT_DOUBLE_EQ(haruka.alpha(), 0);
    for (int i = 0; i < 30; ++i)
        s->play_loop();
    EXPECT_GT(haruka.alpha(), 0);
}

// The notice board: the map is taken by a tap and leaves the board; the poster gives the boy's remark
// at every tap.
TEST_F(KaidanTest, TheBoardGivesTheMapOnceAndThePosterAlwaysTalks) {
    auto v = view("KAIDAN_KAKUDAI_1_MC");
    for (int tap = 0; tap < 2; ++tap) {
        tapOn(at(*v, "_talkHitAreaMC"));
        EXPECT_EQ(takeRemark(*v), "boku_talk_1_1");
    }
    tapOn(at(*v, "_mapMC"));
    EXPECT_EQ(v->getItemGetFlg(), 2);
    EXPECT_FALSE(at(*v, "_mapMC").visible());
    EXPECT_EQ(takeRemark(*v), "");
}

} // namespace
