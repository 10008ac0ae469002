/*
 * Checks Interpolate, which reads y at x on the straight line through (x1, y1) and (x2, y2) and
 * reports in ok whether it could. The points may come in either order, x may lie beyond them, and
 * x must stay within ±2147483647.
 */
#include "common/Interpolation.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct InterpolationCase {
    const char* name;
    double x, x1, y1, x2, y2;
    bool ok;
    double y;
};

class InterpolateTest : public ::testing::TestWithParam<InterpolationCase> {};

TEST_P(InterpolateTest, ReadsTheLineThroughTwoPoints) {
    const InterpolationCase& row = GetParam();
    const InterpolationResult result = Interpolate(row.x, row.x1, row.y1, row.x2, row.y2);
    EXPECT_EQ(result.ok, row.ok);
    EXPECT_DOUBLE_EQ(result.y, row.y);
}

// For example, x 15 between (10, 1.0) and (20, 0.8) gives 1.0 + (15−10)/(20−10)·(0.8−1.0) = 0.9.
// When x1 equals x2 the line is vertical. Only an x equal to them, with y1 equal to y2, gives a
// result, namely y1. Every other such case, like an x outside the range, fails with y 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterpolateTest,
    ::testing::Values(
        InterpolationCase{"Between", 5, 0, 0, 10, 100, true, 50},
        InterpolationCase{"Falling", 15, 10, 1.0, 20, 0.8, true, 0.9},
        InterpolationCase{"PointsInEitherOrder", 5, 10, 100, 0, 0, true, 50},
        InterpolationCase{"Beyond", 20, 0, 0, 10, 100, true, 200},
        InterpolationCase{"AtTheUpperLimit", 2147483647, 0, 0, 1, 1, true, 2147483647},
        InterpolationCase{"AtTheLowerLimit", -2147483647, 0, 0, 1, 1, true, -2147483647},
        InterpolationCase{"AboveTheRange", 2147483648.0, 0, 0, 1, 1, false, 0},
        InterpolationCase{"BelowTheRange", -2147483648.0, 0, 0, 1, 1, false, 0},
        InterpolationCase{"VerticalPoint", 3, 3, 7, 3, 7, true, 7},
        InterpolationCase{"VerticalElsewhere", 4, 3, 7, 3, 7, false, 0},
        InterpolationCase{"VerticalLine", 3, 3, 7, 3, 8, false, 0}),
    [](const ::testing::TestParamInfo<InterpolationCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace korvel
