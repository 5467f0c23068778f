/*
 * Checks interpolation helpers: inverse lerps, range remaps, stepped lerps, integer looping, and
 * periodic waves and pulses. They are static and keep no state, so a result depends only on the
 * arguments, and several tests are tables of inputs with worked answers. The cases centre on empty
 * ranges, reversed ranges, values outside the range and negative phases, where a plain formula
 * would divide by zero or take the wrong sign.
 */
#include "core/lerpers.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORMaths::Lerpers;

TEST(Lerpers, InverseClampHandlesBothOrdersAndEmptyRanges) {
    struct Case {
        float left, right, value, expected;
    };
    // A reversed range works by sign: (2 - 10) / (0 - 10) = 0.8. An empty range acts as a step,
    // with 1 for a value above it and 0 for one on or below it.
    const Case cases[] = {
        {10, 0, 2, 0.8f},  {0, 10, 2, 0.2f},  {5, 5, 5, 0.0f},   {5, 5, 6, 1.0f},   {5, 5, 4, 0.0f},
        {0, 10, -1, 0.0f}, {0, 10, 11, 1.0f}, {10, 0, 11, 0.0f}, {10, 0, -1, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Lerpers::Inverse_Clamp(c.left, c.right, c.value), c.expected)
            << c.left << " " << c.right << " " << c.value;
        // 0.8f and 0.2f widened to double are not 0.8 and 0.2, so those two rows switch to double
        // literals; 0 and 1 are exact in both types.
        EXPECT_DOUBLE_EQ(Lerpers::Inverse_Clamp(double(c.left), double(c.right), double(c.value)),
                         double(c.expected) == 0.8f   ? 0.8
                         : double(c.expected) == 0.2f ? 0.2
                                                      : c.expected);
    }
}

TEST(Lerpers, Remaps) {
    // An empty source range answers the start of the target range instead of dividing by zero.
    EXPECT_FLOAT_EQ(Lerpers::LinearRemap2OtherRange(3, 2, 2, 7, 9), 7.0f);
    // This remap does not clamp, so 15 in 0..10 gives 1.5, while LinearRemap below stops at 1.
    EXPECT_FLOAT_EQ(Lerpers::LinearRemap2OtherRange(15, 0, 10, 0, 1), 1.5f);
    EXPECT_FLOAT_EQ(Lerpers::LinearRemap(15.0f, 0.0f, 10.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Lerpers::LinearRemap(-5.0f, 0.0f, 10.0f, 2.0f, 4.0f), 2.0f);
    EXPECT_DOUBLE_EQ(Lerpers::LinearRemap(3.0, 2.0, 2.0, 7.0, 9.0), 7.0);
    EXPECT_DOUBLE_EQ(Lerpers::LinearRemap_Unclamped(3.0, 2.0, 2.0, 7.0, 9.0), 7.0);
    EXPECT_DOUBLE_EQ(Lerpers::LinearRemap_Unclamped(15.0, 0.0, 10.0, 0.0, 1.0), 1.5);
    // Areas are given as left, bottom, right, top. In x, 0.5 of 0..1 lands halfway in 10..30.
    const Vector2 uv = Lerpers::LinearRemapArea_LB_RT({0.5f, 3.0f}, {0, 2, 1, 2}, {10, 20, 30, 40});
    EXPECT_FLOAT_EQ(uv.x, 20.0f);
    EXPECT_FLOAT_EQ(uv.y, 20.0f);  // empty source extent: the target's start
    // Only the axis with the larger extent counts: x spans 4 against 1, so the result is 1/4 and
    // the y value 100 is ignored.
    EXPECT_FLOAT_EQ(Lerpers::Inverse2D({0, 0}, {4, 1}, {1, 100}), 0.25f);
    EXPECT_FLOAT_EQ(Lerpers::Inverse2D({0, 0}, {1, 4}, {100, 1}), 0.25f);
    EXPECT_FLOAT_EQ(Lerpers::Inverse2D({1, 1}, {1, 1}, {5, 5}), 0.0f);
    const Vector3 z = Lerpers::InverseLerpZFromXY({0, 0, 10}, {4, 0, 20}, {6, 1});
    EXPECT_FLOAT_EQ(z.z, 20.0f);  // t = 1.5 clamped
    // The clamp applies to the lerp that gives z; x keeps the query value 6, beyond the end at 4.
    EXPECT_FLOAT_EQ(z.x, 6.0f);
    EXPECT_FLOAT_EQ(Lerpers::SnapRange(0.5f, {0.25f, 0.75f}), 0.5f);
    EXPECT_FLOAT_EQ(Lerpers::SnapRange(2.0f, {0.25f, 0.75f}), 1.0f);
}

TEST(Lerpers, PercClampedAndSteps) {
    // 50 percent is p = 0.5, so the lerp result 3 lies within 1..6 and passes unchanged. With 200
    // percent below, the window is 4..12 and lifts the result 2 to 4.
    EXPECT_FLOAT_EQ(Lerpers::Lerp_PercClamped(2, 4, 0.5f, 50), 3.0f);
    EXPECT_FLOAT_EQ(Lerpers::Lerp_PercClamped(-2, -4, 2.0f, 50), -4.0f);
    // A tiny allowance clamps the lerp into [p * lo, (1 + p) * hi].
    EXPECT_FLOAT_EQ(Lerpers::Lerp_PercClamped(2, 4, 0.0f, 200), 4.0f);
    // Three steps over the full range lie at 0, 5 and 10. Padding by half a step puts them at 2.5,
    // 5 and 7.5.
    EXPECT_FLOAT_EQ(Lerpers::LerpAsSteps(0, 10, 3, 1, Lerpers::RangeType::FullRange), 5.0f);
    EXPECT_FLOAT_EQ(Lerpers::LerpAsSteps(0, 10, 3, 0, Lerpers::RangeType::PaddedByHalfStep), 2.5f);
    EXPECT_FLOAT_EQ(Lerpers::LerpAsSteps(0, 10, 3, 2, Lerpers::RangeType::PaddedByHalfStep), 7.5f);
    // A single step has no spacing to divide by and takes the middle.
    EXPECT_FLOAT_EQ(Lerpers::LerpAsSteps(0, 10, 1, 0, Lerpers::RangeType::FullRange), 5.0f);
}

TEST(Lerpers, LoopWrapsIntoTheInclusiveRange) {
    struct Case {
        int val, low, high, expected;
    };
    // Both ends belong to the range, so 5..7 has a period of 3 and 12 becomes 5 + 7 mod 3 = 6. In
    // the last row the period is 2^31, which does not fit a 32-bit int.
    const Case cases[] = {{-1, 0, 2, 2}, {3, 0, 2, 0}, {0, 0, 2, 0},  {5, 3, 3, 3},
                          {-3, 0, 2, 0}, {7, 5, 7, 7}, {12, 5, 7, 6}, {INT32_MIN, 0, INT32_MAX, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Lerpers::Loop(c.val, c.low, c.high), c.expected) << c.val << " " << c.low << " " << c.high;
        EXPECT_EQ(Lerpers::Loop(c.val, QORCore::Int2{c.low, c.high}), c.expected);
    }
}

TEST(Lerpers, WavesUseTheFlooredPhase) {
    EXPECT_FLOAT_EQ(Lerpers::PingPong(0.75f, 1.0f), 0.5f);
    // -0.25 is floored to the phase 0.75, so it equals the case above. A truncating remainder
    // would keep the sign.
    EXPECT_FLOAT_EQ(Lerpers::PingPong(-0.25f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(Lerpers::PingPong(0.5f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Lerpers::PingPongRange(0.5f, {2, 4}), 3.0f);
    EXPECT_FLOAT_EQ(Lerpers::PingPongRange(1.0f, {2, 4}), 4.0f);
    EXPECT_FLOAT_EQ(Lerpers::PingPongRange(1.0f, {2, 2}), 2.0f);
    // This wave peaks at 0.5, where PingPongRange is only halfway and reaches its top at 1.0.
    EXPECT_FLOAT_EQ(Lerpers::PingPongRangeSmoothStep(0.5f, {2, 4}), 4.0f);
    EXPECT_FLOAT_EQ(Lerpers::PingPongRangeSmoothStep(-0.75f, {2, 4}), 3.0f);
    // The radian form starts at the high end and reaches the low end at pi, like a cosine.
    EXPECT_FLOAT_EQ(Lerpers::PingPongRange4TimeRadians(0, 1, {2, 4}), 4.0f);
    EXPECT_NEAR(Lerpers::PingPongRange4TimeRadians(3.14159265f, 1, {2, 4}), 2.0f, 1e-6f);
    // A negative distance is held at phase 0, and the result still passes through the snap range.
    EXPECT_FLOAT_EQ(
        Lerpers::GuillotinePingPong(-3.0f, 4.0f, {0.25f, 0.75f}, Lerpers::GuillotineMode::StopWhenNegative),
        Lerpers::SnapRange(0.0f, {0.25f, 0.75f}));
    // Continuous keeps the floored phase of a negative distance: -3 mod 4 = 1 -> 0.5.
    EXPECT_FLOAT_EQ(Lerpers::GuillotinePingPong(-3.0f, 4.0f, {0, 1}, Lerpers::GuillotineMode::Continuous),
                    0.5f);
    // -1 over a length of 4 wraps to 3, giving 3/4.
    EXPECT_FLOAT_EQ(Lerpers::SimpleRangeToLerp(-1.0f, 4.0f), 0.75f);
    EXPECT_FLOAT_EQ(Lerpers::SmoothStep01(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Lerpers::SmoothStep01(2.0f), 1.0f);
}

TEST(Lerpers, PulseIsZeroOnTheEndsAndOneInTheMiddle) {
    const Vector2 range{0.2f, 0.6f};
    EXPECT_FLOAT_EQ(Lerpers::PulseAtRangeFrequency(2.0f, 10.0f, range), 0.0f);
    EXPECT_FLOAT_EQ(Lerpers::PulseAtRangeFrequency(6.0f, 10.0f, range), 0.0f);
    EXPECT_FLOAT_EQ(Lerpers::PulseAtRangeFrequency(4.0f, 10.0f, range), 1.0f);
    EXPECT_FLOAT_EQ(Lerpers::PulseAtRangeFrequency(14.0f, 10.0f, range), 1.0f);
    // 3 / 10 = 0.3 is halfway from the start 0.2 to the middle 0.4, so the ramp is linear. A meter
    // of 14 above wraps to the same phase as 4.
    EXPECT_FLOAT_EQ(Lerpers::PulseAtRangeFrequency(3.0f, 10.0f, range), 0.5f);
}

TEST(Lerpers, FlipFlopRampsBetweenBands) {
    struct Case {
        float meter, expected;
    };
    // The last argument is the half width of each ramp: the rise runs from 0.1 to 0.3, so 2.0
    // (phase 0.2) is at 0.5. The meter 12 wraps to the same phase.
    const Case cases[] = {{0.5f, 0.0f}, {2.0f, 0.5f}, {4.0f, 1.0f},
                          {6.0f, 0.5f}, {8.0f, 0.0f}, {12.0f, 0.5f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Lerpers::FlipFlopLooperFrequency(c.meter, 10.0f, 0.2f, 0.6f, 0.1f), c.expected, 1e-5f)
            << c.meter;
    }
    // Overlapping bands meet at 0.45: a full rise to 1 there, then the fall.
    EXPECT_NEAR(Lerpers::FlipFlopLooperFrequency(4.4f, 10.0f, 0.4f, 0.5f, 0.1f), 0.14f / 0.15f, 1e-5f);
    // The rise starts at 0.3 and the fall ends at 0.6, so each has 0.15 left on its side of 0.45.
    EXPECT_NEAR(Lerpers::FlipFlopLooperFrequency(4.5f, 10.0f, 0.4f, 0.5f, 0.1f), 1.0f, 1e-5f);
    EXPECT_NEAR(Lerpers::FlipFlopLooperFrequency(5.0f, 10.0f, 0.4f, 0.5f, 0.1f), 1.0f - 0.05f / 0.15f, 1e-5f);
    // The two extreme widths, both at phase 0.4, midway between the switch points: width 0 answers
    // 0 and width 1 answers 1.
    EXPECT_EQ(Lerpers::FlipFlopLooperFrequency(4.0f, 10.0f, 0.2f, 0.6f, 0.0f), 0.0f);
    EXPECT_EQ(Lerpers::FlipFlopLooperFrequency(4.0f, 10.0f, 0.2f, 0.6f, 1.0f), 1.0f);
}
