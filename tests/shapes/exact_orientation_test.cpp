// The side of a point against a line, exactly: compared with integer arithmetic on points
// whose coordinates are large integers (exact as floats), collinear or one step off a line,
// where a plain double evaluation rounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "shapes/looptools/exact_orientation.h"

namespace {

using engine::Vector2;
using QORMaths::QORLoopTools::ExactOrientation::Sign;

int IntegerSign(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
                std::int64_t cy) {
    __int128 det = static_cast<__int128>(bx - ax) * (cy - ay) - static_cast<__int128>(by - ay) * (cx - ax);
    return det > 0 ? 1 : (det < 0 ? -1 : 0);
}

TEST(ExactOrientation, MatchesIntegerArithmeticNearALine) {
    std::mt19937_64 random(11);
    // Multiples of 128 below 2^31 are exact floats; their products exceed what a double holds.
    std::uniform_int_distribution<std::int64_t> coordinate(-(1 << 23), 1 << 23);
    std::uniform_int_distribution<int> step(-1, 1);
    int collinear = 0, off = 0;
    for (int i = 0; i < 20000; ++i) {
        std::int64_t ax = coordinate(random) * 128, ay = coordinate(random) * 128;
        std::int64_t dx = coordinate(random) / 64 * 128, dy = coordinate(random) / 64 * 128;
        std::int64_t k = 1 + static_cast<std::int64_t>(random() % 60);
        std::int64_t cx = ax + k * dx + step(random) * 128, cy = ay + k * dy + step(random) * 128;
        if (cx < -(std::int64_t(1) << 31) || cx > (std::int64_t(1) << 31) || cy < -(std::int64_t(1) << 31) ||
            cy > (std::int64_t(1) << 31))
            continue;
        std::int64_t bx = ax + dx, by = ay + dy;
        int expected = IntegerSign(ax, ay, bx, by, cx, cy);
        (expected == 0 ? collinear : off) += 1;
        Vector2 a(static_cast<float>(ax), static_cast<float>(ay));
        Vector2 b(static_cast<float>(bx), static_cast<float>(by));
        Vector2 c(static_cast<float>(cx), static_cast<float>(cy));
        ASSERT_EQ(Sign(a, b, c), expected) << i;
        ASSERT_EQ(Sign(b, a, c), -expected) << i;
    }
    EXPECT_GT(collinear, 1000);
    EXPECT_GT(off, 1000);
}

TEST(ExactOrientation, SmallCases) {
    EXPECT_EQ(Sign({0, 0}, {1, 0}, {0, 1}), 1);
    EXPECT_EQ(Sign({0, 0}, {1, 0}, {0, -1}), -1);
    EXPECT_EQ(Sign({0, 0}, {1, 1}, {0.5f, 0.5f}), 0);
    EXPECT_EQ(Sign({0.1f, 0.1f}, {0.1f, 0.1f}, {3, 4}), 0);
}

}  // namespace
