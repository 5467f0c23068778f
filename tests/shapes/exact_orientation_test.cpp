// The side of a point against a line, exactly: compared with integer arithmetic on points
// whose coordinates are large integers (exact as floats), collinear or one step off a line,
// where a plain double evaluation rounds.
#include <gtest/gtest.h>

#include <cmath>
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

// Floats are integers times a power of two: with every coordinate a multiple of 2^-30 (and
// below 2^21), scaling by 2^30 makes them integers whose products fit 128 bits.
__int128 Scaled(float v) { return static_cast<__int128>(std::ldexp(static_cast<double>(v), 30)); }

TEST(ExactOrientation, MatchesIntegerArithmeticWithLargeAndFineCoordinatesTogether) {
    // Two fine points close together near the origin, and a far one on their line, rounded to
    // a float: it ends up a sliver off the line while the products are some 2^40, so a plain
    // double evaluation rounds the sign away now and then.
    std::mt19937_64 random(13);
    std::uniform_int_distribution<int> fine(-(1 << 25), 1 << 25);
    std::uniform_int_distribution<int> small(-3, 3);
    int roundedWrong = 0, compared = 0;
    for (int i = 0; i < 20000; ++i) {
        int p = small(random), q = small(random);
        if (p == 0 && q == 0) continue;
        double bx = std::ldexp(fine(random), -26), by = std::ldexp(fine(random), -26);
        Vector2 b(static_cast<float>(bx), static_cast<float>(by));
        Vector2 c(static_cast<float>(bx + std::ldexp(p, -14)), static_cast<float>(by + std::ldexp(q, -14)));
        Vector2 a(static_cast<float>(bx + std::ldexp(p, 20)), static_cast<float>(by + std::ldexp(q, 20)));
        __int128 det = (Scaled(b.x) - Scaled(a.x)) * (Scaled(c.y) - Scaled(a.y)) -
                       (Scaled(b.y) - Scaled(a.y)) * (Scaled(c.x) - Scaled(a.x));
        int expected = det > 0 ? 1 : (det < 0 ? -1 : 0);
        double plain = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                       (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
        int plainSign = plain > 0 ? 1 : (plain < 0 ? -1 : 0);
        roundedWrong += plainSign != expected ? 1 : 0;
        ++compared;
        ASSERT_EQ(Sign(a, b, c), expected) << i;
        ASSERT_EQ(Sign(c, b, a), -expected) << i;
    }
    EXPECT_GT(compared, 10000);
    // The case is hard enough that rounding alone gets it wrong now and then.
    EXPECT_GT(roundedWrong, 10) << roundedWrong;
}

TEST(ExactOrientation, SmallCases) {
    EXPECT_EQ(Sign({0, 0}, {1, 0}, {0, 1}), 1);
    EXPECT_EQ(Sign({0, 0}, {1, 0}, {0, -1}), -1);
    EXPECT_EQ(Sign({0, 0}, {1, 1}, {0.5f, 0.5f}), 0);
    EXPECT_EQ(Sign({0.1f, 0.1f}, {0.1f, 0.1f}, {3, 4}), 0);
}

}  // namespace
