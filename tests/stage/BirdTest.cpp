#include "kakudaiItem/BIRD_KAKUDAI_2_MC.h"

#include "StageDefinitionFixture.h"
#include "kakudaiItem/KakudaiLock.h"

#include "runtime/PointerDispatch.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Grandfather's room (stage 19): the old camera's lens cap and the finder it wakes, panned with the
// arrows held and focused by the ball on the bar, touched on the stage root as the item view would
// place them (the view's centre at stage x 320).
class BirdTest : public StageDefinitionsTest {
protected:
    static constexpr int ROW = 19;
    using Finder = BIRD_KAKUDAI_2_MC;

    std::shared_ptr<Finder> finder(bool lit = true) {
        auto v = view<Finder>("BIRD_KAKUDAI_2_MC");
        if (lit) v->gimicClear();
        return v;
    }
    static rt::Node& picture(Finder& v, int n) {
        return *at(v, n == 1 ? "_photo1MC" : "_photo2MC").children().front();
    }
    // Both pictures put at x, as panning would leave them.
    static void panTo(Finder& v, double x) {
        picture(v, 1).setX(x);
        picture(v, 2).setX(x);
    }
    // The arrow held for `frames` frames, then let go.
    void hold(Finder& v, const char* arrow, int frames) {
        const rt::Point p = centreOf(at(v, arrow));
        h.down(p);
        h.frames(1);
        for (int n = 0; n < frames; ++n) {
            h.frames(1);
            v.play_loop();
        }
        h.up(p);
        h.frames(1);
        v.play_loop();
    }
    static rt::Point centreOf(const rt::Node& node) {
        const rt::Rect b = node.boundsIn(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // A press on the bar at view x `from`, moved to `to` and let go, each event on a frame of its own.
    void slide(Finder& v, double from, double to) {
        const double y = centreOf(at(v, "_barMC")).y;
        h.down({320 + from, y});
        h.frames(1);
        v.play_loop();
        h.move({320 + to, y});
        h.frames(1);
        v.play_loop();
        h.up({320 + to, y});
        h.frames(1);
        v.play_loop();
    }
    double tick(Finder& v) { return static_cast<int>(at(v, "_barMC").width() / 20); }
    double focusPoint(Finder& v) { return static_cast<int>(at(v, "_barMC").x() + 6 * tick(v)); }
};

TEST_F(BirdTest, TicksRoundHalvesUp) {
    struct Case {
        int distance, tick, level;
    } const cases[] = {{0, 16, 0},  {7, 16, 0},  {8, 16, 1}, {24, 16, 2},
                       {40, 16, 3}, {39, 16, 2}, {56, 16, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(Finder::levelOf(c.distance, c.tick), c.level) << c.distance;
}

// Dark, the finder gives the boy's remark at each entry and shows no controls; lit, it shows the ball
// where it lies, the blurred picture partly over the sharp one and both enlarged.
TEST_F(BirdTest, TheFinderIsDarkUntilTheCapIsOff) {
    auto v = finder(false);
    for (int entry = 0; entry < 2; ++entry) {
        v->open();
        EXPECT_EQ(v->getChangeStepBokuTag(), "boku_talk_1_1");
        v->setChangeStepBokuTag("");
    }
    for (const char* control : {"_rightBtn", "_leftBtn", "_barMC", "_ballMC"})
        EXPECT_FALSE(at(*v, control).visible()) << control;
    EXPECT_TRUE(at(*v, "_photo1MC").children().empty());
    v->gimicClear();
    for (const char* control : {"_rightBtn", "_leftBtn", "_barMC", "_ballMC"})
        EXPECT_TRUE(at(*v, control).visible()) << control;
    const int level = Finder::levelOf(static_cast<int>(std::abs(focusPoint(*v) - at(*v, "_ballMC").x())),
                                      static_cast<int>(tick(*v)));
    EXPECT_GT(level, 0);
    EXPECT_EQ(v->getLevel(), level);
    EXPECT_NEAR(at(*v, "_photo1MC").alpha(), 0.06 * level, 0.001);
    EXPECT_NEAR(at(*v, "_photo2MC").alpha(), 1 - 0.06 * level, 0.001);
    EXPECT_NEAR(at(*v, "_photo2MC").scaleX(), 1 + 0.05 * level, 1e-9);
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*v, "_finderMC")).currentFrame(), 1);
    v->open();
    EXPECT_EQ(v->getChangeStepBokuTag(), "");
}

// A held arrow pans six points a frame and stops exactly at its limit.
TEST_F(BirdTest, PanningStopsAtItsLimitsExactly) {
    struct Case {
        const char* arrow;
        double from;
        int frames;
        double to;
    } const cases[] = {
        {"_leftBtn", -300, 5, -270},     {"_leftBtn", -200, 10, -168}, {"_leftBtn", -168, 3, -168},
        {"_rightBtn", -1300, 10, -1338}, {"_rightBtn", -600, 2, -612},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from));
        auto v = finder();
        panTo(*v, c.from);
        hold(*v, c.arrow, c.frames);
        EXPECT_DOUBLE_EQ(picture(*v, 1).x(), c.to);
        EXPECT_DOUBLE_EQ(picture(*v, 2).x(), c.to);
        h.stage().removeChild(*v);
    }
}

// The ball at the focus point solves at the release only with the sharp picture in -270..-240.
TEST_F(BirdTest, InFocusTheWindowDecidesAtTheRelease) {
    struct Case {
        double x;
        bool solved;
    } const cases[] = {{-240, true}, {-270, true}, {-255, true}, {-234, false}, {-276, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        auto v = finder();
        panTo(*v, c.x);
        const double ball = at(*v, "_ballMC").x();
        slide(*v, ball, focusPoint(*v));
        EXPECT_EQ(v->getLevel(), 0);
        EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*v, "_finderMC")).currentFrame(), 2);
        EXPECT_EQ(v->clearDentatuFlg, c.solved ? 1 : 0);
        EXPECT_EQ(v->getStep(), c.solved ? Finder::STEP_END : Finder::STEP_TAIKI);
        h.stage().removeChild(*v);
    }
}

// A press beside the ball grabs nothing; the ball keeps to its range; in focus, the release of an
// arrow that panned into the window solves without touching the ball again.
TEST_F(BirdTest, TheBallIsGrabbedOnlyOnItselfAndAnArrowsReleaseCanSolve) {
    auto v = finder();
    const double ball = at(*v, "_ballMC").x();
    slide(*v, ball + 40, ball + 80);
    EXPECT_DOUBLE_EQ(at(*v, "_ballMC").x(), ball);
    slide(*v, ball, 175); // past the ball's range, still on the bar
    EXPECT_DOUBLE_EQ(at(*v, "_ballMC").x(),
                     static_cast<int>(at(*v, "_barMC").x() + at(*v, "_barMC").width() / 2 - 20));
    slide(*v, at(*v, "_ballMC").x(), focusPoint(*v));
    EXPECT_EQ(v->getLevel(), 0);
    EXPECT_EQ(v->clearDentatuFlg, 0);
    panTo(*v, -168);
    hold(*v, "_rightBtn", 12); // 12 steps from the left limit: -240
    EXPECT_DOUBLE_EQ(picture(*v, 2).x(), -240);
    EXPECT_EQ(v->clearDentatuFlg, 1);
    hold(*v, "_rightBtn", 3); // solved: the loop does nothing more
    EXPECT_DOUBLE_EQ(picture(*v, 2).x(), -240);
}

// The lens cap's report reaches the stage for one frame: the camera stands open on the shelf for good.
TEST_F(BirdTest, TheCapsValueTurnsTheCameraOnceAndTheTalkIsAlwaysTheSecond) {
    auto s = stage("BIRD", ROW);
    auto box = view("BIRD_KAKUDAI_1_MC");
    tapOn(at(*box, "_futaMC"));
    EXPECT_EQ(countSound("SE_KAMIBAKO_OPEN"), 1);
    EXPECT_FALSE(at(*box, "_futaMC").visible());
    EXPECT_EQ(dynamic_cast<KakudaiLock&>(*box).getGimicClearFlg(), 1);
    auto& camera = dynamic_cast<rt::Clip&>(at(*s, "_subItem1MC"));
    EXPECT_EQ(camera.currentFrame(), 1);
    for (int value : {1, 0, 0}) {
        s->changeBehavior(value);
        EXPECT_EQ(camera.currentFrame(), 2);
    }
    h.stage().removeChild(*box); // the item view closed: the stage takes the taps again
    for (int tap = 0; tap < 2; ++tap) {
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), "talk_1_2");
    }
}

// Pose rows, the black-out with the music faded out and the next tune faded in; an after-story
// alone starts at row 2, so its third call is the black-out and its fourth the music.
TEST_F(BirdTest, TheAfterStorysBlackOutTakesTheMusicOutAndBringsAnotherIn) {
    auto s = stage("BIRD", ROW, true);
    auto& fade = at(*s, "_fadeMC");
    auto& grandmother = dynamic_cast<rt::Clip&>(at(*s, "_char2Scenario3MC"));
    auto& grandfather = dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario3MC"));
    s->changeChar();
    EXPECT_EQ(grandmother.currentFrame(), 2);
    s->changeChar();
    EXPECT_EQ(grandfather.currentFrame(), 2);
    EXPECT_FALSE(fade.visible());
    s->changeChar();
    EXPECT_TRUE(fade.visible());
    EXPECT_EQ(countSound("BGM_SOTO_2"), 0);
    s->changeChar();
    EXPECT_FALSE(fade.visible());
    EXPECT_EQ(grandmother.currentFrame(), 1);
    h.frames(30);
    EXPECT_EQ(countSound("BGM_SOTO_2"), 1);
    s->changeChar();
    EXPECT_EQ(grandfather.currentFrame(), 1);
    grandfather.showFrame(2);
    s->changeChar(); // past the list
    EXPECT_EQ(grandfather.currentFrame(), 2);
}

} // namespace
