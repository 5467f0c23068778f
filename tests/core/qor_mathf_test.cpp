/*
 * Pins the arithmetic of the math helpers, including results that differ from the standard
 * library. The fast floor gets the most attention: a table of edge values, a dense sweep and
 * random input, the latter two compared with a slow model written here. The remaining cases use
 * small tables for wrapping, clamping, rounding and repeating. Several expectations record
 * deliberate-looking oddities, such as 2.9 flooring to 3, that callers may meet.
 */
#include "core/qor_mathf.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>

#include "core/int_vectors.h"

using QORCore::QORMathf;

namespace {

// Independent model of the fast conversion: snap v to the nearest quarter (eighth below zero), ties
// to even, computed exactly in double, then floor. Outside [-4096, 8191] and for NaN: the exact floor.
int ModelFloorToInt(float v) {
    // Written as a negated range test so that NaN, for which both comparisons are false, also
    // takes this branch.
    if (!(v >= -4096.0f && v <= 8191.0f)) {
        double f = std::floor(static_cast<double>(v));
        // The same negation sends NaN, along with values an int cannot hold, to INT_MIN before the
        // cast, which would be undefined for them.
        if (!(f >= -2147483648.0 && f < 2147483648.0)) return INT_MIN;
        return static_cast<int>(f);
    }
    double steps = v >= 0.0f ? 4.0 : 8.0;
    // With the default rounding mode ties go to even. 2.875 * 4 = 11.5 becomes 12, so the result
    // is 3, while 2.874 * 4 = 11.496 becomes 11, or 2.75, and floors to 2. Below zero, -0.07 * 8 =
    // -0.56 becomes -1, or -0.125, and floors to -1.
    double snapped = std::nearbyint(static_cast<double>(v) * steps);
    return static_cast<int>(std::floor(snapped / steps));
}

}  // namespace

TEST(QORMathfFloor, EdgeTable) {
    // The rows sit on both sides of the snapping ties and of the range limits. Just past the limit
    // the exact floor applies: 8191.5 stays 8191 instead of snapping upward.
    struct Case {
        float v;
        int expected;
    } cases[] = {
        {2.9f, 3},          {2.874f, 2},          {2.875f, 3},     {4.9f, 5},         {2.88f, 3},
        {-0.05f, 0},        {-0.0625f, 0},        {-0.07f, -1},    {-1.9375f, -2},    {0.0f, 0},
        {-0.0f, 0},         {8191.0f, 8191},      {8191.5f, 8191}, {-4096.0f, -4096}, {-4096.5f, -4097},
        {1e9f, 1000000000}, {-1e9f, -1000000000},
    };
    for (const Case& c : cases) EXPECT_EQ(QORMathf::FloorToInt(c.v), c.expected) << "v = " << c.v;
    EXPECT_EQ(QORMathf::FloorToInt(std::nanf("")), INT_MIN);
}

TEST(QORMathfFloor, EveryEighthOfAQuarterStepMatchesTheSnapModel) {
    // Steps of 1/256 are exact in a float and give 64 samples per quarter, so the ties at odd
    // eighths are hit exactly.
    for (int k = -4096 * 256; k <= 8191 * 256; ++k) {
        float v = static_cast<float>(k) / 256.0f;
        ASSERT_EQ(QORMathf::FloorToInt(v), ModelFloorToInt(v)) << "v = " << v;
    }
}

TEST(QORMathfFloor, RandomFloatsMatchTheSnapModel) {
    // A fixed seed keeps the sequence repeatable, so a failure can be reproduced.
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> wide(-10000.0f, 10000.0f);
    std::uniform_real_distribution<float> narrow(-4097.0f, 8192.0f);
    for (int i = 0; i < 1000000; ++i) {
        // Half the draws hug the fast range and its edges; the others reach well into the exact
        // fallback.
        float v = (i & 1) ? wide(rng) : narrow(rng);
        ASSERT_EQ(QORMathf::FloorToInt(v), ModelFloorToInt(v)) << "v = " << v;
    }
}

TEST(QORMathfFloor, NarrowFormsReadTheirBitFields) {
    EXPECT_EQ(QORMathf::FloorToInt_0_16383(16383.0f), 16383);
    EXPECT_EQ(QORMathf::FloorToInt_0_16383(16383.9f), 0);  // snaps to 16384 and wraps
    EXPECT_EQ(QORMathf::FloorToInt_0_16383(2.9f), 3);
    EXPECT_EQ(QORMathf::FloorToInt_4096_8191(8191.9f), -4096);  // snaps to 8192 and wraps
    // The result is 8192 + v and not v itself: -1 gives 8191 and -4096 gives 4096.
    EXPECT_EQ(QORMathf::FloorToInt_N4096_0(-1.0f), 8191);
    EXPECT_EQ(QORMathf::FloorToInt_N4096_0(-4096.0f), 4096);
    EXPECT_EQ(QORMathf::Sqrt(16), 4);
    EXPECT_EQ(QORMathf::SqrtFloor(8.9f), 3);  // sqrt 2.983 snaps to 3
}

TEST(QORMathfRounding, RoundAndStep) {
    EXPECT_EQ(QORMathf::RoundToInt(2.5f), 3);
    // Halves move away from zero here: 2.5 to 3 and -2.5 to -3.
    EXPECT_EQ(QORMathf::RoundToInt(-2.5f), -3);
    EXPECT_EQ(QORMathf::RoundToInt(-1.2f), -1);
    EXPECT_EQ(QORMathf::RoundToInt(2.4f), 3);  // 2.9 snaps to 3
    EXPECT_FLOAT_EQ(QORMathf::Stepping(2.5f, 1.0f), 3.0f);
    // Stepping treats halves differently from RoundToInt: they go up, so -2.5 becomes -2.
    EXPECT_FLOAT_EQ(QORMathf::Stepping(-2.5f, 1.0f), -2.0f);
    EXPECT_EQ(QORMathf::Pow10ToInt(2.0f), 100);
}

TEST(QORMathfModulo, IntegerTable) {
    // The result takes no negative values: -6 mod 5 is 4. A modulus of 0 yields 0 instead of
    // dividing, and INT_MIN is wrapped without overflow.
    struct Case {
        int value, mod, expected;
    } mods[] = {{0, 5, 0}, {7, 0, 0}, {7, 5, 2}, {-1, 5, 4}, {-5, 5, 0}, {-6, 5, 4}, {INT_MIN, 7, 5}};
    for (const Case& c : mods)
        EXPECT_EQ(QORMathf::Mod(c.value, c.mod), c.expected) << c.value << " % " << c.mod;

    // Both bounds belong to the range, so 0..9 has period 10 and -11 becomes 9. A range of one
    // value always yields that value, and reversed bounds are accepted.
    struct Ranged {
        int value, min, max, expected;
    } ranged[] = {{-1, 0, 9, 9}, {10, 0, 9, 0}, {5, 9, 0, 5}, {42, 3, 3, 3}, {-11, 0, 9, 9}, {25, 0, 9, 5}};
    for (const Ranged& c : ranged)
        EXPECT_EQ(QORMathf::ModRanged(c.value, c.min, c.max), c.expected)
            << c.value << " in " << c.min << ".." << c.max;

    // Rounds toward positive infinity to a multiple: 7 gives 9, but -5 gives -3. Multiples stay
    // put.
    struct Up {
        int num, mod, expected;
    } ups[] = {{7, 3, 9}, {9, 3, 9}, {0, 3, 0}, {-5, 3, -3}, {10, 3, 12}, {100, 3, 102}};
    for (const Up& c : ups) EXPECT_EQ(QORMathf::RoundUp(c.num, c.mod), c.expected);

    int num = 4;
    // Advances by one and wraps at the modulus: 4 + 1 = 5 becomes 0.
    QORMathf::AddMod(num, 5);
    EXPECT_EQ(num, 0);
    // 12 reaches the sum 10 + 2 and comes back as 2, while 11 lies below it and is kept.
    EXPECT_EQ(QORMathf::ModVertex(12, 10, 2), 2);
    EXPECT_EQ(QORMathf::ModVertex(11, 10, 2), 11);
}

TEST(QORMathfModulo, AngleWraps) {
    EXPECT_FLOAT_EQ(QORMathf::ModDegCircle(-90.0f), 270.0f);
    EXPECT_FLOAT_EQ(QORMathf::ModDegCircle(360.0f), 0.0f);
    EXPECT_FLOAT_EQ(QORMathf::ModDegCircle(720.5f), 0.5f);
    EXPECT_EQ(QORMathf::ModDegCircle(-0.00001f), 360.0f);  // the sum rounds to the bound
    EXPECT_FLOAT_EQ(QORMathf::Clamp360Angle(350.0f, 30.0f), 350.0f);
    // The limit applies to both sides of zero: 300 means -60, which is held at -30 and returned as
    // 330.
    EXPECT_FLOAT_EQ(QORMathf::Clamp360Angle(300.0f, 30.0f), 330.0f);
    EXPECT_FLOAT_EQ(QORMathf::Clamp360Angle(90.0f, 30.0f), 30.0f);
    // Comparing the bits pins the exact float, which a tolerance would not.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(QORMathf::FULL_360_RAD), 0x40C90FDBu);
    EXPECT_NEAR(QORMathf::ModRadCircle(-1.0f), QORMathf::FULL_360_RAD - 1.0f, 1e-6f);
}

TEST(QORMathfCorners, TablesAndOutOfRange) {
    for (std::uint16_t c = 0; c < 3; ++c) {
        EXPECT_EQ(QORMathf::ModMinus1TriangleCorner(QORMathf::ModPlus1TriangleCorner(c)), c);
    }
    EXPECT_EQ(QORMathf::ModPlus1TriangleCorner(2), 0);
    EXPECT_EQ(QORMathf::ModMinus1TriangleCorner(0), 2);
    EXPECT_THROW(QORMathf::ModPlus1TriangleCorner(3), std::out_of_range);
    EXPECT_THROW(QORMathf::ModMinus1TriangleCorner(7), std::out_of_range);
}

TEST(QORMathfClamps, LowerBoundWinsWhenMinExceedsMax) {
    // The lower bound is tested first: 3 is both below 5 and above 1, and 5 wins. Only 9, which is
    // not below 5, reaches the upper test and gives 1.
    EXPECT_EQ(QORMathf::Clamp(0, 5, 1), 5);
    EXPECT_EQ(QORMathf::Clamp(3, 5, 1), 5);
    EXPECT_EQ(QORMathf::Clamp(9, 5, 1), 1);
    EXPECT_FLOAT_EQ(QORMathf::Clamp0(-2.0f), 0.0f);
    EXPECT_FLOAT_EQ(QORMathf::Clamp0(7.0f), 7.0f);
    engine::Vector3 v{-1.0f, 0.5f, 3.0f};
    QORMathf::Clamp01(v);
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 0.5f);
    EXPECT_EQ(v.z, 1.0f);
    QORCore::Int2 i{-4, 12};
    QORMathf::Clamp(i, 0, 10);
    EXPECT_EQ(i, QORCore::Int2(0, 10));
}

TEST(QORMathfMinMax, BranchFreeFormsAgreeWithTheLibrary) {
    std::mt19937 rng(7);
    // Within plus or minus one billion the difference of two draws still fits in an int, so a form
    // based on subtraction cannot overflow.
    std::uniform_int_distribution<int> d(-1000000000, 1000000000);
    for (int i = 0; i < 10000; ++i) {
        int a = d(rng), b = d(rng);
        ASSERT_EQ(QORMathf::Min(a, b), std::min(a, b));
        ASSERT_EQ(QORMathf::Max(a, b), std::max(a, b));
        int lo = 0, hi = 0;
        QORMathf::MinMax(a, b, lo, hi);
        ASSERT_EQ(lo, std::min(a, b));
        ASSERT_EQ(hi, std::max(a, b));
    }
    // NaN is passed on here, whereas std::min with these arguments would return 1.0.
    EXPECT_TRUE(std::isnan(QORMathf::Min(1.0, std::nan(""))));
    EXPECT_EQ(QORMathf::Max(1.0f, 5.0f, 3.0f), 5.0f);
    engine::Vector2 m = QORMathf::Min(engine::Vector2{1, 5}, engine::Vector2{2, 0}, engine::Vector2{3, 3});
    EXPECT_EQ(m.x, 1.0f);
    EXPECT_EQ(m.y, 0.0f);
}

TEST(QORMathfRepeat, OneCorrectionStepPerComponent) {
    // The range is -5 to 5 with period 10. The upper bound itself wraps, so 5 becomes -5, and -5.5
    // + 10 gives 4.5.
    engine::Vector3 v{5.0f, -5.5f, 12.0f};
    QORMathf::RepeatXYZ(v, 5.0f);
    EXPECT_FLOAT_EQ(v.x, -5.0f);
    EXPECT_FLOAT_EQ(v.y, 4.5f);
    EXPECT_FLOAT_EQ(v.z, 2.0f);
    // Only x and z are corrected; y keeps its 11.
    engine::Vector3 w{11.0f, 11.0f, -1.0f};
    QORMathf::RepeatXZ(w, 5.0f);
    EXPECT_FLOAT_EQ(w.x, 1.0f);
    EXPECT_FLOAT_EQ(w.y, 11.0f);
    EXPECT_FLOAT_EQ(w.z, -1.0f);
    engine::Vector3 r{-1.0f, 4.0f, 10.0f};
    QORMathf::Repeat(r, engine::Vector3{4.0f, 4.0f, 4.0f});
    EXPECT_FLOAT_EQ(r.x, 3.0f);
    EXPECT_FLOAT_EQ(r.y, 0.0f);
    EXPECT_FLOAT_EQ(r.z, 6.0f);  // more than one period out stays out
    // Center 0 and size 4 span -2 to 2, so the period is 4: -3 becomes 1 and 2.5 becomes -1.5.
    engine::Bounds box(engine::Vector3{0, 0, 0}, engine::Vector3{4, 4, 4});
    engine::Vector3 b{2.0f, -3.0f, 2.5f};
    QORMathf::RepeatXYZ(b, box);
    EXPECT_FLOAT_EQ(b.x, 2.0f);  // equal to the maximum: unchanged
    EXPECT_FLOAT_EQ(b.y, 1.0f);
    EXPECT_FLOAT_EQ(b.z, -1.5f);
}

TEST(QORMathfMisc, AbsClearsTheSignBit) {
    // The sign bit is read directly because -0.0 == 0.0 is true and a comparison would not see the
    // difference.
    EXPECT_FALSE(std::signbit(QORMathf::Abs(-0.0f)));
    EXPECT_FALSE(std::signbit(QORMathf::Abs(-0.0)));
    EXPECT_EQ(QORMathf::Abs(-3.5f), 3.5f);
    EXPECT_FLOAT_EQ(QORMathf::RescaleRange(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(QORMathf::CosRanged(0.0f, 2.0f, 4.0f), 4.0f);
    // The exponent is the inverse of the second argument: 1 / 0.5 = 2, and 0.25 squared is 0.0625.
    EXPECT_FLOAT_EQ(QORMathf::Gamma(0.25f, 0.5f), 0.0625f);
}
