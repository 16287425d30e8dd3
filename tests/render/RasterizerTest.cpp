#include "runtime/Rasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

using rt::Point;
using rt::Rasterizer;

using Runs = std::vector<std::tuple<int, int, int>>; // y, x0, x1 of each run, in order

Runs runsOf(const Rasterizer::Area& area, int width, int height) {
    Runs runs;
    for (const Rasterizer::Span& s : area.spans(width, height))
        runs.emplace_back(s.y, s.x0, s.x1);
    return runs;
}

// A pixel is inside when its centre is: on the left edge it is, on the right edge it is not, and the same
// for the top and bottom edges; runs are clipped to the target.
TEST(RasterizerTest, APixelIsInsideWhenItsCentreIs) {
    Rasterizer::Area square(Rasterizer::FillRule::NonZero);
    const std::vector<Point> corners{{0.5, 0.5}, {2.5, 0.5}, {2.5, 2.5}, {0.5, 2.5}};
    square.add(corners);
    EXPECT_EQ(runsOf(square, 10, 10), (Runs{{0, 0, 2}, {1, 0, 2}}));
    EXPECT_EQ(runsOf(square, 1, 10), (Runs{{0, 0, 1}, {1, 0, 1}}));
}

// Where two contours overlap, the non-zero rule fills the overlap as well, in runs that meet at every
// crossing, left to right; the even-odd rule leaves it out.
TEST(RasterizerTest, OverlapsFollowTheRule) {
    const std::vector<Point> left{{0, 0}, {4, 0}, {4, 1}, {0, 1}};
    const std::vector<Point> right{{2, 0}, {6, 0}, {6, 1}, {2, 1}};
    const struct {
        Rasterizer::FillRule rule;
        Runs runs;
    } cases[] = {
        {Rasterizer::FillRule::NonZero, {{0, 0, 2}, {0, 2, 4}, {0, 4, 6}}},
        {Rasterizer::FillRule::EvenOdd, {{0, 0, 2}, {0, 4, 6}}},
    };
    for (const auto& c : cases) {
        Rasterizer::Area both(c.rule);
        both.add(left);
        both.add(right);
        EXPECT_EQ(runsOf(both, 10, 10), c.runs);
    }
}

// The runs of an outline in a target do not depend on what else the area holds outside it: one outline
// alone gives the same runs as with a second one above the target, turned and moved by fractions of a
// pixel, for convex outlines, a zigzag one, and one whose rows it crosses four times.
TEST(RasterizerTest, AnOutlineGivesTheSameRunsAloneAsWithOthers) {
    std::vector<Point> ellipse;
    for (int i = 0; i < 40; ++i)
        ellipse.push_back(
            {22 * std::cos(i * std::numbers::pi / 20), 15 * std::sin(i * std::numbers::pi / 20)});
    const std::vector<std::vector<Point>> outlines{
        {{0, 0}, {40, 0}, {40, 30}, {0, 30}},
        {{0, 0}, {40, 10}, {20, 40}},
        ellipse,
        {{0, 0}, {9, 7.3}, {3, 14.5}, {11, 21}, {2, 30}, {30, 30}, {22, 21.5}, {31, 14}, {19, 7}, {30, 0}},
        {{0, 0}, {8, 0}, {8, 22}, {22, 22}, {22, 0}, {30, 0}, {30, 30}, {0, 30}},
    };
    const std::vector<Point> above{{0, -40}, {10, -40}, {10, -30}, {0, -30}};
    for (const auto& outline : outlines)
        for (int step = 0; step < 24; ++step) {
            const rt::Matrix m = rt::Matrix::translation(20 + step * 0.37, 20 + step * 0.185) *
                                 rt::Matrix::rotation(step % 3 ? 0 : 10 + step * 1.5);
            for (const auto rule : {Rasterizer::FillRule::NonZero, Rasterizer::FillRule::EvenOdd}) {
                Rasterizer::Area alone(rule), withOther(rule);
                alone.add(outline, m);
                withOther.add(outline, m);
                withOther.add(above);
                const Runs runs = runsOf(alone, 100, 90);
                EXPECT_FALSE(runs.empty());
                EXPECT_EQ(runs, runsOf(withOther, 100, 90))
                    << "outline of " << outline.size() << " at step " << step;
            }
        }
}

} // namespace
