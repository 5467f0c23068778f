/*
 * Pins down the vector helpers with small inputs whose results can be worked out by hand, above
 * all ties, zeros, range ends and reversed or overlong arguments. Both ExpectVec overloads compare
 * by component, and the type of the first argument picks between them. Where an answer is not
 * unique, as for a perpendicular vector or a random value, the tests check its properties instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "maths/vectors/extensions_vectors.h"

namespace EV = QORHelpers::ExtensionsVectors;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// EXPECT_FLOAT_EQ scales its tolerance with the value, so next to an expected 0 it accepts
// practically nothing. The Vector3 overload uses an absolute tolerance, which suits rotated
// results that land near 0.
void ExpectVec(Vector2 actual, Vector2 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

void ExpectVec(Vector3 actual, Vector3 expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(VectorExtensions, SignsOrderAndKeptComponents) {
    // Sign counts zero as positive, and the variant below keeps it at 0.
    ExpectVec(EV::Sign({0.0f, -0.5f}), {1.0f, -1.0f});
    ExpectVec(EV::Sign_ZeroIsZero({0.0f, -0.5f}), {0.0f, -1.0f});
    // On a tie both functions keep y and clear x, so the biggest and the smallest give the same
    // answer.
    ExpectVec(EV::KeepBiggestComponent({2.0f, 2.0f}), {0.0f, 2.0f});
    ExpectVec(EV::KeepSmallestComponent({2.0f, 2.0f}), {0.0f, 2.0f});
    ExpectVec(EV::KeepBiggestComponent({3.0f, 1.0f}), {3.0f, 0.0f});
    ExpectVec(EV::KeepSmallestComponent({3.0f, 1.0f}), {0.0f, 1.0f});
    ExpectVec(EV::Order_XY_MinMax({2.0f, 2.0f}), {2.0f, 2.0f});
    ExpectVec(EV::Order_XY_MinMax({3.0f, 1.0f}), {1.0f, 3.0f});
    ExpectVec(EV::Order_XY_MaxMin({1.0f, 3.0f}), {3.0f, 1.0f});
    // The result is the magnitude, 7, without the sign of -7. The two lines below compare signed
    // values.
    EXPECT_EQ(EV::BiggestAbsComponent({1.0f, -7.0f, 3.0f}), 7.0f);
    EXPECT_EQ(EV::SmallestComponent({1.0f, -7.0f, 3.0f}), -7.0f);
    EXPECT_EQ(EV::MaxValue({1.0f, -7.0f, 3.0f}), 3.0f);
}

TEST(VectorExtensions, ArithmeticAndConversions) {
    // The sum is added to x and y, and z comes back as 0 instead of the 3 passed in.
    ExpectVec(EV::AddXY({1.0f, 2.0f, 3.0f}, 1.0f), {2.0f, 3.0f, 0.0f});
    // Without an exponent argument each component is squared.
    ExpectVec(EV::Pow({-2.0f, 3.0f, 0.5f}), {4.0f, 9.0f, 0.25f});
    // Right turns (x, y) clockwise into (y, -x), Left turns it into (-y, x), and RightXY does the
    // same as Right while keeping z.
    ExpectVec(EV::Right({1.0f, 2.0f}), {2.0f, -1.0f});
    ExpectVec(EV::Left({1.0f, 2.0f}), {-2.0f, 1.0f});
    ExpectVec(EV::RightXY(Vector3{1.0f, 2.0f, 5.0f}), {2.0f, -1.0f, 5.0f});
    ExpectVec(EV::ToVector3XZ({1.0f, 2.0f}, 9.0f), {1.0f, 9.0f, 2.0f});
    Vector2 untouched{3.0f, 4.0f};
    EV::MultAtMiddle(untouched, {10.0f, 10.0f});
    ExpectVec(untouched, {3.0f, 4.0f});
    const auto m = EV::TranslationMatrix({1.0f, 2.0f, 3.0f});
    // The translation sits in the last column, so x is m03 and z is m23.
    EXPECT_EQ(m.m03, 1.0f);
    EXPECT_EQ(m.m23, 3.0f);
    EXPECT_EQ(m.m33, 1.0f);
    std::array<float, 2> tooShort{};
    EXPECT_THROW(EV::ToArray(Vector3{1, 2, 3}, tooShort), std::out_of_range);
}

TEST(VectorExtensions, RangesAndBoxes) {
    const Vector2 range{1.0f, 4.0f};
    EXPECT_TRUE(EV::HasPointInside(range, 1.0f));
    EXPECT_TRUE(EV::HasPointInside(range, 4.0f));
    EXPECT_FALSE(EV::HasPointInside(range, 4.0001f));
    EXPECT_TRUE(EV::FitsRegionInside(range, range));
    // Ranges include both ends, so two regions that share just the point 4 still touch and neither
    // is outside.
    EXPECT_FALSE(EV::IsRegionOutside(range, {4.0f, 6.0f}));
    EXPECT_TRUE(EV::IsRegionOutside(range, {4.5f, 6.0f}));
    EXPECT_TRUE(EV::IsInsideMinMaxBox({1.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(EV::IsInsideMinMaxBox({1.0f, 0.5f, -0.1f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(EV::LerpRange({10.0f, 20.0f}, 1.5f), 20.0f);
    EXPECT_EQ(EV::LerpRangeUnclamped({10.0f, 20.0f}, 1.5f), 25.0f);
    for (int i = 0; i < 200; ++i) {
        // The ends may be given in descending order.
        const float r = EV::RandomRange({5.0f, 1.0f});
        ASSERT_GE(r, 1.0f);
        ASSERT_LE(r, 5.0f);
    }
    // These points fit a triangle wave of period 1: 0.25 is halfway up and gives 1, while 1.5
    // wraps to the peak at 0.5 and gives 2.
    ExpectVec(EV::LerpPingPong({}, {0, 0, 0}, {2, 2, 2}, 0.25f), {1.0f, 1.0f, 1.0f});
    ExpectVec(EV::LerpPingPong({}, {0, 0, 0}, {2, 2, 2}, 1.5f), {2.0f, 2.0f, 2.0f});
}

TEST(VectorExtensions, EqualityAndProjections) {
    EXPECT_FALSE(EV::EqualsFast(Vector2{0.0f, 0.0f}, Vector2{0.001f, 0.001f}));
    EXPECT_FALSE(EV::EqualsVertex({0.0f, 0.0f}, {0.001f, 0.001f}));
    // EqualsVertex forgives a difference of 0.000001 but not one of 0.001, whereas EqualsFast
    // rejects both.
    EXPECT_TRUE(EV::EqualsVertex({1.0f, 1.0f}, {1.000001f, 1.0f}));
    EXPECT_FALSE(EV::EqualsFast(Vector2{1.0f, 1.0f}, Vector2{1.000001f, 1.0f}));
    EXPECT_TRUE(EV::EqualsFast(Vector3{1.0f, 2.0f, 3.0f}, Vector3{1.0f, 2.0f, 3.0f}));
    // An axis of length zero gives the origin instead of a division by zero.
    ExpectVec(EV::NearestPointOnAxis({0.0f, 0.0f, 0.0f}, {1, 1, 1}, false), {0, 0, 0});
    ExpectVec(EV::NearestPointOnAxis({0.0f, 2.0f, 0.0f}, {1, 1, 1}, false), {0, 1, 0});
    // The last argument promises a unit axis and skips the normalising. With (0, 2, 0) the dot
    // product is 2, and 2 times the axis gives 4 instead of 1.
    ExpectVec(EV::NearestPointOnAxis({0.0f, 2.0f, 0.0f}, {1, 1, 1}, true),
              {0, 4, 0});  // caller's promise broken
    // The arguments are direction, a point on the line, then the point to project. The offset (3,
    // -4, 0) has a dot product of 3 with the direction, so the result lies 3 along x from (0, 5,
    // 0).
    ExpectVec(EV::NearestPointOnLine({1.0f, 0.0f, 0.0f}, {0, 5, 0}, {3, 1, 0}, false), {3, 5, 0});
    EXPECT_FLOAT_EQ(EV::DirectionDot({0, 0, 0}, {0, 0, 1}, {0, 0, 2}), 1.0f);
    // The direction from (0, 0, 3) to (0, 0, 2) points against the given one, hence -1.
    EXPECT_FLOAT_EQ(EV::DirectionDot({0, 0, 3}, {0, 0, 1}, {0, 0, 2}), -1.0f);
    EXPECT_FLOAT_EQ(EV::DirectionDot({0, 0, 2}, {0, 0, 1}, {0, 0, 2}), 0.0f);  // zero-length difference
    EXPECT_FLOAT_EQ(EV::DirectionDotLerped({0, 0, 0}, {0, 0, 1}, {0, 0, 2}, 0.5f), 1.0f);
    const Vector3 perpendicular = EV::PerpendicularVector({0.3f, 0.5f, 0.8f});
    EXPECT_NEAR(Vector3::Dot(perpendicular, Vector3{0.3f, 0.5f, 0.8f}), 0.0f, 1e-6f);
    EXPECT_NEAR(perpendicular.magnitude(), 1.0f, 1e-6f);
}

TEST(VectorExtensions, RealignPointMovesRotatesAndScales) {
    const Quaternion quarter = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    // The offset from the pivot is (1, 0, 0), doubled to (2, 0, 0) and turned by 90 degrees to (0,
    // 2, 0). The pivot isn't added back, which would have given (1, 3, 0).
    ExpectVec(EV::RealignPoint(Vector3{2.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, quarter, 2.0f),
              {0.0f, 2.0f, 0.0f});
    const Vector2 flat = EV::RealignPoint(Vector2{2.0f, 1.0f}, Vector2{1.0f, 1.0f}, quarter, 2.0f);
    EXPECT_NEAR(flat.x, 0.0f, 1e-6f);
    EXPECT_NEAR(flat.y, 2.0f, 1e-6f);
}

}  // namespace
