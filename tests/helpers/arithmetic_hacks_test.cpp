/*
 * Pins the exact results of the ArithmeticHacks conversions, bit tricks, logarithms and
 * exponential approximations, including inputs where they differ from ordinary arithmetic. The
 * calls are static and mostly independent, so each test feeds literal values or a sweep and
 * compares with a known number or a standard library result. Where several variants compute the
 * same thing, they are held to one expected value. The odd results for zero, negative or
 * out-of-range input are part of what is fixed here, so changing one means checking its callers.
 */
#include "core/arithmetic_hacks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using QORHelpers::QORHacks::ArithmeticHacks;

namespace {

TEST(ArithmeticHacks, Float2IntCastSnapsInsideItsRangeAndFloorsOutside) {
    struct Case {
        float v;
        int expected;
    };
    // Values just below an integer are lifted to it: 2.875 gives 3 while 2.874 gives 2. Below zero
    // the margin is narrower, so -0.0625 gives 0 but -0.07 already gives -1. -4096.5 tells a floor
    // (-4097) from a truncation (-4096).
    const Case cases[] = {
        {2.9f, 3},         {2.875f, 3},       {2.874f, 2},         {-0.0625f, 0},
        {-0.07f, -1},      {-1.9375f, -2},    {8191.0f, 8191},     {8191.5f, 8191},
        {-4096.0f, -4096}, {-4096.5f, -4097}, {100000.7f, 100000}, {0.0f, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ArithmeticHacks::Float2IntCast_Safe(c.v), c.expected) << c.v;
    // NaN does not throw; it comes back as the smallest int.
    EXPECT_EQ(ArithmeticHacks::Float2IntCast_Safe(std::nanf("")), std::numeric_limits<int>::min());
}

TEST(ArithmeticHacks, UnsignedConversionsReadTheirBitFields) {
    EXPECT_EQ(ArithmeticHacks::FloatFloor2Int_0_16383(16383.0f), 16383);
    EXPECT_EQ(ArithmeticHacks::FloatFloor2Int_0_16383(127.5f), 127);
    EXPECT_EQ(ArithmeticHacks::FloatFloor2Int_0_16383(16384.0f), 0);  // wraps modulo 16384
    // A negative input comes back raised by 8192: -1 + 8192 = 8191 and -4096 + 8192 = 4096. The
    // result is thus not the signed integer itself.
    EXPECT_EQ(ArithmeticHacks::FloatFloor2Int_N4096_0(-1.0f), 8191);
    EXPECT_EQ(ArithmeticHacks::FloatFloor2Int_N4096_0(-4096.0f), 4096);
    // The step of 0.37 lands on changing fractions across the range, so the two variants are
    // compared on more than whole numbers.
    for (float v = -4096.0f; v < 8191.0f; v += 0.37f) {
        ASSERT_EQ(ArithmeticHacks::FloatFloor2Int_4096_8191_c(v),
                  ArithmeticHacks::FloatFloor2Int_4096_8191(v))
            << v;
    }
}

TEST(ArithmeticHacks, SmallModuliParityAndSigns) {
    const int mod3[] = {0, 1, 2, 0};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(ArithmeticHacks::Mod3In5(x), mod3[x]);
        EXPECT_EQ(ArithmeticHacks::Mod3In5_HACK(x), mod3[x]);
        EXPECT_EQ(ArithmeticHacks::Mod3In5_HACK2(x), mod3[x]);
    }
    // The _11 forms answer with 1 or -1, the _10 form with 1 or 0. Sign counts zero as positive,
    // while SignOrZero keeps it apart.
    EXPECT_EQ(ArithmeticHacks::IsEven_11(3), -1);
    EXPECT_EQ(ArithmeticHacks::IsEven_11(4), 1);
    EXPECT_EQ(ArithmeticHacks::IsOdd_11(3), 1);
    EXPECT_EQ(ArithmeticHacks::IsEven_10(-3), 0);
    EXPECT_EQ(ArithmeticHacks::SignOrZero(0), 0);
    EXPECT_EQ(ArithmeticHacks::Sign(0), 1);
    EXPECT_EQ(ArithmeticHacks::Sign(-7), -1);
    EXPECT_EQ(ArithmeticHacks::ModFast4(-1), 3);
    // Mod3InPositive needs a non-negative input; -1 yields 65535, which is no remainder at all.
    EXPECT_EQ(ArithmeticHacks::Mod3InPositive(-1), 65535);
    // The second argument is a bit count, not the divisor. With 3 bits this form divides by 2^3 -
    // 1 = 7 (100 % 7 = 2), and ModDivisionBy_1s divides by 2^3 = 8 (100 % 8 = 4).
    EXPECT_EQ(ArithmeticHacks::ModDivisionBy_1sMinus1(100, 3), 2u);
    EXPECT_EQ(ArithmeticHacks::ModDivisionBy_1sMinus1(7, 3), 0u);
    EXPECT_EQ(ArithmeticHacks::ModDivisionBy_1s(100, 3), 4u);
    EXPECT_THROW(ArithmeticHacks::ModDivisionBy_1sMinus1(100, 32), std::out_of_range);
    // The middle argument chooses between setting (1) and clearing (0) the bits of the mask in the
    // last argument; bits outside the mask stay as they were.
    EXPECT_EQ(ArithmeticHacks::SetOrClearBits(0b1010, 1, 0b0101), 0b1111);
    EXPECT_EQ(ArithmeticHacks::SetOrClearBits(0b1111, 0, 0b0101), 0b1010);
}

TEST(ArithmeticHacks, MagnitudesAndMinMax) {
    const int most_negative = std::numeric_limits<int>::min();
    // The smallest int has no positive counterpart in 32 bits, so its magnitude is still negative
    // and callers cannot rely on a result of at least 0.
    EXPECT_EQ(ArithmeticHacks::Abs(most_negative), most_negative);
    EXPECT_EQ(ArithmeticHacks::Abs(-5), 5);
    EXPECT_EQ(std::signbit(ArithmeticHacks::Abs(-0.0f)), false);
    EXPECT_EQ(ArithmeticHacks::Abs(-2.5), 2.5);
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) {
            int mn = 0, mx = 0;
            ArithmeticHacks::MinMax(x, y, mn, mx);
            EXPECT_EQ(mn, std::min(x, y));
            EXPECT_EQ(mx, std::max(x, y));
            EXPECT_EQ(ArithmeticHacks::_Min(x, y), std::min(x, y));
            EXPECT_EQ(ArithmeticHacks::_Max(x, y), std::max(x, y));
        }
    }
    // Three swaps in a row, an odd number, so the pair must end exchanged: (3, -9), (-9, 3), (3,
    // -9), (-9, 3).
    int a = 3, b = -9;
    ArithmeticHacks::SwapInts_XOR(a, b);
    ArithmeticHacks::SwapInts_unXOR(a, b);
    ArithmeticHacks::SwapInts_XOR2(a, b);
    EXPECT_EQ(a, -9);
    EXPECT_EQ(b, 3);
}

TEST(ArithmeticHacks, IntegerLogarithmsMatchFloorLog2) {
    for (int v = 1; v <= (1 << 20); ++v) {
        const int expected = static_cast<int>(std::floor(std::log2(static_cast<double>(v))));
        ASSERT_EQ(ArithmeticHacks::Log2(v), expected) << v;
        ASSERT_EQ(ArithmeticHacks::LogDeBruijn(v), expected) << v;
        ASSERT_EQ(ArithmeticHacks::LogLookup(v), expected) << v;
        ASSERT_EQ(ArithmeticHacks::LogDoubleLookup(v), expected) << v;
        ASSERT_EQ(ArithmeticHacks::FloorLog2(static_cast<std::uint32_t>(v)),
                  static_cast<std::uint32_t>(expected));
    }
    // Large values exercise the upper branches.
    EXPECT_EQ(ArithmeticHacks::LogLookup(0x7FFFFFFF), 30);
    EXPECT_EQ(ArithmeticHacks::LogDoubleLookup(0x01000000), 24);
    // Zero has no logarithm, and the variants disagree on it: the three signed ones return 0,
    // FloorLog2 returns all ones. They are not interchangeable for zero input.
    EXPECT_EQ(ArithmeticHacks::Log2(0), 0);
    EXPECT_EQ(ArithmeticHacks::LogDeBruijn(0), 0);
    EXPECT_EQ(ArithmeticHacks::LogLookup(0), 0);
    EXPECT_EQ(ArithmeticHacks::FloorLog2(0), 0xFFFFFFFFu);
    EXPECT_EQ(ArithmeticHacks::CeilingLog2(5), 3u);
    EXPECT_EQ(ArithmeticHacks::CeilingLog2(8), 3u);
    EXPECT_EQ(ArithmeticHacks::CeilingLog2(0x80000001u), 32u);
    EXPECT_EQ(ArithmeticHacks::NumBitsSet(0xFFFFFFFFu), 32u);
    EXPECT_THROW(ArithmeticHacks::LogLookup(-1), std::out_of_range);
}

TEST(ArithmeticHacks, FloatPatternsAndPrecision) {
    // The comparison looks at bit patterns, not values: 0.0 and -0.0 differ in the sign bit, while
    // a NaN equals its own copy.
    EXPECT_FALSE(ArithmeticHacks::FloatCompareFast(0.0f, -0.0f));
    const float nan = std::nanf("");
    EXPECT_TRUE(ArithmeticHacks::FloatCompareFast(nan, nan));
    // 53 bits is the full precision of a double, so 0.1 is unchanged. Five bits cannot hold the
    // added 1/1024, and 54 is refused.
    EXPECT_EQ(ArithmeticHacks::AdjustPrecisionSafely(0.1, 53), 0.1);
    EXPECT_EQ(ArithmeticHacks::AdjustPrecisionSafely(1.0 + 1.0 / 1024.0, 5), 1.0);
    EXPECT_THROW(ArithmeticHacks::AdjustPrecisionSafely(1.0, 54), std::out_of_range);
    EXPECT_EQ(ArithmeticHacks::DoubleFloor2Int_2147483648_2147483647(2.7), 2);
    EXPECT_EQ(ArithmeticHacks::DoubleFloor2Int_2147483648_2147483647(-2.2), -3);
    EXPECT_EQ(ArithmeticHacks::FloatTruncate(1.0f + 1.0f / 64.0f), 1.0f);  // below the 5 kept mantissa bits

    ArithmeticHacks::HackFloatDouble overlay;
    overlay.set_f(1.0f);
    // The bits of 1.0f in IEEE 754 single precision: biased exponent 127 and an empty mantissa, so
    // 127 * 2^23 = 1065353216.
    EXPECT_EQ(overlay.i(), 1065353216);
}

TEST(ArithmeticHacks, ExponentialApproximations) {
    // exp4 is held to its own approximate values, not to the true ones: it misses e by about
    // 0.0002 at 1, where exp7 stays within 0.00001.
    EXPECT_NEAR(ArithmeticHacks::exp4(0.0), 0.99999994, 1e-7);
    EXPECT_NEAR(ArithmeticHacks::exp4(1.0), 2.7180554, 1e-6);
    EXPECT_NEAR(ArithmeticHacks::exp7(1.0), std::exp(1.0), 1e-5);
    const auto& adj = ArithmeticHacks::ExpAdjustment();
    EXPECT_EQ(adj[113], 0.980720722);
    EXPECT_EQ(adj[255], 1.040618648);
    for (double x = -5.0; x <= 5.0; x += 0.01) {
        // The ratio is checked because exp runs from about 0.007 to 148 over this range; one
        // absolute tolerance could not suit both ends.
        ASSERT_NEAR(ArithmeticHacks::FastExp(x) / std::exp(x), 1.0, 0.01) << x;  // the correction works
    }
}

}  // namespace
