/*
 * Checks that deltaMatrixArray gives a translation for one touch and no matrix when both second
 * points are present.
 */
#include "lib/MatrixHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(MatrixHelper, DeltaIsASlideOfTheFirstTouchUnlessBothSecondPointsArePresent) {
    struct Case {
        const char* name;
        std::optional<rt::Point> reference2, current2;
        double easing;
        std::optional<rt::Matrix> expected;
    };
    // The slide is the first current point minus the first reference point, (40 - 10, 10 - 20) =
    // (30, -10), multiplied by the easing.
    const Case cases[] = {
        {"one touch", std::nullopt, std::nullopt, 1, rt::Matrix::translation(30, -10)},
        {"eased", std::nullopt, std::nullopt, 0.5, rt::Matrix::translation(15, -5)},
        {"second reference only", rt::Point{1, 1}, std::nullopt, 1, rt::Matrix::translation(30, -10)},
        {"pinch", rt::Point{1, 1}, rt::Point{2, 2}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MatrixHelper::Points points{{10, 20}, c.reference2, {40, 10}, c.current2};
        EXPECT_EQ(MatrixHelper::deltaMatrixArray(points, c.easing), c.expected);
    }
}

} // namespace
