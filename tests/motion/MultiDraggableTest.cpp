#include "lib/MultiDraggable.h"

#include "lib/MyMultiDraggable.h"
#include "runtime/Picture.h"
#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr double kScaleTolerance = 1e-9; // scale factors after a few products
constexpr double kPointTolerance = 1e-9; // stage points after scaling about a centre

// A view of the given size on a stage at 24 fps, panned and pinched by a handler over the whole
// stage, whose step runs on every tick.
class MultiDraggableTest : public ::testing::Test {
protected:
    MultiDraggableTest() {
        loop.onTick([this] {
            if (drag) drag->play_loop();
        });
    }
    void make(double width, double height, rt::Point at, bool relationMap = false) {
        view = std::make_shared<rt::Node>();
        view->addChild(std::make_shared<rt::Picture>(
            std::make_shared<rt::Bitmap>(static_cast<int>(width), static_cast<int>(height))));
        view->setPosition(at);
        stage->addChild(view);
        if (relationMap) {
            drag = std::make_unique<MyMultiDraggable>(loop, *view, *stage);
            drag->setViewArea(0, 758, 0, 590);
            drag->setScaleLimit(0.8, 1.6);
            drag->setScaleLimitOver(0.8, 1.6);
        } else {
            drag = std::make_unique<MultiDraggable>(loop, *view, *stage);
        }
        drag->_start();
    }
    // Each input is delivered at the current time, then the next tick runs.
    void down(int id, rt::Point p) {
        input([&] { stage->pointerDown(id, p); });
    }
    void move(int id, rt::Point p) {
        input([&] { stage->pointerMove(id, p); });
    }
    void up(int id, rt::Point p) {
        input([&] { stage->pointerUp(id, p); });
    }
    template <class F> void input(F f) {
        f();
        loop.runPending();
    }
    rt::Point pos() const { return {view->x(), view->y()}; }

    rt::Loop loop{24};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(loop);
    std::shared_ptr<rt::Node> view;
    std::unique_ptr<MultiDraggable> drag;
};

TEST_F(MultiDraggableTest, AOneFingerMoveUnderTenPointsDoesNothingThenJumpsTheWholeWay) {
    make(200, 200, {200, 400});
    down(0, {300, 500});
    loop.frames(1);
    for (rt::Point p : {rt::Point{304, 500}, rt::Point{308, 500}}) {
        move(0, p);
        loop.frames(1);
        EXPECT_EQ(pos(), (rt::Point{200, 400}));
    }
    move(0, {311, 500}); // 11 points from the last accepted point
    loop.frames(1);
    EXPECT_EQ(pos(), (rt::Point{211, 400}));
    EXPECT_TRUE(drag->isMove());
}

TEST_F(MultiDraggableTest, AFlickOfTwelveAndFifteenGlidesTwentySevenOverTenFrames) {
    make(200, 200, {200, 400});
    down(0, {300, 500});
    loop.frames(1);
    move(0, {320, 520}); // the first sample records no movement
    loop.frames(1);
    move(0, {332, 520});
    loop.frames(1);
    move(0, {347, 520});
    up(0, {347, 520});
    loop.frames(1); // the last sample, then the end
    EXPECT_EQ(pos(), (rt::Point{247, 420}));
    for (int i = 1; i <= 10; ++i) {
        loop.frames(1);
        const double t = i / 10.0 - 1;
        EXPECT_DOUBLE_EQ(view->x(), 247 + 27 * std::sqrt(1 - t * t)) << "frame " << i;
        EXPECT_EQ(view->y(), 420);
    }
    EXPECT_EQ(view->x(), 274);
    loop.frames(5);
    EXPECT_EQ(view->x(), 274);
}

TEST_F(MultiDraggableTest, ARestOfMoreThanEightyMillisecondsBeforeLiftingGivesNoFling) {
    struct Case {
        const char* name;
        rt::Micros rest; // from the last move to the release
        double glide;    // points after the release
    };
    const Case cases[] = {
        {"70 ms", 70'000, 15}, // the newest frame moved 0, the one before 15
        {"82 ms", 82'000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(200, 200, {200, 400});
        down(0, {300, 500});
        loop.frames(1);
        move(0, {320, 520});
        loop.frames(1);
        move(0, {332, 520});
        loop.frames(1);
        loop.advanceBy(1'000); // between ticks, so one tick applies it and the next handles the end
        move(0, {347, 520});
        loop.advanceBy(c.rest);
        up(0, {347, 520});
        loop.frames(1);
        const double released = view->x();
        EXPECT_EQ(released, 247);
        loop.frames(12);
        EXPECT_EQ(view->x(), released + c.glide);
        stage->removeChildren();
    }
}

TEST_F(MultiDraggableTest, APinchScalesAboutTheReferenceMidpoint) {
    make(400, 400, {100, 300});
    down(0, {200, 500});
    loop.frames(1);
    down(1, {400, 500});
    loop.frames(1);
    const rt::Point centre{300, 500}; // where the fingers were when the second came down
    const rt::Point under = view->globalToLocal(centre);
    move(1, {420, 500}); // the first distance is the baseline
    loop.frames(1);
    EXPECT_EQ(view->scaleY(), 1);
    move(1, {460, 500}); // 40 points wider: 1 + 40 / 100 x 0.5
    loop.frames(1);
    move(0, {170, 530}); // the fingers' own midpoint moves; the centre does not
    loop.frames(1);
    EXPECT_NEAR(view->scaleX(), 1.2 * (1 + (std::hypot(290, 30) - 260) / 200), kScaleTolerance);
    const rt::Point now = view->localToGlobal(under);
    EXPECT_NEAR(now.x, centre.x, kPointTolerance);
    EXPECT_NEAR(now.y, centre.y, kPointTolerance);
    EXPECT_TRUE(drag->isZoom());
}

TEST_F(MultiDraggableTest, ScaleStaysWithinTheLimitsAndSpringsBackFromTheOverLimits) {
    struct Case {
        const char* name;
        bool relationMap;
        double step;      // points finger 1 moves per frame (negative: pinch in)
        double held;      // scale when the fingers lift
        double settled;   // scale once the spring-back is over
        int springFrames; // frames it takes
    };
    const Case cases[] = {
        {"relation map, out", true, 40, 1.6, 1.6, 0},
        {"relation map, in", true, -40, 0.8, 0.8, 0},
        {"default, out", false, 40, 2.5, 2, 1},
        {"default, in", false, -40, 0.6, 0.8, 2}, // 0.6 x 1.25, then up to 0.8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(590, 758, {0, 0}, c.relationMap);
        down(0, {200, 400});
        loop.frames(1);
        down(1, {400, 400});
        loop.frames(1);
        const rt::Point under = view->globalToLocal({300, 400});
        for (int i = 0; i < 7; ++i) {
            move(1, {std::max(220.0, 420 + i * c.step), 400});
            loop.frames(1);
            EXPECT_GE(view->scaleY(), c.relationMap ? 0.8 : 0.6);
            EXPECT_LE(view->scaleY(), c.relationMap ? 1.6 : 2.5);
        }
        EXPECT_NEAR(view->scaleY(), c.held, kScaleTolerance);
        up(1, {400, 400});
        loop.frames(1); // the end starts the spring-back, if any
        loop.frames(c.springFrames);
        EXPECT_NEAR(view->scaleY(), c.settled, kScaleTolerance);
        EXPECT_NEAR(view->scaleX(), c.settled, kScaleTolerance);
        const rt::Point now = view->localToGlobal(under);
        EXPECT_NEAR(now.x, 300, kPointTolerance);
        loop.frames(20);
        EXPECT_NEAR(view->scaleY(), c.settled, kScaleTolerance);
        up(0, {200, 400});
        stage->removeChildren();
    }
}

TEST_F(MultiDraggableTest, LiftingOneOfTwoFingersEndsTheGesture) {
    make(200, 200, {200, 400});
    down(0, {300, 500});
    down(1, {350, 500});
    loop.frames(1);
    up(1, {350, 500});
    loop.frames(1);
    move(0, {340, 540}); // the remaining finger does nothing until a new touch begins
    loop.frames(3);
    EXPECT_EQ(pos(), (rt::Point{200, 400}));
}

// The window's leave ends the drag as a release would: later moves of the held button do nothing,
// and a handler made before its source is on the stage hears the leave too.
TEST_F(MultiDraggableTest, ThePointerLeavingTheWindowEndsTheGesture) {
    for (const bool attachedLate : {false, true}) {
        SCOPED_TRACE(attachedLate);
        view = std::make_shared<rt::Node>();
        view->addChild(std::make_shared<rt::Picture>(std::make_shared<rt::Bitmap>(200, 200)));
        view->setPosition({200, 400});
        auto source = std::make_shared<rt::Node>();
        source->addChild(std::make_shared<rt::Picture>(std::make_shared<rt::Bitmap>(640, 1120)));
        source->addChild(view);
        if (!attachedLate) stage->addChild(source);
        drag = std::make_unique<MultiDraggable>(loop, *view, *source);
        drag->_start();
        if (attachedLate) stage->addChild(source);
        down(0, {300, 500});
        loop.frames(1);
        move(0, {320, 520});
        loop.frames(1);
        input([&] { stage->pointerLeftWindow(); });
        loop.frames(12);
        const rt::Point afterLeave = pos();
        move(0, {400, 600});
        loop.frames(3);
        EXPECT_EQ(pos(), afterLeave);
        up(0, {400, 600});
        stage->removeChildren();
    }
}

TEST_F(MultiDraggableTest, SettlingKeepsANarrowViewInsideAndAWideViewCoveringTheArea) {
    struct Case {
        const char* name;
        double width;
        rt::Point start;
        rt::Point drag;    // finger offset
        rt::Point settled; // where the view comes to rest
    };
    const Case cases[] = {
        {"narrow, dragged out left", 200, {0, 400}, {-200, 0}, {-120, 400}},
        {"wide, dragged in from the right", 1000, {-200, 0}, {100, 0}, {-120, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.width, 200, c.start);
        down(0, {320, 500});
        loop.frames(1);
        loop.advanceBy(1'000);
        move(0, {320 + c.drag.x, 500 + c.drag.y});
        loop.advanceBy(200'000); // a rest: no fling, the view only settles
        up(0, {320 + c.drag.x, 500 + c.drag.y});
        loop.frames(12);
        EXPECT_EQ(pos(), c.settled);
        stage->removeChildren();
    }
}

TEST(MyMultiDraggable, IgnoresATouchEndWhileTheStepIsOff) {
    rt::Loop loop{24};
    auto stage = std::make_shared<rt::Stage>(loop);
    auto view = std::make_shared<rt::Node>();
    view->addChild(std::make_shared<rt::Picture>(std::make_shared<rt::Bitmap>(100, 100)));
    stage->addChild(view);
    MyMultiDraggable drag(loop, *view, *stage);
    stage->pointerDown(0, {50, 50});
    stage->pointerUp(0, {50, 50});
    loop.runPending();
    drag._start();
    view->setPosition({-500, 0}); // far outside: a pending end would settle it back
    for (int i = 0; i < 12; ++i)
        drag.play_loop();
    EXPECT_EQ(view->x(), -500);
}

} // namespace
