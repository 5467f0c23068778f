/*
 * Checks the scalar helpers and the direction helpers against worked values, with most cases
 * chosen at edges: shift counts past the word size, negative inputs, zero steps, bounds in reverse
 * order. The helpers are called statically and the tests share no object, so their order does not
 * matter. The one shared state is the log's counter for the Maths channel. Tests that expect a
 * logged error read it before and after the call and compare the difference.
 */
#include "maths/math_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/log.h"
#include "maths/direction.h"

using QORMaths::Direction;
using QORMaths::Direction_Extensions;
using QORMaths::MathHelpers;

TEST(MathHelpers, BitRotationsWorkOnTheUnsignedPattern) {
    // -2 is 0xFFFFFFFE. Its single 0 bit moves to the top, giving 0x7FFFFFFF; a signed shift would
    // copy the sign bit and give -1.
    EXPECT_EQ(MathHelpers::BitRotateRight(-2, 1), 0x7FFFFFFF);
    EXPECT_EQ(MathHelpers::BitRotateLeft(static_cast<std::int32_t>(0x80000000u), 1), 1);
    EXPECT_EQ(MathHelpers::BitRotateLeft(0x12345678, 0), 0x12345678);
    // The count works modulo 32, so 32 leaves the value alone, 36 acts as 4, and a negative count
    // turns the other way.
    EXPECT_EQ(MathHelpers::BitRotateLeft(0x12345678, 32), 0x12345678);
    EXPECT_EQ(MathHelpers::BitRotateLeft(0x12345678, 4), 0x23456781);
    EXPECT_EQ(MathHelpers::BitRotateRight(0x12345678, 36), static_cast<std::int32_t>(0x81234567u));
    EXPECT_EQ(MathHelpers::BitRotateLeft(0x12345678, -4), MathHelpers::BitRotateRight(0x12345678, 4));
}

TEST(MathHelpers, FloatComparisons) {
    EXPECT_TRUE(MathHelpers::EqualsFast(1.5f, 1.5f));
    // The neighbouring float already counts as different: this comparison has no tolerance.
    EXPECT_FALSE(MathHelpers::EqualsFast(1.0f, std::nextafter(1.0f, 2.0f)));
    EXPECT_FALSE(MathHelpers::EqualsFast(std::nanf(""), std::nanf("")));
    EXPECT_TRUE(MathHelpers::SimilarFloats(0.03f, 2.0f, 2.05f));
    EXPECT_FALSE(MathHelpers::SimilarFloats(0.03f, 2.0f, 2.2f));
    float out = 0.0f;
    // The result tells whether flooring changed the value, but out is written either way: it goes
    // from 0 to 3 here.
    EXPECT_FALSE(MathHelpers::FloorIfNeeded(3.0f, out));
    EXPECT_EQ(out, 3.0f);
    // Floors towards minus infinity; truncation would give -2.
    EXPECT_TRUE(MathHelpers::FloorIfNeeded(-2.5f, out));
    EXPECT_EQ(out, -3.0f);
}

TEST(MathHelpers, CirclePointsStartUpOrForwardAndTurnTowardsX) {
    const auto up = MathHelpers::CirclePointXY_Deg(0.0f);
    EXPECT_FLOAT_EQ(up.y, 1.0f);
    const auto right = MathHelpers::CirclePointXY_Deg(90.0f);
    EXPECT_NEAR(right.x, 1.0f, 1e-6f);
    EXPECT_NEAR(right.y, 0.0f, 1e-6f);
    const auto xz = MathHelpers::CirclePointXZ_Deg(90.0f);
    EXPECT_NEAR(xz.x, 1.0f, 1e-6f);
    EXPECT_NEAR(xz.z, 0.0f, 1e-6f);
    EXPECT_EQ(xz.y, 0.0f);
}

TEST(MathHelpers, IntegerRangeAndStepTests) {
    // The bounds may come in either order. The lower one belongs to the range and the upper one
    // does not.
    EXPECT_TRUE(MathHelpers::IsInRange(5, 10, 0));
    EXPECT_FALSE(MathHelpers::IsInRange(10, 0, 10));
    EXPECT_TRUE(MathHelpers::IsInRange(0, 0, 10));
    // The arguments are value, step and offset: 8 passes for step 3 and offset 2 because 8 - 2 =
    // 6. A negative value v counts as -1 - v, so -1 counts as 0.
    EXPECT_TRUE(MathHelpers::IsNth(-1, 3, 0));
    EXPECT_TRUE(MathHelpers::IsNth(7, 0, 2));
    EXPECT_TRUE(MathHelpers::IsNth(2, 0, 2));
    EXPECT_TRUE(MathHelpers::IsNth(8, 3, 2));
    EXPECT_FALSE(MathHelpers::IsNth(9, 3, 2));
    EXPECT_TRUE(MathHelpers::IsNth(-4, 3, 0));  // -4 counts as 3
    // INT32_MIN counts as 2147483647 by the same rule, which less the offset is 0.
    EXPECT_TRUE(MathHelpers::IsNth(INT32_MIN, 1, INT32_MAX));
    EXPECT_DOUBLE_EQ(MathHelpers::PercentModifyAsMultiplier(25), 1.25);
    EXPECT_EQ(MathHelpers::Angle360ToZero(270.0f), -90.0f);
    EXPECT_EQ(MathHelpers::Angle360ToZero(180.0f), 180.0f);
}

TEST(MathHelpers, NearestMultiple) {
    struct Case {
        int value, multiple;
        float expected;
    };
    // 10 lies midway between 8 and 12 and goes down to 8. INT32_MIN % -1 is undefined in int
    // arithmetic, so the last row needs its own care; its result is exact as a float.
    const Case cases[] = {{7, 5, 5},  {8, 5, 10},  {-8, 5, -5},
                          {10, 4, 8}, {11, 4, 12}, {INT32_MIN, -1, -2147483648.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(MathHelpers::NearestMultiple(c.value, c.multiple), c.expected)
            << c.value << " " << c.multiple;
    }
    const auto before = engine::Log::Count(engine::LogChannel::Maths);
    EXPECT_EQ(MathHelpers::NearestMultiple(7, 0), 7.0f);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Maths) - before, 1u);
}

TEST(MathHelpers, Swaps) {
    engine::Vector2 v{1, 2};
    MathHelpers::swapXY(v);
    EXPECT_EQ(v.x, 2.0f);
    EXPECT_EQ(v.y, 1.0f);
    // Starts from (2, 1), which the first swap left: x takes the negated y and y takes the old x.
    MathHelpers::swapXYNeg(v);
    EXPECT_EQ(v.x, -1.0f);
    EXPECT_EQ(v.y, 2.0f);
}

TEST(Direction, OppositesSidesAndAxes) {
    // The second argument decides whether to flip: 0 returns the direction itself. Leaving it out
    // flips.
    EXPECT_EQ(Direction_Extensions::Opposide(Direction::ToForward, 1), Direction::ToBack);
    EXPECT_EQ(Direction_Extensions::Opposide(Direction::ToForward, 0), Direction::ToForward);
    EXPECT_EQ(Direction_Extensions::Opposide(Direction::ToLeft), Direction::ToRight);
    EXPECT_EQ(Direction_Extensions::Opposide(Direction::ToUp), Direction::ToDown);
    EXPECT_EQ(Direction_Extensions::GetAnySideByIndex(-1), Direction::ToUp);
    EXPECT_EQ(Direction_Extensions::GetAnySideByIndex(0), Direction::ToRight);
    // Indices wrap over the six directions in both senses: 7 becomes 1 and -1 becomes 5.
    EXPECT_EQ(Direction_Extensions::GetAnyDirectionByIndex(7), Direction::ToUp);
    EXPECT_EQ(Direction_Extensions::GetAnyDirectionByIndex(-1), Direction::ToBack);
    EXPECT_EQ(Direction::Default, Direction::ToDown);
    EXPECT_EQ(Direction::ToPlayer, Direction::ToBack);
    // Three steps reach the opposite side and six close the cycle, whichever direction the walk
    // starts from.
    for (int d = 0; d < 6; ++d) {
        const auto dir = static_cast<Direction>(d);
        EXPECT_EQ(Direction_Extensions::NextAxis(dir, 3), Direction_Extensions::Opposide(dir));
        EXPECT_EQ(Direction_Extensions::NextAxis(dir, 0), dir);
        EXPECT_EQ(Direction_Extensions::NextAxis(dir, -6), dir);
    }
    EXPECT_EQ(Direction_Extensions::NextAxis(Direction::ToLeft, 1), Direction::ToUp);
    EXPECT_EQ(Direction_Extensions::NextAxis(Direction::ToUp, 1), Direction::ToBack);

    const auto before = engine::Log::Count(engine::LogChannel::Maths);
    // A value outside the enumeration comes back unchanged and costs one log entry.
    EXPECT_EQ(Direction_Extensions::Opposide(static_cast<Direction>(9)), static_cast<Direction>(9));
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Maths) - before, 1u);
}
