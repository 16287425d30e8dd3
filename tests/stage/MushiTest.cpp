#include "StageDefinitionFixture.h"

#include <string>
#include <vector>

namespace {

// Stage MUSHI (row 36) and its zoom views 1, 4, 6 and 7, made by name from the game's library and
// touched on the stage root as the game scene and the item view would.
class MushiTest : public StageDefinitionsTest {
protected:
    static constexpr int ROW = 36;
    static constexpr const char* HOTSPOTS[] = {"_kakudai1HitAreaMC", "_kakudai2HitAreaMC",
                                               "_kakudai3HitAreaMC", "_kakudai4HitAreaMC",
                                               "_kakudai6HitAreaMC"};

    void tapAndRun(STAGE_BASE& s, const std::string& area) {
        tapOn(at(s, area));
        s.play_loop();
    }
    // Item `no` dragged and let go with its centre at (x, y).
    bool dropAt(STAGE_BASE& s, int no, double x, double y) {
        swipe->itemSet("MUSHI", no, 1);
        swipe->setPosition({x, y});
        return s.hitTestMC(*swipe);
    }
    bool dropOn(STAGE_BASE& s, int no, const char* target) {
        const rt::Rect box = at(s, target).boundsIn(nullptr);
        return dropAt(s, no, box.x + box.width / 2, box.y + box.height / 2);
    }
    bool dropOn(KakudaiBaseMC& v, int no, const char* target) {
        swipe->itemSet("MUSHI", no, 1);
        const rt::Rect box = target ? at(v, target).boundsIn(nullptr) : v.boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        return v.hitTestSwipeItem(*swipe);
    }
};

// Before the first talk with Riku every hotspot gives the tap's sound and the boy's remark and opens
// nothing; from the first talk on all five open their views at once.
TEST_F(MushiTest, EveryHotspotWaitsForTheFirstTalkThenAllOpen) {
    auto s = stage("MUSHI", ROW);
    for (const char* hotspot : HOTSPOTS) {
        SCOPED_TRACE(hotspot);
        const int taps = countSound("SE_TAP");
        tapAndRun(*s, hotspot);
        EXPECT_EQ(s->getKakudaiFlg(), 0);
        EXPECT_EQ(takeRemark(*s), "boku_talk_2_1");
        EXPECT_EQ(countSound("SE_TAP"), taps + 1);
        s->chengeStep("nazotoki");
    }
    tapAndRun(*s, "_char1HitAreaMC");
    EXPECT_EQ(takeTalk(*s), "talk_1_2");
    s->chengeStep("nazotoki");
    const int zooms[] = {1, 2, 3, 4, 6};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(HOTSPOTS[i]);
        tapOn(at(*s, HOTSPOTS[i]));
        EXPECT_EQ(s->getKakudaiFlg(), zooms[i]);
        EXPECT_EQ(takeRemark(*s), "");
        s->setKakudaiFlg(0);
    }
}

// Riku lends the cage at the first tap and the picture book at the second; every later tap gives his
// first talk, never the lending ones again.
TEST_F(MushiTest, RikuLendsTheCageThenTheBookThenTalksOfTheSap) {
    auto s = stage("MUSHI", ROW);
    for (const char* talk : {"talk_1_2", "talk_1_3", "talk_1_1", "talk_1_1", "talk_1_1"}) {
        const int taps = countSound("SE_TAP");
        tapAndRun(*s, "_char1HitAreaMC");
        EXPECT_EQ(takeTalk(*s), talk);
        EXPECT_EQ(countSound("SE_TAP"), taps + 1) << talk;
        s->chengeStep("nazotoki");
    }
}

// Only the cage counts, held up to Riku himself (his talk clip, not the wider touch area): with no
// insect it comes back silently, with one or two after his talk, and with three it is taken and
// solves the stage. The count is the last value the item view gave.
TEST_F(MushiTest, TheCageShownToRikuCountsTheInsects) {
    struct Case {
        const char* name;
        int item, caught;
        bool onRiku, used;
        const char* talk;
    } const cases[] = {
        {"empty cage", 1, 0, true, false, ""},
        {"one insect", 1, 1, true, false, "talk_1_4"},
        {"two insects", 1, 2, true, false, "talk_1_4"},
        {"three beside Riku", 1, 3, false, false, ""},
        {"the coin", 2, 3, true, false, ""},
        {"the picture book", 5, 3, true, false, ""},
        {"three insects", 1, 3, true, true, ""},
    };
    auto s = stage("MUSHI", ROW);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->changeBehavior(c.caught + 1); // values change every frame; the last one counts
        s->changeBehavior(c.caught);
        bool used = false;
        if (c.onRiku) {
            used = dropOn(*s, c.item, "_char1TalkMC");
        } else {
            // in the touch area, to the right of Riku, the dragged picture clear of him
            const rt::Rect riku = at(*s, "_char1TalkMC").boundsIn(nullptr);
            const rt::Rect area = at(*s, "_char1HitAreaMC").boundsIn(nullptr);
            const double x = riku.x + riku.width + SwipeItemMC::WH_SIZE_LIMIT / 2.0 + 2;
            ASSERT_LT(x, area.x + area.width);
            used = dropAt(*s, c.item, x, area.y + area.height / 2);
        }
        EXPECT_EQ(used, c.used);
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), c.talk);
        EXPECT_EQ(takeRemark(*s), "");
        EXPECT_EQ(s->clearDentatuFlg, c.used ? 1 : 0);
    }
}

// Zoom hotspot 6 hides with the others in the dialogue steps and shows with them in the puzzle step.
TEST_F(MushiTest, ThePencilCasesHotspotFollowsTheSteps) {
    auto s = stage("MUSHI", ROW);
    for (const char* hotspot : HOTSPOTS)
        EXPECT_TRUE(at(*s, hotspot).visible()) << hotspot;
    s->chengeStep("scenario_2");
    for (const char* hotspot : HOTSPOTS)
        EXPECT_FALSE(at(*s, hotspot).visible()) << hotspot;
    auto fresh = stage("MUSHI", ROW, true);
    for (const char* hotspot : HOTSPOTS)
        EXPECT_FALSE(at(*fresh, hotspot).visible()) << hotspot;
}

// The after-story's poses in turn, the same whether it follows the clear or is replayed alone; a sixth
// call moves nothing.
TEST_F(MushiTest, ThePosesGoInTurnAlsoInAReplay) {
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "after the clear");
        auto s = stage("MUSHI", ROW, replay);
        expectPoses(*s, {{"_char1Scenario3MC", 2},
                         {"_char1Scenario3MC", 1},
                         {"_char2Scenario3MC", 2},
                         {"_char2Scenario3MC", 3},
                         {"_char1Scenario3MC", 3},
                         {"_char1Scenario3MC", 3}});
        EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*s, "_char2Scenario3MC")).currentFrame(), 3);
        h.stage().removeChild(*s);
    }
}

// The tree takes only the opened juice, only on its sap spot; the stag beetle comes by the next
// entry, goes into the cage at a tap (insect 2) and counts for the stage; it never comes back.
TEST_F(MushiTest, TheSapBringsTheStagBeetleByTheNextEntry) {
    auto v = view("MUSHI_KAKUDAI_1_MC");
    h.stage().addChild(swipe); // the dragged item moves over the item view, on the same stage
    rt::Node& juice = at(*v, "_juekiMC");
    rt::Node& beetle = at(*v, "_kuwagataMC");
    EXPECT_FALSE(dropOn(*v, 3, "_juekiHitAreaMC")); // the can still closed
    EXPECT_FALSE(dropOn(*v, 1, "_juekiHitAreaMC"));
    const int pours = countSound("SE_EKITAI");
    EXPECT_TRUE(dropOn(*v, 4, "_juekiHitAreaMC"));
    EXPECT_EQ(countSound("SE_EKITAI"), pours + 1);
    EXPECT_TRUE(juice.visible());
    EXPECT_FALSE(beetle.visible());
    EXPECT_EQ(v->stageDentatuFlg, 0);
    v->open();
    EXPECT_TRUE(beetle.visible());
    tapOn(beetle);
    EXPECT_EQ(v->getItemOpenFlg(), 2);
    EXPECT_EQ(v->stageDentatuFlg, 1);
    EXPECT_FALSE(beetle.visible());
    v->setItemOpenFlg(0);
    v->open();
    EXPECT_FALSE(beetle.visible());
    EXPECT_TRUE(juice.visible());
}

// An entry before the juice shows the bare tree.
TEST_F(MushiTest, NoBeetleComesWithoutTheSap) {
    auto v = view("MUSHI_KAKUDAI_1_MC");
    v->open();
    EXPECT_FALSE(at(*v, "_kuwagataMC").visible());
    EXPECT_FALSE(at(*v, "_juekiMC").visible());
}

// What a tap takes in the pickup views: the ladybird goes into the cage and counts, the coin is an
// item and counts for nothing; each leaves its view.
TEST_F(MushiTest, TheLadybirdAndTheCoinAreTakenByATap) {
    struct Case {
        const char* view;
        const char* thing;
        int insect, item, reached, parent;
    } const cases[] = {
        {"MUSHI_KAKUDAI_4_MC", "_tentomushiMC", 1, 0, 1, 0},
        {"MUSHI_KAKUDAI_7_MC", "_okaneMC", 0, 2, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        auto v = view(c.view);
        EXPECT_EQ(v->getKakudaiUwagakiFlg(), c.parent);
        tapOn(at(*v, c.thing));
        EXPECT_EQ(v->getItemOpenFlg(), c.insect);
        EXPECT_EQ(v->getItemGetFlg(), c.item);
        EXPECT_EQ(v->stageDentatuFlg, c.reached);
        EXPECT_FALSE(at(*v, c.thing).visible());
        h.stage().removeChild(*v);
    }
}

// The pencil case: the boy's remark at every entry; the first tap opens the zip, every later one
// looks inside (view 7).
TEST_F(MushiTest, ThePencilCaseOpensOnceAndThenLeadsInside) {
    auto v = view("MUSHI_KAKUDAI_6_MC");
    v->open();
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_1");
    const int zips = countSound("SE_FUDEBAKO_ZIP");
    tapOn(at(*v, "_itemHitAreaMC"));
    EXPECT_EQ(v->currentFrame(), 2);
    EXPECT_EQ(v->getKakudaiFlg(), 0);
    EXPECT_EQ(countSound("SE_FUDEBAKO_ZIP"), zips + 1);
    for (int tap = 0; tap < 2; ++tap) {
        tapOn(at(*v, "_itemHitAreaMC"));
        EXPECT_EQ(v->getKakudaiFlg(), 7);
        v->setKakudaiFlg(0);
    }
    EXPECT_EQ(countSound("SE_FUDEBAKO_ZIP"), zips + 1);
    v->open();
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_1");
    EXPECT_EQ(v->currentFrame(), 2);
}

} // namespace
