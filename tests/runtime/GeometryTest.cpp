/*
 * Checks the geometry value types on small inputs with exactly known results: quarter turns,
 * matrix composition and inversion, and boxes joined or turned. The comparisons are exact, so a
 * rotation that left a tiny rounding residue would fail.
 */
#include "runtime/Geometry.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

static_assert(std::is_trivially_copyable_v<rt::Rect>);
static_assert(std::is_trivially_copyable_v<rt::Point>);
static_assert(std::is_trivially_copyable_v<rt::Matrix>);
static_assert(std::is_trivially_copyable_v<rt::Color>);

TEST(Geometry, QuarterTurnsAreExact) {
    const struct Case {
        const char* name;
        double degrees;
        rt::Point expected; // (10, 0) turned
    } cases[] = {
        {"none", 0, {10, 0}},        {"quarter", 90, {0, 10}},    {"half", 180, {-10, 0}},
        {"negative", -90, {0, -10}}, {"full turn", 360, {10, 0}}, {"past a turn", 450, {0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rt::Matrix::rotation(c.degrees).apply({10, 0}), c.expected);
    }
}

TEST(Geometry, ComposedMatrixAppliesInnerFirstAndInverts) {
    // The right factor acts first: (1, 1) scales to (2, 3), then moves by (5, 7) to (7, 10).
    const rt::Matrix m = rt::Matrix::translation(5, 7) * rt::Matrix::scaling(2, 3);
    EXPECT_EQ(m.apply({1, 1}), (rt::Point{7, 10}));
    EXPECT_EQ(m.inverted().apply({7, 10}), (rt::Point{1, 1}));
    EXPECT_FALSE(rt::Matrix::scaling(0, 1).isInvertible());
}

TEST(Geometry, UnionIgnoresEmptyBoxes) {
    const rt::Rect a{0, 0, 10, 10};
    EXPECT_EQ(a.united({}), a);
    EXPECT_EQ(rt::Rect{}.united(a), a);
    EXPECT_EQ(a.united({20, 5, 5, 10}), (rt::Rect{0, 0, 25, 15}));
    // The quarter turn sends (x, y) to (-y, x), so the box spans x from -20 to 0 and y from 0 to
    // 10.
    EXPECT_EQ(rt::Matrix::rotation(90).applyToBox({0, 0, 10, 20}), (rt::Rect{-20, 0, 20, 10}));
}

} // namespace
