/*
 * Checks point and box tests at three levels: bare rectangles, drawn nodes, and nodes placed in a
 * tree. For a node there is a coarse answer from its bounding box and a fine one from what it
 * draws, and the main table gives both for the same point. Visibility and opacity play no part in
 * these answers, while transforms and a clip's current frame do.
 */
#include "runtime/HitTest.h"

#include <gtest/gtest.h>

#include "runtime/Clip.h"
#include "runtime/Node.h"
#include "runtime/Picture.h"
#include "runtime/Shape.h"

#include <functional>

namespace {

std::shared_ptr<rt::Shape> shape(rt::Primitive p) {
    return std::make_shared<rt::Shape>(std::vector{std::move(p)});
}

constexpr rt::Color kRed = rt::Color::rgb(0xFF0000);

TEST(HitTest, BoxEdgesAreHalfOpen) {
    const rt::Rect box{10, 10, 20, 20};
    const struct Case {
        const char* name;
        rt::Point p;
        bool inside;
    } cases[] = {
        {"top-left corner", {10, 10}, true}, {"just inside right", {29.99, 20}, true},
        {"right edge", {30, 20}, false},     {"bottom edge", {20, 30}, false},
        {"left of box", {9.99, 20}, false},  {"centre", {20, 20}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rt::contains(box, c.p), c.inside);
    }
    // A box without width contains nothing, not even a point on its left edge, which would count
    // as inside for a wider box.
    EXPECT_FALSE(rt::contains({0, 0, 0, 10}, {0, 5}));
    EXPECT_FALSE(rt::overlaps(box, {30, 10, 5, 5})); // touching edges
    EXPECT_TRUE(rt::overlaps(box, {29, 29, 5, 5}));
    EXPECT_FALSE(rt::overlaps(box, {15, 15, 0, 5})); // empty
}

TEST(HitTest, PointInDrawnShapeTable) {
    // The nodes have no parent, so a point is given in the space around the node, after its own
    // position, rotation and scale. No row is in the shape without also being in the box.
    const struct Case {
        const char* name;
        std::function<std::shared_ptr<rt::Node>()> make;
        rt::Point p;
        bool inBox;
        bool inShape;
    } cases[] = {
        {"ellipse centre",
         [] {
             return shape(rt::Primitive::ellipse({0, 0, 100, 100}, kRed));
         },
         {50, 50},
         true,
         true},
        {"inside the ellipse's box, outside the ellipse",
         [] {
             // The ellipse has radius 50 around (50, 50). The point (5, 5) lies 45 away on both
             // axes, about 63.6 in all, so only the box holds it.
             return shape(rt::Primitive::ellipse({0, 0, 100, 100}, kRed));
         },
         {5, 5},
         true,
         false},
        {"rounded corner cut off",
         [] {
             return shape(rt::Primitive::roundRect({0, 0, 100, 100}, 20, kRed));
         },
         {2, 2},
         true,
         false},
        {"rounded rect edge middle",
         [] {
             // The point sits exactly on the left edge, which counts as inside, and is far from
             // the rounded corners.
             return shape(rt::Primitive::roundRect({0, 0, 100, 100}, 20, kRed));
         },
         {0, 50},
         true,
         true},
        {"triangle inside",
         [] {
             return shape(rt::Primitive::polygon({{0, 0}, {100, 0}, {0, 100}}, kRed));
         },
         {20, 20},
         true,
         true},
        {"triangle's empty half",
         [] {
             // The slanted side runs along x + y = 100. At (80, 80) the sum is 160, beyond that
             // side but still within the 100 by 100 box.
             return shape(rt::Primitive::polygon({{0, 0}, {100, 0}, {0, 100}}, kRed));
         },
         {80, 80},
         true,
         false},
        {"on a thick line",
         [] {
             // A width of 10 reaches 5 to each side, so the line covers y from 45 to 55. The box
             // includes that thickness: y = 54 is in both, and y = 56 in the next row is in
             // neither.
             return shape(rt::Primitive::line({0, 50}, {100, 50}, kRed, 10));
         },
         {50, 54},
         true,
         true},
        {"beside a thick line",
         [] {
             return shape(rt::Primitive::line({0, 50}, {100, 50}, kRed, 10));
         },
         {50, 56},
         false,
         false},
        {"transparent fill still hits",
         [] {
             // Having a fill is what makes the inside hit, whatever its alpha. The next row
             // removes the fill itself and the inside stops hitting.
             return shape(rt::Primitive::rect({0, 0, 10, 10}, rt::Color{0, 0, 0, 0}));
         },
         {5, 5},
         true,
         true},
        {"unfilled rect hits only near its outline",
         [] {
             auto p = rt::Primitive::rect({0, 0, 100, 100}, kRed);
             p.fill.reset();
             p.stroke = kRed;
             // The stroke stays within 4 points of the edges, and the centre is 50 from each of
             // them.
             p.strokeWidth = 4;
             return shape(p);
         },
         {50, 50},
         true,
         false},
        {"hidden node still hits (tests ignore visibility)",
         [] {
             auto s = shape(rt::Primitive::rect({0, 0, 10, 10}, kRed));
             s->setVisible(false);
             return s;
         },
         {5, 5},
         true,
         true},
        {"union of children under their transforms: rotated child",
         [] {
             auto group = std::make_shared<rt::Node>();
             auto bar = shape(rt::Primitive::rect({0, 0, 100, 10}, kRed));
             // Turned by 90 degrees, the bar covers x from -10 to 0 and y from 0 to 100. Moving it
             // by 50 puts it at x from 40 to 50, where (45, 80) hits it.
             bar->setRotation(90);
             bar->setX(50);
             group->addChild(bar);
             group->addChild(shape(rt::Primitive::rect({0, 0, 10, 10}, kRed)));
             return group;
         },
         {45, 80},
         true,
         true},
        {"between two children: in the group's box, outside both",
         [] {
             auto group = std::make_shared<rt::Node>();
             group->addChild(shape(rt::Primitive::rect({0, 0, 10, 10}, kRed)));
             auto far = shape(rt::Primitive::rect({0, 0, 10, 10}, kRed));
             // The group's box joins 0 to 10 with 90 to 100 and so spans 0 to 100, including the
             // gap where neither child draws.
             far->setPosition({90, 90});
             group->addChild(far);
             return group;
         },
         {50, 50},
         true,
         false},
        {"picture box",
         [] { return std::make_shared<rt::Picture>(std::make_shared<rt::Bitmap>(8, 4)); },
         {7, 3},
         true,
         true},
        {"scaled to nothing",
         [] {
             auto s = shape(rt::Primitive::rect({0, 0, 10, 10}, kRed));
             // Scale 0 leaves no area and no inverse to map a point back with, so even the origin,
             // where the shape collapses, must miss.
             s->setScale(0);
             return s;
         },
         {0, 0},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = c.make();
        EXPECT_EQ(rt::boxContains(*node, c.p), c.inBox);
        EXPECT_EQ(rt::shapeContains(*node, c.p), c.inShape);
    }
}

TEST(HitTest, ClipHitsItsCurrentLook) {
    rt::Timeline t;
    t.frames = 2;
    // Frame 1 shows look 0 and frame 2 shows look 1. Frames count from 1, looks from 0.
    t.looks = {0, 1};
    auto clip = std::make_shared<rt::Clip>(std::make_shared<const rt::Timeline>(t));
    clip->setLooks({shape(rt::Primitive::rect({0, 0, 10, 10}, kRed)),
                    shape(rt::Primitive::rect({50, 0, 10, 10}, kRed))});
    // The offset puts look 0 at x from 100 to 110 and look 1 at 150 to 160, so each of the two
    // points tells which look is being tested.
    clip->setX(100);
    EXPECT_TRUE(rt::shapeContains(*clip, {105, 5}));
    clip->showFrame(2);
    EXPECT_FALSE(rt::shapeContains(*clip, {105, 5}));
    EXPECT_TRUE(rt::shapeContains(*clip, {155, 5}));
}

TEST(HitTest, BoxesOverlapInStageSpaceIgnoringVisibility) {
    auto root = std::make_shared<rt::Node>();
    auto a = shape(rt::Primitive::rect({0, 0, 10, 10}, kRed));
    auto b = shape(rt::Primitive::rect({0, 0, 10, 10}, kRed));
    auto group = std::make_shared<rt::Node>();
    root->addChild(a);
    root->addChild(group);
    group->addChild(b);
    group->setX(10);
    EXPECT_FALSE(rt::boxesOverlap(*a, *b)); // edges touch
    // The second box now starts at 9 and shares a strip one unit wide with the first, which ends
    // at 10.
    group->setX(9);
    b->setVisible(false);
    group->setVisible(false);
    EXPECT_TRUE(rt::boxesOverlap(*a, *b));
    // Its coordinates match those of the first box exactly, so only the lack of a common root can
    // make the answer false.
    auto elsewhere = shape(rt::Primitive::rect({0, 0, 10, 10}, kRed));
    EXPECT_FALSE(rt::boxesOverlap(*a, *elsewhere)); // another tree
}

} // namespace
