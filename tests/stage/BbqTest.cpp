#include "kakudaiItem/BBQ_KAKUDAI_2_MC.h"

#include "StageDefinitionFixture.h"
#include "mc/ItemFoodMC.h"

#include <string>
#include <utility>

namespace {

// The barbecue by the river (stage 38): the charcoal fanned in zoom view 1, then the grill placed in
// the stage's own drawing, played by taps on the stage root as the game scene would.
class BbqTest : public StageDefinitionsTest {
protected:
    static constexpr int ROW = 38;
    using Grill = BBQ_KAKUDAI_2_MC;

    static Grill& grillOf(StageDriver& s) { return dynamic_cast<Grill&>(at(s, "_bbqKakudaiMC")); }
    static rt::Node& area(Grill& g, int no) { return at(g, "_hitArea" + std::to_string(no) + "MC"); }
    static ItemFoodMC& piece(Grill& g, int no) { return *g.food(no); }

    // A grill of its own, run by hand as the stage runs it.
    std::shared_ptr<Grill> grill() { return view<Grill>("BBQ_KAKUDAI_2_MC"); }
    static void run(Grill& g, int frames) {
        for (int n = 0; n < frames; ++n)
            g.play_loop();
    }
    // A tap on a piece, handled on the next frame (which grills one frame more).
    void turn(Grill& g, int no) {
        tapOn(area(g, no));
        g.play_loop();
    }
    // A player who taps a piece as soon as smoke rises from it, one tap a frame, for `frames` frames
    // or until `done` holds; `runs` is what a frame steps: the grill alone, or the stage holding it.
    template <class Runs, class Done> void watchSmoke(Grill& g, Runs& runs, int frames, Done done) {
        for (int n = 0; n < frames && !done(); ++n) {
            int smoking = 0;
            for (int no = 1; no <= Grill::FOOD_MAX && smoking == 0; ++no)
                if (area(g, no).visible() && piece(g, no).kemuri()->visible() && !piece(g, no).checkPlaying())
                    smoking = no;
            if (smoking > 0) tapOn(area(g, smoking));
            runs.play_loop();
            h.frames(1);
        }
    }
    static int frameOf(const rt::Node& mark) { return dynamic_cast<const rt::Clip&>(mark).currentFrame(); }

    // The stage with the fire lit through the progress value, as the item view passes it on.
    std::shared_ptr<StageDriver> litStage() {
        auto s = stage("BBQ", ROW);
        s->changeBehavior(1);
        return s;
    }
};

TEST_F(BbqTest, LevelOneLaysSixPiecesAndTapsElsewhereDoNothing) {
    auto g = grill();
    for (int no = 1; no <= Grill::FOOD_MAX; ++no) {
        const bool shown = no == 2 || no == 4 || no == 7 || no == 8 || no == 9 || no == 10;
        EXPECT_EQ(piece(*g, no).visible(), shown) << no;
        EXPECT_EQ(area(*g, no).visible(), shown) << no;
        EXPECT_EQ(piece(*g, no).getFoodNo(), Grill::FOOD_KIND_ARR[no - 1]) << no;
    }
    for (int no : {1, 3, 5, 6, 11, 12})
        turn(*g, no);
    EXPECT_EQ(countSound("SE_TAP"), 0);
    turn(*g, 8);
    EXPECT_EQ(countSound("SE_TAP"), 1);
    EXPECT_EQ(piece(*g, 8).getMenStat(), ItemFoodMC::URA);
}

// Turned at the moments the smoke rises, a piece is taken at its second tap after its two sides'
// grill times; one frame early, that tap only turns it and each side keeps its time.
TEST_F(BbqTest, APieceIsTakenAfterBothSidesGrillTimesAndTwoTaps) {
    struct Case {
        int no, perSide, early;
    } const cases[] = {{8, 96, 0}, {10, 288, 0}, {9, 144, 0}, {8, 96, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.no) + " early " + std::to_string(c.early));
        auto g = grill();
        ItemFoodMC& food = piece(*g, c.no);
        run(*g, c.perSide - 1);
        EXPECT_FALSE(food.kemuri()->visible());
        g->play_loop();
        EXPECT_TRUE(food.kemuri()->visible());
        turn(*g, c.no); // frame perSide + 1: side 2 comes up grilled
        EXPECT_EQ(food.getFireStat(2), ItemFoodMC::YAKI);
        run(*g, c.perSide - 1 - c.early);
        turn(*g, c.no);
        EXPECT_EQ(food.visible(), c.early != 0);
        EXPECT_EQ(area(*g, c.no).visible(), c.early != 0);
        EXPECT_EQ(g->getFoodCnt(), c.early == 0 ? 1 : 0);
        if (c.early == 0) {
            EXPECT_EQ(frameOf(at(*g, "_getMarkMC")), 2);
            EXPECT_DOUBLE_EQ(at(*g, "_getMarkMC").y(), food.y() - 20);
        } else {
            EXPECT_EQ(food.getMenStat(), ItemFoodMC::OMOTE);
            EXPECT_EQ(food.getDelayCnt(1), c.perSide - 1);
        }
        h.stage().removeChild(*g);
    }
}

// A grilled side left 120 frames more burns; the tap that brings it up plays the burnt mark and
// replaces the piece, and taps during the replacement do nothing, not even a sound.
TEST_F(BbqTest, ABurntSideTurnedUpReplacesThePieceAndTapsWaitForIt) {
    struct Case {
        const char* what;
        bool turnedOnce; // both sides grilled before the underside burns
    } const cases[] = {{"one side grilled", false}, {"both sides grilled", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = grill();
        ItemFoodMC& food = piece(*g, 8);
        if (c.turnedOnce) {
            run(*g, 95);
            turn(*g, 8);
            run(*g, 96 + 120);
        } else {
            run(*g, 96 + 119);
            EXPECT_EQ(food.getFireStat(2), ItemFoodMC::YAKI);
            g->play_loop();
        }
        const int down = c.turnedOnce ? 1 : 2;
        EXPECT_EQ(food.getFireStat(down), ItemFoodMC::KOGE);
        const int taps = countSound("SE_TAP");
        turn(*g, 8);
        EXPECT_EQ(countSound("SE_TAP"), taps + 1);
        EXPECT_TRUE(food.visible()); // not taken
        EXPECT_EQ(frameOf(at(*g, "_kogeMarkMC")), 2);
        EXPECT_TRUE(food.checkPlaying());
        const int menDuring = food.getMenStat();
        turn(*g, 8);
        EXPECT_EQ(countSound("SE_TAP"), taps + 1);
        EXPECT_EQ(food.getMenStat(), menDuring);
        for (int n = 0; n < 40 && food.checkPlaying(); ++n) {
            h.frames(1);
            g->play_loop();
        }
        EXPECT_FALSE(food.checkPlaying());
        EXPECT_EQ(food.getMenStat(), ItemFoodMC::OMOTE);
        EXPECT_EQ(food.getFireStat(1), ItemFoodMC::NAMA);
        EXPECT_EQ(food.getFireStat(2), ItemFoodMC::NAMA);
        EXPECT_EQ(g->getFoodCnt(), 0);
        h.stage().removeChild(*g);
    }
}

// The sixth piece raises `talkFlg` once; `setLevel2` lays all twelve raw whatever they were; the
// twelfth raises the clear once, and the grill then ignores every tap.
TEST_F(BbqTest, SixPiecesEndLevelOneAndTheTwelfthOfLevelTwoClears) {
    auto g = grill();
    int raised = 0;
    watchSmoke(*g, *g, 2000, [&] {
        raised += std::exchange(g->talkFlg, 0);
        return g->getGameLevel() == Grill::LEVEL_2;
    });
    EXPECT_EQ(g->getFoodCnt(), 6);
    run(*g, 300);
    raised += std::exchange(g->talkFlg, 0);
    EXPECT_EQ(raised, 1);
    g->setLevel2();
    for (int no = 1; no <= Grill::FOOD_MAX; ++no) {
        EXPECT_TRUE(piece(*g, no).visible()) << no;
        EXPECT_TRUE(area(*g, no).visible()) << no;
        EXPECT_EQ(piece(*g, no).getMenStat(), ItemFoodMC::OMOTE) << no;
        EXPECT_EQ(piece(*g, no).getFireStat(1), ItemFoodMC::NAMA) << no;
        EXPECT_EQ(piece(*g, no).getFireStat(2), ItemFoodMC::NAMA) << no;
    }
    EXPECT_EQ(g->getFoodCnt(), 0);
    int clears = 0;
    watchSmoke(*g, *g, 4000, [&] {
        clears += g->clearDentatuFlg;
        return g->getFoodCnt() == Grill::FOOD_MAX;
    });
    EXPECT_EQ(g->clearDentatuFlg, 1);
    EXPECT_EQ(g->talkFlg, 0);
    const int taps = countSound("SE_TAP");
    for (int no = 1; no <= Grill::FOOD_MAX; ++no)
        turn(*g, no);
    EXPECT_EQ(countSound("SE_TAP"), taps);
}

// Each character's talk follows the fire at the moment of the tap; the value 1, passed every frame,
// lights the fire once.
TEST_F(BbqTest, TheTalksFollowTheFire) {
    auto s = stage("BBQ", ROW);
    struct Case {
        int value;
        const char* one;
        const char* two;
    } const cases[] = {{0, "talk_1_1", "talk_2_1"}, {1, "talk_1_2", "talk_2_2"}, {1, "talk_1_2", "talk_2_2"}};
    for (const Case& c : cases) {
        s->changeBehavior(c.value);
        EXPECT_EQ(at(*s, "_subItem1MC").visible(), c.value == 1);
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), c.one);
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char2HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(std::exchange(s->changeStep2Tag, ""), c.two);
    }
    EXPECT_EQ(s->flag("fireFlg"), 1);
}

// Before the fire the hotspot opens zoom view 1 at every tap; after it, the first tap shows the grill,
// starts the fire's sound and asks for the mother's talk, and later taps there do nothing at all.
TEST_F(BbqTest, AfterTheFireTheHotspotShowsTheGrillOnceAndNeverOpensTheView) {
    auto s = stage("BBQ", ROW);
    for (int tap = 0; tap < 2; ++tap) {
        tapOn(at(*s, "_kakudai1HitAreaMC"));
        EXPECT_EQ(s->getKakudaiFlg(), 1);
        s->setKakudaiFlg(0);
    }
    EXPECT_FALSE(grillOf(*s).visible());
    s->changeBehavior(1);
    auto& spot = at(*s, "_kakudai1HitAreaMC");
    tapOn(spot);
    EXPECT_TRUE(grillOf(*s).visible());
    EXPECT_EQ(countSound("SE_TAKIBI"), 1);
    EXPECT_EQ(std::exchange(s->changeStep2Tag, ""), "talk_2_2");
    EXPECT_FALSE(s->touchEnabled()); // until the talk ends
    s->chengeStep("nazotoki");
    for (int tap = 0; tap < 3; ++tap) {
        tapOn(spot);
        s->play_loop();
    }
    EXPECT_EQ(s->getKakudaiFlg(), 0);
    EXPECT_EQ(countSound("SE_TAKIBI"), 1);
    EXPECT_EQ(s->changeStep2Tag, "");
    EXPECT_FALSE(spot.touchEnabled());
}

// Level 1 done: the boy's remark; its `gimicStart` fades to black with touch off, lays the twelve
// under the black, holds nine frames and uncovers with touch on. A tap on the hotspot spot during
// level 2 leaves the level alone, and the twelfth piece solves the stage, after which the grill stands.
TEST_F(BbqTest, TheFadeBetweenTheLevelsTakesTouchAndTheTwelfthSolves) {
    auto s = litStage();
    tapOn(at(*s, "_kakudai1HitAreaMC"));
    EXPECT_EQ(std::exchange(s->changeStep2Tag, ""), "talk_2_2");
    s->chengeStep("nazotoki"); // the mother's talk ended
    Grill& g = grillOf(*s);

    watchSmoke(g, *s, 2000, [&] { return !s->changeStepBokuTag.empty(); });
    EXPECT_EQ(takeRemark(*s), "boku_talk_2_1");
    EXPECT_EQ(g.talkFlg, 0);
    for (int n = 0; n < 50; ++n)
        s->play_loop(); // the talk: the grill stands still
    s->stageChange();
    auto& fade = at(*s, "_fadeMC");
    EXPECT_TRUE(fade.visible());
    EXPECT_DOUBLE_EQ(fade.alpha(), 0);
    EXPECT_FALSE(s->touchEnabled());
    int black = 0;
    int frames = 0;
    for (; frames < 60 && !s->touchEnabled(); ++frames) {
        s->play_loop();
        if (fade.alpha() >= 1 - 1e-9 && fade.visible()) ++black;
    }
    EXPECT_TRUE(s->touchEnabled());
    EXPECT_FALSE(fade.visible());
    EXPECT_GE(black, 9);
    for (int no = 1; no <= Grill::FOOD_MAX; ++no)
        EXPECT_TRUE(piece(g, no).visible()) << no;
    const int fire = countSound("SE_TAKIBI");
    tapOn(at(*s, "_kakudai1HitAreaMC"));
    EXPECT_EQ(countSound("SE_TAKIBI"), fire);
    EXPECT_EQ(s->changeStep2Tag, "");
    watchSmoke(g, *s, 4000, [&] { return s->clearDentatuFlg != 0; });
    EXPECT_EQ(s->clearDentatuFlg, 1);
    EXPECT_EQ(g.getFoodCnt(), Grill::FOOD_MAX);
    const ItemFoodMC& first = piece(g, 1);
    const int delay = first.getDelayCnt(1) + first.getDelayCnt(2);
    for (int n = 0; n < 10; ++n)
        s->play_loop();
    EXPECT_EQ(first.getDelayCnt(1) + first.getDelayCnt(2), delay);
}

// The marshmallow comes in with its burn marks hidden and browns over the after-story's changes; a
// replay alone shows the marks at its first change.
TEST_F(BbqTest, TheMarshmallowBrownsOverTheAfterStory) {
    struct Case {
        bool alone;
        int firstMarks; // the call that shows the burn marks
    } const cases[] = {{false, 2}, {true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alone);
        auto s = stage("BBQ", ROW, c.alone);
        if (!c.alone) {
            s->chengeStep("scenario_2");
            s->changeChar();
            EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*s, "_char2Scenario2MC")).currentFrame(), 2);
            s->chengeStep("scenario_3");
        }
        s->charEnter();
        auto& marshmallow = at(*s, "_marshmallowMC");
        auto& koge = dynamic_cast<rt::Clip&>(at(marshmallow, "_kogeMC"));
        EXPECT_TRUE(marshmallow.visible());
        EXPECT_FALSE(koge.visible());
        const int first = c.alone ? 1 : 2;
        for (int call = first; call < c.firstMarks; ++call)
            s->changeChar();
        s->changeChar();
        EXPECT_TRUE(koge.visible());
        EXPECT_EQ(koge.currentFrame(), 1);
        s->changeChar();
        EXPECT_EQ(koge.currentFrame(), 2);
        s->changeChar();
        EXPECT_EQ(koge.currentFrame(), 3);
        EXPECT_DOUBLE_EQ(koge.alpha(), 0.6);
        s->changeChar();
        EXPECT_DOUBLE_EQ(koge.alpha(), 1);
        EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*s, "_haikeiAfterMC")).currentFrame(), 2);
        h.stage().removeChild(*s);
    }
}

// The fan: every tap turns it and glows the embers a frame on; the last frame lights the fire once.
TEST_F(BbqTest, FanningTheCharcoalLightsTheFireAtItsLastFrame) {
    auto v = view("BBQ_KAKUDAI_1_MC");
    v->open();
    EXPECT_EQ(v->getChangeStepBokuTag(), "boku_talk_1_1");
    v->setChangeStepBokuTag("");
    auto& embers = dynamic_cast<rt::Clip&>(at(*v, "_swipeAreaMC"));
    auto& fan = dynamic_cast<rt::Clip&>(at(*v, "_uchiwaMC"));
    const int steps = embers.totalFrames();
    for (int n = 1; n < steps; ++n) {
        tapOn(*v);
        EXPECT_EQ(embers.currentFrame(), n);
        EXPECT_EQ(fan.currentFrame(), n % 2 == 1 ? 2 : 1);
        EXPECT_EQ(v->field("gimicClearFlg"), 0);
    }
    EXPECT_EQ(countSound("SE_AOGI"), steps - 1); // both strokes' sounds play this one
    tapOn(*v);
    EXPECT_EQ(v->field("gimicClearFlg"), 1);
    EXPECT_FALSE(fan.visible());
    EXPECT_EQ(v->getChangeStepBokuTag(), "boku_talk_1_2");
    EXPECT_EQ(countSound("SE_FIRE"), 1);
    tapOn(*v);
    EXPECT_EQ(countSound("SE_FIRE"), 1);
}

} // namespace
