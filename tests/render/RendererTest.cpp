/*
 * Draws small node trees with rt::Renderer and checks the resulting pixels, from single shapes up
 * to a whole stage compared with a stored picture. Most tests go through the fixture's draw, which
 * starts from a white image, so blends have known results and whatever is not white counts as
 * drawn. Expected colours are checked at chosen pixels, and inkIn counts drawn pixels where exact
 * shapes are not known, as with text. Tests that need a transparent target or the stage's visible
 * area call the renderer themselves. The last tests compare two drawings of related trees, to show
 * that skipping or preparing hidden shapes does not change the picture.
 */
#include "runtime/Renderer.h"

#include "runtime/Clip.h"
#include "runtime/HitTest.h"
#include "runtime/Picture.h"
#include "runtime/Png.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>

namespace {

constexpr rt::Color kWhite = rt::Color::rgb(0xFFFFFF);
constexpr rt::Color kRed = rt::Color::rgb(0xFF0000);
constexpr rt::Color kGreen = rt::Color::rgb(0x00FF00);
constexpr rt::Color kBlue = rt::Color::rgb(0x0000FF);
constexpr rt::Color kBlack = rt::Color::rgb(0x000000);

struct Probe {
    int x, y;
    rt::Color expected;
};

// Channels become decimal text, so a failed probe prints something like (255,127,127,255).
std::string describe(rt::Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// EXPECT rather than ASSERT lets the remaining probes report after one has failed.
void expectProbes(const rt::Bitmap& image, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes)
        EXPECT_EQ(describe(image.pixel(p.x, p.y)), describe(p.expected)) << "at " << p.x << "," << p.y;
}

// Pixels that are not white, inside a box of the image.
int inkIn(const rt::Bitmap& image, int x0, int y0, int x1, int y1) {
    // The box leaves out x1 and y1 and is cut to the image, so it may reach past the edges; an
    // empty box counts 0. A pixel counts when it differs from white by a single level, and a white
    // shape on the white image counts as nothing.
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x)
            count += image.pixel(x, y) != kWhite;
    return count;
}

// An outline only: the round rectangle's stroke without its fill.
rt::Primitive outlineOf(rt::Rect box, double radius, rt::Color color, double width) {
    // The stroke is centred on the box's edge: with a left edge at 10 and a width of 2 it covers x
    // 9 to 11. A radius of 0 gives square corners.
    rt::Primitive p = rt::Primitive::roundRect(box, radius, color);
    p.fill.reset();
    p.stroke = color;
    p.strokeWidth = width;
    return p;
}

std::shared_ptr<rt::Shape> shapeOf(rt::Primitive p) {
    return std::make_shared<rt::Shape>(std::vector<rt::Primitive>{std::move(p)});
}

// GoogleTest builds a new fixture for each test, so a switch set on the renderer lasts until the
// end of one test and does not reach the next.
class RendererTest : public ::testing::Test {
protected:
    // The node drawn on white into a size x size image, root space at the top-left pixel.
    rt::Bitmap draw(const rt::Node& node, int size = 40) const {
        // A new image for each call, so two drawings in one test can be compared without traces of
        // the first.
        rt::Bitmap image(size, size);
        image.fill(kWhite);
        m_renderer.draw(node, {0, 0}, image);
        return image;
    }

    rt::Renderer m_renderer;
};

TEST_F(RendererTest, ShapesFillThePixelsWhoseCentresAreInside) {
    struct Case {
        const char* name;
        rt::Primitive primitive;
        std::initializer_list<Probe> probes;
    };
    // The probes sit on both sides of an edge. The rect spans 10 to 30, so pixel 29 with its
    // centre at 29.5 is in and pixel 30 is out. The triangle holds points with x + y below 40:
    // pixel (19, 19) sums to 39, pixel (20, 20) to 41. The line of width 4 around y = 20 fills
    // rows 18 to 21.
    const Case cases[] = {
        {"rect",
         rt::Primitive::rect({10, 10, 20, 20}, kRed),
         {{10, 10, kRed}, {29, 29, kRed}, {30, 10, kWhite}, {9, 10, kWhite}, {10, 30, kWhite}}},
        {"triangle",
         rt::Primitive::polygon({{0, 0}, {40, 0}, {0, 40}}, kBlue),
         {{5, 5, kBlue}, {19, 19, kBlue}, {20, 20, kWhite}, {30, 30, kWhite}}},
        {"ellipse",
         rt::Primitive::ellipse({0, 0, 40, 40}, kGreen),
         {{20, 20, kGreen}, {20, 1, kGreen}, {1, 1, kWhite}, {38, 38, kWhite}}},
        {"round rect",
         rt::Primitive::roundRect({0, 0, 40, 40}, 10, kRed),
         {{0, 0, kWhite}, {20, 0, kRed}, {0, 20, kRed}, {39, 39, kWhite}}},
        {"line",
         rt::Primitive::line({0, 20}, {40, 20}, kBlack, 4),
         {{20, 18, kBlack}, {20, 21, kBlack}, {20, 17, kWhite}, {20, 22, kWhite}}},
        {"stroke only",
         outlineOf({10, 10, 20, 20}, 0, kBlack, 2),
         {{10, 20, kBlack}, {9, 20, kBlack}, {20, 20, kWhite}, {7, 20, kWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectProbes(draw(*shapeOf(c.primitive)), c.probes);
    }
}

TEST_F(RendererTest, WhatIsDrawnIsWhatIsHit) {
    // Curves are drawn as fine polygons and hit-tested on the true curve: pixel centres within a
    // tenth of a pixel of the edge may fall either way.
    constexpr int kCurveEdgePixels = 8;
    struct Case {
        const char* name;
        rt::Primitive primitive;
        double rotation;
        int allowed;
    };
    // The star's outline crosses itself, so its middle is wound twice; drawing and hit test have
    // to agree on whether that counts as inside. Straight edges are allowed no mismatch.
    const Case cases[] = {
        {"rotated rect", rt::Primitive::rect({-8, -14, 16, 28}, kRed), 30, 0},
        {"star polygon", rt::Primitive::polygon({{0, -18}, {10, 16}, {-16, -6}, {16, -6}, {-10, 16}}, kRed),
         0, 0},
        {"rotated ellipse", rt::Primitive::ellipse({-16, -9, 32, 18}, kRed), 45, kCurveEdgePixels},
        {"thick line", rt::Primitive::line({-15, -10}, {12, 15}, kRed, 5), 0, kCurveEdgePixels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = shapeOf(c.primitive);
        // Quarter-pixel offsets keep the edges of the unturned star off the pixel grid.
        shape->setPosition({20.25, 19.75});
        shape->setRotation(c.rotation);
        const rt::Bitmap image = draw(*shape);
        // Counts disagreement both ways: a drawn pixel that is not hit and a hit pixel that is not
        // drawn. The shape has no parent, so image coordinates are also root coordinates, and
        // adding 0.5 gives the pixel's centre.
        int mismatches = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                mismatches += (image.pixel(x, y) != kWhite) != rt::shapeContains(*shape, {x + 0.5, y + 0.5});
        EXPECT_LE(mismatches, c.allowed);
    }
}

TEST_F(RendererTest, OpacityAndColoursMultiplyDownTheTree) {
    struct Case {
        const char* name;
        double parentAlpha, childAlpha;
        rt::ColorTransform parentColors;
        bool parentVisible;
        rt::Color expected;
    };
    // Half opacity becomes 128 of 255, so white's green and blue fall to 255 - 128 = 127. Two
    // halves make a quarter, 64 of 255, which leaves 191. Lightness -0.5 takes red from 255 to
    // 128; +0.5 leaves it at 255 and lifts the zero channels to 128.
    const Case cases[] = {
        {"opaque", 1, 1, {}, true, kRed},
        {"half", 0.5, 1, {}, true, {255, 127, 127, 255}},
        {"half of half", 0.5, 0.5, {}, true, {255, 191, 191, 255}},
        {"zero", 0, 1, {}, true, kWhite},
        {"above one is clamped", 1.5, 1, {}, true, kRed},
        {"below zero is clamped", 1, -0.2, {}, true, kWhite},
        {"darkened", 1, 1, rt::ColorTransform::lightness(-0.5), true, {128, 0, 0, 255}},
        {"lightened", 1, 1, rt::ColorTransform::lightness(0.5), true, {255, 128, 128, 255}},
        {"hidden parent", 1, 1, {}, false, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = std::make_shared<rt::Node>();
        auto child = shapeOf(rt::Primitive::rect({0, 0, 40, 40}, kRed));
        parent->addChild(child);
        parent->setAlpha(c.parentAlpha);
        parent->setColorTransform(c.parentColors);
        parent->setVisible(c.parentVisible);
        // The child carries its own alpha while colours and visibility are set on the parent, so
        // the result depends on what is passed down the tree.
        child->setAlpha(c.childAlpha);
        expectProbes(draw(*parent), {{20, 20, c.expected}});
    }
}

TEST_F(RendererTest, SiblingsUnderATranslucentParentEachShowThrough) {
    auto parent = std::make_shared<rt::Node>();
    parent->addChild(shapeOf(rt::Primitive::rect({0, 0, 40, 40}, kBlue)));
    parent->addChild(shapeOf(rt::Primitive::rect({0, 0, 20, 40}, kRed)));
    // The parent's alpha goes into each child rather than onto a finished group. On the left,
    // green is 127 after the blue and 127 x 127 / 255 = 63 after the red; a group flattened first
    // would give plain half red, {255, 127, 127}.
    parent->setAlpha(0.5);
    // Red at 128/255 over blue at 128/255 over white: blue still shows under the red.
    expectProbes(draw(*parent), {{10, 10, {191, 63, 127, 255}}, {30, 10, {127, 127, 255, 255}}});
}

TEST_F(RendererTest, BlendsOntoATransparentTargetWithStraightAlpha) {
    // Starts transparent, unlike the white image of draw(), so the target's own alpha takes part
    // in the blend.
    rt::Bitmap image(4, 4);
    auto red = shapeOf(rt::Primitive::rect({0, 0, 4, 4}, {255, 0, 0, 128}));
    m_renderer.draw(*red, {0, 0}, image);
    // Over nothing the colour stays at 255 and is not scaled by its alpha.
    EXPECT_EQ(describe(image.pixel(1, 1)), describe({255, 0, 0, 128}));
    auto blue = shapeOf(rt::Primitive::rect({0, 0, 4, 4}, {0, 0, 255, 128}));
    m_renderer.draw(*blue, {0, 0}, image);
    // Alpha is 128 + 128 x 127 / 255, about 192. The red left over weighs about 64 of those 192,
    // which gives 255 x 64 / 192 = 85, and blue gets the remaining 170.
    EXPECT_EQ(describe(image.pixel(1, 1)), describe({85, 0, 170, 192}));
}

TEST_F(RendererTest, AMaskClipsItsNodeAndIsNotDrawnItself) {
    auto root = std::make_shared<rt::Node>();
    auto content = std::make_shared<rt::Node>();
    content->addChild(shapeOf(rt::Primitive::rect({0, 0, 40, 40}, kRed)));
    auto inner = shapeOf(rt::Primitive::rect({0, 0, 40, 10}, kBlue));
    content->addChild(inner);
    // A fully transparent fill still counts: invisible hit areas and masks are drawn that way.
    auto mask = shapeOf(rt::Primitive::ellipse({0, 0, 20, 20}, {0, 255, 0, 0}));
    // The circle now has its centre at (20, 15) and a radius of 10, so it spans y 5 to 25: row 7
    // shows the blue strip, row 15 the red beneath, and row 30 is cut.
    mask->setPosition({10, 5});
    root->addChild(content);
    root->addChild(mask);
    // The mask stays a child of the root and is placed by its own position, not by that of the
    // node it clips.
    content->setMask(mask->handle());
    expectProbes(draw(*root),
                 {{20, 15, kRed}, {20, 7, kBlue}, {2, 2, kWhite}, {38, 38, kWhite}, {20, 30, kWhite}});

    // A nested mask narrows the outer one.
    auto narrow = shapeOf(rt::Primitive::rect({0, 0, 40, 8}, kGreen));
    // This mask is opaque green and added last, so it would cover the top rows if it were drawn.
    // It ends at y = 8: row 9 of the blue strip is cut and shows the red, while (2, 2) stays white
    // because the outer circle still applies.
    root->addChild(narrow);
    inner->setMask(narrow->handle());
    expectProbes(draw(*root), {{20, 7, kBlue}, {20, 9, kRed}, {2, 2, kWhite}});
}

TEST_F(RendererTest, PicturesSampleTheirNearestPixel) {
    const rt::Color c00 = kRed, c10 = kGreen, c01 = kBlue, c11 = {0, 0, 0, 128};
    auto bitmap = std::make_shared<rt::Bitmap>(2, 2);
    bitmap->setPixel(0, 0, c00);
    bitmap->setPixel(1, 0, c10);
    bitmap->setPixel(0, 1, c01);
    bitmap->setPixel(1, 1, c11);
    auto picture = std::make_shared<rt::Picture>(bitmap, "TEST_BMP");
    picture->setPosition({4, 4});
    // Each bitmap pixel becomes a 10 x 10 block and the picture spans 4 to 24. The centre of pixel
    // 13 maps to (13.5 - 4) / 10 = 0.95, still column 0, and that of pixel 14 to 1.05, column 1.
    picture->setScale(10);
    expectProbes(draw(*picture), {{4, 4, c00},
                                  {13, 13, c00},
                                  {14, 4, c10},
                                  {4, 14, c01},
                                  {23, 23, {127, 127, 127, 255}},
                                  {24, 24, kWhite},
                                  {3, 3, kWhite}});

    // After the turn the bitmap's x axis points down and its y axis points left, so the picture
    // covers x 10 to 30 and y 0 to 20. The right-hand neighbour c10 therefore appears below c00,
    // and c01 to its left.
    picture->setPosition({30, 0});
    picture->setRotation(90); // turned clockwise about its top-left corner
    expectProbes(draw(*picture), {{25, 5, c00}, {25, 15, c10}, {15, 5, c01}, {31, 5, kWhite}});
}

// Every pixel of a picture shows the bitmap pixel under its centre, however the picture is turned,
// scaled and placed, plain or re-coloured (angles and offsets keep centres off the bitmap's pixel
// edges, so that rounding never decides).
TEST_F(RendererTest, EveryPixelOfATurnedPictureShowsTheBitmapPixelUnderItsCentre) {
    // Red tells the column and green the row, so a sample from a neighbouring pixel is noticed.
    // The largest values, 228, 216 and 136, fit a byte, and none of the colours can be mistaken
    // for the white around the picture.
    auto bitmap = std::make_shared<rt::Bitmap>(13, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x)
            bitmap->setPixel(x, y,
                             {static_cast<std::uint8_t>(x * 19), static_cast<std::uint8_t>(y * 27),
                              static_cast<std::uint8_t>(40 + x * y), 255});
    struct Case {
        double degrees, scale, x, y;
    };
    // Besides turns in each quadrant, the list has a scale below 1, which skips bitmap pixels, and
    // positions outside the 64 x 64 image, which make the renderer clip the picture.
    const Case cases[] = {{0, 1.3, 20.37, 21.61},   {7, 2.1, 20.13, 12.77},   {33, 1, 30.41, 8.29},
                          {95, 3.3, 50.71, 10.17},  {133, 0.7, 40.33, 30.9},  {181, 1.9, 52.23, 48.37},
                          {271, 2.7, 10.31, 57.13}, {-17, 4.1, -10.43, 5.11}, {47, 5.3, 70.11, -20.37}};
    for (const Case& c : cases) {
        // Zero leaves the colours as they are and -0.3 darkens them, so each placement is checked
        // plain and re-coloured.
        for (const double lightness : {0.0, -0.3}) {
            auto picture = std::make_shared<rt::Picture>(bitmap, "TEST_BMP");
            picture->setPosition({c.x, c.y});
            picture->setScale(c.scale);
            picture->setRotation(c.degrees);
            picture->setColorTransform(rt::ColorTransform::lightness(lightness));
            const rt::Bitmap image = draw(*picture, 64);
            // Leads from the image back to the bitmap, so each image pixel can be looked up on its
            // own, independently of how the renderer walks the picture.
            const rt::Matrix back = picture->globalMatrix().inverted();
            int wrong = 0;
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    const rt::Point uv = back.apply({x + 0.5, y + 0.5});
                    // Tested before the conversion to int, which cuts towards zero: -0.4 would
                    // become column 0 and pass for a point inside. NaN aside, the upper bounds
                    // keep the indices at 12 and 8 or less.
                    const bool inside = uv.x >= 0 && uv.y >= 0 && uv.x < 13 && uv.y < 9;
                    const rt::Color want = inside ? picture->colorTransform().apply(bitmap->pixel(
                                                        static_cast<int>(uv.x), static_cast<int>(uv.y)))
                                                  : kWhite;
                    wrong += image.pixel(x, y) != want;
                }
            }
            EXPECT_EQ(wrong, 0) << "turned " << c.degrees << ", scale " << c.scale << ", lightness "
                                << lightness;
        }
    }
}

// A position or point that is not a number (a division by zero in a game's sums) never draws outside
// the target: a node so placed draws nothing, and a shape with such a point stays within the target.
TEST_F(RendererTest, NodesAndPointsThatAreNotNumbersStayInsideTheTarget) {
    // Every ordered comparison with NaN is false, so a bounds check written the wrong way round
    // lets it through, and converting it to int is undefined.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto moved = shapeOf(rt::Primitive::rect({0, 0, 20, 20}, kRed));
    moved->setPosition({nan, 10});
    EXPECT_EQ(inkIn(draw(*moved), 0, 0, 40, 40), 0);
    auto picture = std::make_shared<rt::Picture>(std::make_shared<rt::Bitmap>(4, 4), "TEST_BMP");
    picture->setPosition({5, nan});
    EXPECT_EQ(inkIn(draw(*picture), 0, 0, 40, 40), 0);
    // Which pixels the bent polygon covers is left open. The test asks that drawing returns and
    // that the image still has its 40 x 40 x 4 = 6400 bytes.
    const rt::Bitmap bent = draw(*shapeOf(rt::Primitive::polygon({{5, 5}, {nan, 15}, {30, 30}}, kBlue)));
    EXPECT_EQ(bent.pixels().size(), 40u * 40u * 4u);
}

TEST_F(RendererTest, TextIsDrawnInsideItsGlyphBoxesAndCutAtTheField) {
    rt::TextFieldDef def;
    def.width = 100;
    def.height = 40;
    def.format.size = 24;
    def.format.color = kRed;
    auto field = std::make_shared<rt::TextField>(def);
    field->setText("あ");
    // The field sits unscaled at the origin without a parent, so its own coordinates are also the
    // image's pixels.
    const rt::Rect box = field->charBounds(0);
    const rt::Bitmap image = draw(*field, 120);
    const int inside = inkIn(image, static_cast<int>(box.x), static_cast<int>(box.y),
                             static_cast<int>(box.right()), static_cast<int>(box.bottom()));
    EXPECT_GT(inside, 40);
    // The total over the whole image equals the count in the box, so no ink lies outside it.
    EXPECT_EQ(inkIn(image, 0, 0, 120, 120), inside);
    // The glyph's core is the run's colour.
    EXPECT_EQ(image.pixel(0, 0), kWhite);
    // Edge pixels are mixed with white; one pixel of exactly the text colour shows that the glyph
    // is fully covered somewhere.
    bool sawRed = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            sawRed = sawRed || image.pixel(x, y) == kRed;
    EXPECT_TRUE(sawRed);

    // Five characters of size 24 cannot stand side by side in a width of 20, so the text has to be
    // cut. Ink must remain inside the field, and none may appear from x = 20 on.
    field->setSize(20, 40);
    field->setText("あああああ");
    const rt::Bitmap cut = draw(*field, 120);
    EXPECT_GT(inkIn(cut, 0, 0, 20, 40), 0);
    EXPECT_EQ(inkIn(cut, 20, 0, 120, 120), 0);
}

TEST_F(RendererTest, ShapeLabelsAreCentredOnTheShape) {
    // White on the white image, so the ink counted below comes from the label alone.
    auto shape = shapeOf(rt::Primitive::rect({0, 0, 80, 40}, kWhite));
    shape->setLabel({.text = "AB", .size = 20, .color = kBlack});
    const rt::Bitmap image = draw(*shape, 80);
    EXPECT_EQ(inkIn(image, 0, 40, 80, 80), 0);
    // A and B have different outlines, so the two halves can only be about equal; 40 pixels is the
    // allowance.
    EXPECT_NEAR(inkIn(image, 0, 0, 40, 40), inkIn(image, 40, 0, 80, 40), 40);
    EXPECT_EQ(inkIn(image, 0, 0, 25, 40), 0); // "AB" at 20 points is 20 wide: x 30..50
    EXPECT_EQ(inkIn(image, 55, 0, 80, 40), 0);
}

// A name for debugging is on screen only behind the debug switch; words for the player always are.
TEST_F(RendererTest, DebuggingNamesAreDrawnOnlyWhenShown) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debugging name" : "words");
        auto shape = shapeOf(rt::Primitive::rect({0, 0, 80, 40}, kWhite));
        shape->setLabel({.text = "AB", .size = 20, .color = kBlack, .debug = debug});
        // The renderer starts with names switched off: words must give ink here and a debugging
        // name must not.
        EXPECT_EQ(inkIn(draw(*shape, 80), 0, 0, 80, 40) > 0, !debug);
        m_renderer.showNames(true);
        EXPECT_GT(inkIn(draw(*shape, 80), 0, 0, 80, 40), 0);
        // Both rounds share the renderer. Left on, the switch would make the second round's first
        // drawing show its debugging name.
        m_renderer.showNames(false);
    }
}

TEST_F(RendererTest, AClipShowsTheLookOfItsFrame) {
    auto timeline = std::make_shared<rt::Timeline>();
    timeline->frames = 2;
    // One entry for each frame, an index into the clip's looks. Frames count from 1, so frame 2
    // uses the second entry and shows look 1, the blue one.
    timeline->looks = {0, 1};
    timeline->stops = {1};
    auto clip = std::make_shared<rt::Clip>();
    clip->setLooks({shapeOf(rt::Primitive::rect({0, 0, 40, 40}, kRed)),
                    shapeOf(rt::Primitive::rect({0, 0, 40, 40}, kBlue))});
    clip->setTimeline(timeline);
    // A child stays on top of whichever look is shown, so the green corner is expected in both
    // frames.
    clip->addChild(shapeOf(rt::Primitive::rect({0, 0, 10, 10}, kGreen)));
    expectProbes(draw(*clip), {{20, 20, kRed}, {5, 5, kGreen}});
    clip->showFrame(2);
    expectProbes(draw(*clip), {{20, 20, kBlue}, {5, 5, kGreen}});
}

TEST_F(RendererTest, TheStageRendersItsVisibleArea) {
    rt::Loop loop;
    auto stage = std::make_shared<rt::Stage>(loop);
    // The stage is 1120 high, so a visible height of 1270 adds 150, half of it above: stage y =
    // -75 lands in image row 0.
    stage->setVisibleSize(640, 1270);
    stage->addChild(shapeOf(rt::Primitive::rect({0, -75, 10, 10}, kRed)));
    const rt::Bitmap image = m_renderer.render(*stage);
    EXPECT_EQ(image.width(), 640);
    EXPECT_EQ(image.height(), 1270);
    expectProbes(image, {{0, 0, kRed}, {9, 9, kRed}, {10, 10, rt::Renderer::kBackground}});
}

// A scene of every kind of drawing, against a checked-in screenshot. Glyph edges depend on the
// FreeType build, so channels may differ by a few levels and a few edge pixels by more.
// HINATA_UPDATE_GOLDEN=1 rewrites the file instead of comparing.
TEST_F(RendererTest, SceneMatchesTheGoldenScreenshot) {
    // 200 pixels of 640 x 1120 = 716800 are under 0.03 percent.
    constexpr int kChannelTolerance = 3;     // levels of 255 that any channel may differ by
    constexpr int kMaxDifferentPixels = 200; // pixels beyond that tolerance, of 640 x 1120
    // Declared before the stage, so it is still alive when this function lets go of the stage.
    rt::Loop loop;
    auto stage = std::make_shared<rt::Stage>(loop);
    stage->addChild(shapeOf(rt::Primitive::rect({0, 0, 640, 1120}, rt::Color::rgb(0xF4EBD0))));
    auto card = shapeOf(rt::Primitive::roundRect({-150, -100, 300, 200}, 24, rt::Color::rgb(0x5B8DB8)));
    card->addPrimitive(outlineOf({-150, -100, 300, 200}, 24, rt::Color::rgb(0x1F3A52), 6));
    card->setLabel({.text = "カード\nCARD", .size = 36, .color = kWhite});
    card->setPosition({320, 260});
    card->setRotation(-8);
    stage->addChild(card);
    auto sun = shapeOf(rt::Primitive::ellipse({-80, -80, 160, 160}, rt::Color::rgb(0xF2A531)));
    sun->setPosition({480, 560});
    sun->setAlpha(0.6);
    stage->addChild(sun);
    stage->addChild(
        shapeOf(rt::Primitive::polygon({{60, 700}, {300, 620}, {200, 860}}, rt::Color::rgb(0x6AA84F))));
    stage->addChild(shapeOf(rt::Primitive::line({40, 900}, {600, 960}, rt::Color::rgb(0x8E44AD), 10)));
    auto checker = std::make_shared<rt::Bitmap>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker->setPixel(x, y, (x + y) % 2 ? kBlack : rt::Color::rgb(0xE06666));
    auto picture = std::make_shared<rt::Picture>(checker, "CHECKER_BMP");
    picture->setPosition({80, 480});
    picture->setScale(30);
    picture->setColorTransform(rt::ColorTransform::lightness(0.3));
    // Circle and picture share the centre (140, 540). The radius of 70 reaches past the picture's
    // sides, 60 away, but not to its corners, about 85 away, so just the corners are cut.
    auto porthole = shapeOf(rt::Primitive::ellipse({70, 470, 140, 140}, kWhite));
    stage->addChild(porthole);
    stage->addChild(picture);
    picture->setMask(porthole->handle());
    rt::TextFieldDef def;
    def.width = 560;
    def.height = 120;
    def.format.size = 32;
    def.format.color = rt::Color::rgb(0x333333);
    def.wordWrap = true;
    auto field = std::make_shared<rt::TextField>(def);
    // Mixes Japanese and Latin letters with a coloured run in the middle, so one field covers
    // fonts, markup and the default colour.
    field->setHtmlText("ひなたの道を<FONT COLOR=\"#C0392B\">歩こう</FONT>。Tap to start!");
    field->setPosition({40, 1000});
    stage->addChild(field);

    const rt::Bitmap image = m_renderer.render(*stage);
    const std::filesystem::path golden = HINATA_TEST_DATA "/render/scene.png";
    // Only the variable's presence counts: a value of 0 rewrites the file too. GTEST_SKIP returns
    // from the test, so the comparison below does not run.
    if (std::getenv("HINATA_UPDATE_GOLDEN")) {
        rt::Png::write(image, golden);
        GTEST_SKIP() << "rewrote " << golden;
    }
    const rt::Bitmap expected = rt::Png::read(golden);
    // ASSERT stops here on a different size, because the loop below uses the drawn image's length
    // to index both pixel arrays.
    ASSERT_EQ(image.width(), expected.width());
    ASSERT_EQ(image.height(), expected.height());
    int different = 0;
    for (std::size_t i = 0; i < image.pixels().size(); i += 4) {
        // A pixel counts once however many of its four channels are off. The byte values are
        // promoted to int before the subtraction, so 3 - 5 gives -2 and does not wrap.
        bool off = false;
        for (std::size_t k = 0; k < 4; ++k)
            off = off || std::abs(image.pixels()[i + k] - expected.pixels()[i + k]) > kChannelTolerance;
        different += off;
    }
    // Saved before the check reports, and just on failure, so the drawn picture can be laid beside
    // the stored one.
    if (different > kMaxDifferentPixels) rt::Png::write(image, ::testing::TempDir() + "scene-actual.png");
    EXPECT_LE(different, kMaxDifferentPixels) << "actual image in " << ::testing::TempDir();
}

} // namespace

namespace {

// What an opaque shape over all of the target hides is not drawn; a cover that is translucent,
// turned, short of an edge or masked hides nothing.
TEST_F(RendererTest, AnOpaqueCoverHidesWhatIsBeneathItOnly) {
    struct Case {
        const char* name;
        std::function<void(rt::Shape& cover, rt::Node& root)> change;
        bool hides;
    };
    // Each change breaks one condition for hiding. A move by 1 opens column 0, the mask of 39 rows
    // opens row 39, and a turn of one degree opens thin wedges along the edges.
    const Case cases[] = {
        {"opaque over all", [](rt::Shape&, rt::Node&) {}, true},
        {"translucent", [](rt::Shape& cover, rt::Node&) { cover.setAlpha(0.99); }, false},
        {"turned", [](rt::Shape& cover, rt::Node&) { cover.setRotation(1); }, false},
        {"a pixel short", [](rt::Shape& cover, rt::Node&) { cover.setX(1); }, false},
        {"masked",
         [](rt::Shape& cover, rt::Node& root) {
             auto mask = shapeOf(rt::Primitive::rect({0, 0, 40, 39}, kBlack));
             root.addChild(mask);
             cover.setMask(mask->handle());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Node root;
        auto beneath = shapeOf(rt::Primitive::rect({0, 0, 40, 40}, kRed));
        auto cover = shapeOf(rt::Primitive::rect({0, 0, 40, 40}, kGreen));
        root.addChild(beneath);
        root.addChild(cover);
        root.addChild(shapeOf(rt::Primitive::rect({10, 10, 5, 5}, kBlue)));
        // The masked case adds its black mask after the blue square. Were it drawn as a node, it
        // would cover the blue that the last probe expects.
        c.change(*cover, root);
        const rt::Bitmap drawn = draw(root);
        root.removeChild(*beneath);
        // Drawn again without the red shape: equal images mean the red had no part in the first
        // one, different images mean it showed through or beside the cover.
        EXPECT_EQ(drawn == draw(root), c.hides);
        expectProbes(drawn, {{12, 12, kBlue}});
    }
}

// Shapes beneath a full cover are converted ahead, a few a frame, while the cover hides them; the
// frame that uncovers them (one of them moved meanwhile) is the one a tree drawn anew gives.
TEST_F(RendererTest, ShapesConvertedBeneathACoverDrawAsATreeDrawnAnew) {
    // Builds the same tree each time, so a scene that has gone through several frames can be
    // compared with one drawn once. Both take the same edits from change().
    struct Scene {
        explicit Scene(rt::Loop& loop) : stage(std::make_shared<rt::Stage>(loop)) {
            stage->setVisibleSize(640, 1270);
            for (int i = 0; i < 120; ++i) {
                auto shape = shapeOf(i % 2 ? rt::Primitive::ellipse({0, 0, 30, 20}, kBlue)
                                           : outlineOf({0, 0, 40, 24}, 8, kRed, 3));
                // i / 12 is a whole-number division that gives the row: 12 columns and 10 rows,
                // from y = -60 to 932.25. The fractional steps put shapes at different offsets
                // within a pixel.
                shape->setPosition({(i % 12) * 50.5, (i / 12) * 110.25 - 60});
                shapes.push_back(shape);
                stage->addChild(shape);
            }
            // Spans y -100 to 1300, beyond the visible -75 to 1195, so it leaves no row open.
            cover = shapeOf(rt::Primitive::rect({0, -100, 640, 1400}, kGreen));
            stage->addChild(cover);
        }
        void change() {
            // Moves a shape that may already have been converted at its old place; a result kept
            // without regard to the position would show up in the comparison below.
            shapes.front()->setX(333.5);
            cover->setVisible(false);
        }
        std::shared_ptr<rt::Stage> stage;
        std::vector<std::shared_ptr<rt::Shape>> shapes;
        std::shared_ptr<rt::Shape> cover;
    };
    rt::Loop loop;
    Scene covered(loop);
    // Several frames give the gradual conversion time to reach the last shape, while the probe
    // confirms that the cover is what shows.
    for (int frame = 0; frame < 4; ++frame)
        expectProbes(m_renderer.render(*covered.stage), {{320, 600, kGreen}});
    EXPECT_TRUE(covered.shapes.back()->hasAreas()) << "not converted beneath the cover";
    covered.change();
    const rt::Bitmap uncovered = m_renderer.render(*covered.stage);
    Scene anew(loop);
    anew.change();
    // The second renderer is new and draws its scene for the first time, so it has nothing from
    // earlier frames to reuse. The images must match exactly, without a tolerance.
    EXPECT_TRUE(uncovered == rt::Renderer().render(*anew.stage));
    EXPECT_GT(inkIn(uncovered, 0, 0, 640, 1270), 10000);
}

} // namespace
