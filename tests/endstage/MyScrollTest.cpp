#include "lib/MyScroll.h"

#include "EndStageFixture.h"
#include "runtime/Clip.h"
#include "runtime/Shape.h"

#include <cmath>

namespace {

// A panel on the stage root: a window 300 high at y 100 (the mask), a container of `rows` rows 100
// high at (100, 100), and a track of 300 at x 520 with a knob 28 high.
class MyScrollTest : public EndStageFixture {
protected:
    static constexpr double kWindowTop = 100, kWindowBottom = 400;
    static constexpr double kKnobTop = 114, kKnobBottom = 386; // half the knob inside the track

    void build(int rows) {
        panel = std::make_shared<rt::Node>();
        h.stage().addChild(panel);
        mask = std::make_shared<rt::Shape>(std::vector{
            rt::Primitive::rect({100, kWindowTop, 400, kWindowBottom - kWindowTop}, {255, 255, 255, 255})});
        panel->addChild(mask);
        container = std::make_shared<rt::Clip>();
        container->setPosition({100, kWindowTop});
        for (int i = 0; i < rows; ++i) {
            auto row = std::make_shared<rt::Shape>(
                std::vector{rt::Primitive::rect({0, 0, 400, 100}, {200, 180, 150, 255})});
            row->setY(i * 100);
            container->addChild(row);
        }
        container->setMask(mask->handle());
        panel->addChild(container);
        bar = drawn({-8, 0, 16, 300}, {520, kWindowTop});
        knob = drawn({-14, -14, 28, 28}, {520, kKnobTop});
        scroll = std::make_unique<MyScroll>(*container);
        scroll->toUseDepthMeter(*knob, *bar, *h.game().myClickManager);
        scroll->_start();
        h.loop().onTick([this] {
            if (scroll) scroll->play_loop();
        });
    }

    void TearDown() override {
        if (scroll) scroll->_remove();
        scroll.reset();
    }

    std::shared_ptr<rt::Node> drawn(rt::Rect box, rt::Point at) {
        auto node = std::make_shared<rt::Clip>();
        node->addChild(
            std::make_shared<rt::Shape>(std::vector{rt::Primitive::rect(box, {120, 90, 60, 255})}));
        node->setPosition(at);
        panel->addChild(node);
        return node;
    }

    // A press at y 250, moves through `ys` a frame apart, and the release at the last one.
    void dragThrough(std::initializer_list<double> ys) {
        h.down({300, 250});
        h.frames(1);
        double last = 250;
        for (double y : ys) {
            h.move({300, y});
            h.frames(1);
            last = y;
        }
        h.up({300, last});
    }

    double y() const { return container->y(); }
    bool rowShown(int i) const { return container->childAt(i + 1)->visible(); } // the hit region is first

    std::shared_ptr<rt::Node> panel, mask, bar, knob;
    std::shared_ptr<rt::Clip> container;
    std::unique_ptr<MyScroll> scroll;
};

TEST_F(MyScrollTest, TheRangeShowsTheStartAtTheWindowTopAndTheEndAtItsBottom) {
    build(10);
    EXPECT_EQ(scroll->getMaxY(), 100);
    EXPECT_EQ(scroll->getMinY(), -600);
    EXPECT_EQ(scroll->getNowPercent(), 1);
}

TEST_F(MyScrollTest, AMoveOfTenPointsOrLessNeverScrolls) {
    struct Case {
        const char* name;
        double up;       // points the finger moves up from the press
        double expected; // container y after the move
        int state;       // touch state after the move
    };
    const Case cases[] = {
        {"five points", 5, 100, 1},
        {"ten points", 10, 100, 1},
        {"ten and a fraction", 10.9, 100, 1},
        {"eleven points: the whole way at once", 11, 89, 3},
    };
    build(10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->OrderDepth(1);
        h.down({300, 250});
        h.frames(1);
        h.move({300, 250 - c.up});
        EXPECT_EQ(y(), c.expected);
        EXPECT_EQ(scroll->getTouchState(), c.state);
        h.up({300, 250 - c.up});
        h.frames(1);
        EXPECT_EQ(scroll->getTouchState(), 0);
        h.frames(60);
    }
}

TEST_F(MyScrollTest, AFlickGlidesOnWithASpeedThatShrinksByTheFriction) {
    build(10);
    dragThrough({238, 218}); // the drag begins with 12 points, then a step of 20
    const double released = y();
    EXPECT_EQ(released, 100 - 12 - 20);
    double speed = -20;
    double expectedY = released;
    while (std::abs(speed * MyScroll::FRICTION) >= MyScroll::STOP_SPEED) {
        speed *= MyScroll::FRICTION;
        expectedY += speed;
        h.frames(1);
        ASSERT_NEAR(y(), expectedY, 1e-9);
    }
    h.frames(5);
    EXPECT_EQ(scroll->getSpeed(), 0);
    EXPECT_NEAR(y(), expectedY, 1e-9); // at rest: the last step under 0.2 points is not taken
    EXPECT_GT(y(), scroll->getMinY());
}

TEST_F(MyScrollTest, APressDuringTheGlideStopsTheListWhereItIs) {
    build(10);
    dragThrough({238, 218});
    h.frames(3);
    h.down({300, 250});
    h.frames(1);
    const double held = y();
    h.frames(10);
    EXPECT_EQ(y(), held);
    EXPECT_EQ(scroll->getSpeed(), 0);
}

TEST_F(MyScrollTest, ADragPastAnEndIsNotResistedAndSpringsBack) {
    struct Case {
        const char* name;
        double startFraction;             // where the list stands before the drag
        std::initializer_list<double> ys; // the finger's path from 250
        double pulled;                    // container y at the release
        double end;                       // the end it springs back to
    };
    const Case cases[] = {
        {"past the start, quick release", 1, {280, 310, 340}, 190, 100},
        {"past the end, quick release", 0, {220, 190, 160}, -690, -600},
        {"past the start, slow release", 1, {280, 310, 340, 340.5}, 190.5, 100},
    };
    build(10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->OrderDepth(c.startFraction);
        h.frames(1);
        dragThrough(c.ys);
        EXPECT_EQ(y(), c.pulled);
        h.frames(120);
        EXPECT_NEAR(y(), c.end, 1.74); // lands on the end or stops under 1.74 points short
        EXPECT_EQ(scroll->getSpeed(), 0);
    }
}

TEST_F(MyScrollTest, HiddenRowsAndTheKnobFollowTheList) {
    struct Case {
        const char* name;
        double fraction;
        double knobY;
        int firstShown, lastShown; // rows outside these are hidden
    };
    const Case cases[] = {
        {"the start", 1, kKnobTop, 0, 4},  // row 4's top lies 100 below the window: it stays shown
        {"the end", 0, kKnobBottom, 6, 9}, // row 5 ends exactly at the window's top: hidden
        {"half way", 0.5, (kKnobTop + kKnobBottom) / 2, 3, 7},
    };
    build(10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->OrderDepth(c.fraction);
        h.frames(1);
        EXPECT_EQ(knob->y(), c.knobY);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(rowShown(i), i >= c.firstShown && i <= c.lastShown) << "row " << i;
    }
}

TEST_F(MyScrollTest, DraggingTheKnobScrollsTheList) {
    struct Case {
        const char* name;
        double pointerY;
        double listY;
    };
    const Case cases[] = {{"to the bottom of the track", kKnobBottom, -600}, {"to the top", kKnobTop, 100}};
    build(10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        h.down({520, 250});
        h.frames(1);
        h.move({520, c.pointerY});
        h.frames(2);
        h.up({520, c.pointerY});
        h.frames(1);
        EXPECT_EQ(knob->y(), c.pointerY);
        EXPECT_EQ(y(), c.listY);
    }
}

TEST_F(MyScrollTest, AZeroRangeKeepsTheKnobAtTheTopAndTheListInPlace) {
    build(2); // 200 points of content in a window of 300
    EXPECT_EQ(scroll->getMinY(), 100);
    EXPECT_EQ(scroll->getMaxY(), 100);
    EXPECT_EQ(scroll->getNowPercent(), 1);
    h.frames(1);
    EXPECT_EQ(knob->y(), kKnobTop);
    dragThrough({280, 310});
    h.frames(120);
    EXPECT_NEAR(y(), 100, 1.74);
    EXPECT_TRUE(std::isfinite(knob->y()));
    EXPECT_EQ(knob->y(), kKnobTop);
}

} // namespace
