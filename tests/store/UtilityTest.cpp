/*
 * Checks the distance between two points, coinciding ones included, and between two numbers in
 * either order.
 */
#include "common/Utility.h"

#include <gtest/gtest.h>

namespace {

TEST(UtilityTest, Distances) {
    EXPECT_DOUBLE_EQ(Utility::_absXY({0, 0}, {3, 4}), 5);
    EXPECT_DOUBLE_EQ(Utility::_absXY({-1, 2}, {-1, 2}), 0);
    EXPECT_DOUBLE_EQ(Utility::_abs2pt(2, 7.5), 5.5);
    EXPECT_DOUBLE_EQ(Utility::_abs2pt(7.5, 2), 5.5);
}

} // namespace
