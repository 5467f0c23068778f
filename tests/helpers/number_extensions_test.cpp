/*
 * Pins the exact results of the float, double, integer and decimal helpers, above all at the edges
 * where a rewrite would shift them. The helpers are called as free functions with no shared state,
 * so the cases are independent and can run in any order. Many expected values record a particular
 * rounding or a fallback for a zero divisor, and differ from what the usual mathematical function
 * would return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "helpers/text/decimal.h"
#include "helpers/text/extensions_number.h"

namespace EF = QORHelpers::ExtensionsFloat;
namespace ED = QORHelpers::ExtensionsDouble;
namespace EN = QORHelpers::ExtensionsIntFloatDouble;
namespace EM = QORHelpers::ExtensionsMath;
using QORHelpers::Decimal;

namespace {

TEST(NumberExtensions, TolerancesAsStoredFloats) {
    EXPECT_TRUE(EF::EqualTo3(1.0f, 1.0009f));
    EXPECT_FALSE(EF::EqualTo3(1.0f, 1.002f));
    EXPECT_TRUE(EF::NotEqualTo3(1.0f, 1.002f));
    EXPECT_TRUE(EF::IsZero(1e-8f));
    EXPECT_FALSE(EF::IsZero(1e-6f));
    // Widening to double exposes the stored single-precision value: 0.001 is held slightly too
    // large and 0.0001 slightly too small. A constant kept in double precision would fail here.
    EXPECT_EQ(static_cast<double>(EF::_3), 0.0010000000474974513);
    EXPECT_EQ(static_cast<double>(EF::_4), 9.999999747378752e-05);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Both tests are false for NaN, so NotEqualTo4 cannot be replaced by the negation of EqualTo4.
    EXPECT_FALSE(EF::EqualTo4(nan, 0.0f));
    EXPECT_FALSE(EF::NotEqualTo4(nan, 0.0f));
    EXPECT_TRUE(ED::EqualTo4(1.0, 1.00005));
    EXPECT_TRUE(ED::IsZero3(-0.0009));
}

TEST(NumberExtensions, RepeatingStepsSelectsTheActiveRuns) {
    for (int i = 0; i < 36; ++i) {
        int out = -1;
        const bool active = EN::RepeatingSteps(i, 3, EN::GroupNames::Every4th, out, 3, -1);
        // Groups of 3 steps with one active in 4 repeat every 12 steps, so the active runs begin
        // at 6, 18 and 30.
        const bool expected = (i >= 6 && i <= 8) || (i >= 18 && i <= 20) || (i >= 30 && i <= 32);
        EXPECT_EQ(active, expected) << i;
        if (expected) {
            EXPECT_EQ(out, (i - 6) % 3) << i;
        }
    }
    int out = -1;
    EXPECT_FALSE(EN::RepeatingSteps(9, 3, EN::GroupNames::Every4th, out, 3, -1));
    // The position within the group is written even when the step is inactive: 9 % 3 is 0.
    EXPECT_EQ(out, 0);
    // A run length of 1 keeps just the first step of the active group, so 18 passes and 19 does
    // not.
    EXPECT_TRUE(EN::RepeatingSteps(18, 3, EN::GroupNames::Every4th, out, 1, -1));
    EXPECT_FALSE(EN::RepeatingSteps(19, 3, EN::GroupNames::Every4th, out, 1, -1));
    // Step 5 is the third of its group and still active, so a run length of 0 does not mean an
    // empty run.
    EXPECT_TRUE(EN::RepeatingSteps(5, 3, EN::GroupNames::EveryGroup, out, 0, 0));
    // A negative step and a group size of zero both answer false, without a division by zero.
    EXPECT_FALSE(EN::RepeatingSteps(-1, 3, EN::GroupNames::Every2nd, out, 3, 0));
    EXPECT_FALSE(EN::RepeatingSteps(4, 0, EN::GroupNames::Every2nd, out, 3, 0));
}

TEST(NumberExtensions, EveryNthAndParity) {
    EXPECT_TRUE(EN::IsEveryNth_Last(-1, 3));
    EXPECT_TRUE(EN::IsEvery3rd_First(-3));
    // With a zero interval the two forms differ: First answers true and Last answers false.
    EXPECT_TRUE(EN::IsEveryNth_First(5, 0));
    EXPECT_FALSE(EN::IsEveryNth_Last(5, 0));
    EXPECT_TRUE(EN::IsEvery4th_Last(7));
    EXPECT_FALSE(EN::IsOddAndNonZero(0));
    EXPECT_TRUE(EN::IsEvenAndNonZero(-2));
    EXPECT_EQ(EN::ToggleBoolean(0), 1);
    EXPECT_EQ(EN::ToggleBoolean(1), 0);
    // The positive counterpart of the smallest int does not fit in an int, so a caller may still
    // get a negative number.
    EXPECT_EQ(EN::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
    // -1 wraps to 4, the last of the positions 0 to 4, and 4 / 4 gives 1.
    EXPECT_FLOAT_EQ(EN::ModLerp(-1, 5), 1.0f);
}

TEST(NumberExtensions, QuantisingTruncates) {
    // An exact multiple also moves up a whole step, unlike an ordinary ceiling, which would leave
    // 4 alone.
    EXPECT_EQ(EN::QuantizeCeil(4.0f, 2.0f), 6.0f);
    EXPECT_EQ(EN::QuantizeCeil(4.1f, 2.0f), 6.0f);
    EXPECT_EQ(EN::QuantizeFloor(5.9f, 2.0f), 4.0f);
    EXPECT_EQ(EN::QuantizeFloor(-5.9f, 2.0f), -4.0f);  // towards zero
    // 5 / 2 is 2.5, and the half goes up to 3 steps, giving 6.
    EXPECT_EQ(EN::RoundToClosestStepping(5.0f, 2.0f), 6.0f);
    EXPECT_EQ(EN::QuantizeRounded(4.9f, 2.0f), 4.0f);
    EXPECT_EQ(EN::MirrorAround(3.0f, 5.0f), 7.0f);
}

TEST(NumberExtensions, ClampsGammaAndRemaps) {
    // Values within about 0.0001 of either end snap onto it, besides the plain clamping of -3
    // below.
    EXPECT_EQ(EN::ClampUV01(0.00005f), 0.0f);
    EXPECT_EQ(EN::ClampUV01(0.99995f), 1.0f);
    EXPECT_EQ(EN::ClampUV01(0.5f), 0.5f);
    EXPECT_EQ(EN::ClampUV01(-3.0f), 0.0f);
    // The power 1 / 0.5 = 2 applies to the magnitude, 0.25 squared, and the sign is put back
    // afterwards.
    EXPECT_FLOAT_EQ(EN::Gamma(-0.25f, 0.5f), -0.0625f);
    EXPECT_EQ(EN::GammaRanged(7.0f, 2.0f, 2.0f, 0.3f), 2.0f);
    // 3 lies halfway between 2 and 4; 0.5 squared is 0.25, which maps back to 2 + 0.25 * 2. The
    // empty range above returns its bound instead of dividing by zero.
    EXPECT_FLOAT_EQ(EN::GammaRanged(3.0f, 2.0f, 4.0f, 0.5f), 2.5f);
    // Centred means (0 + 0.5) / 4 here and (3 + 0.5) / 4 below, so neither end reaches 0 or 1.
    EXPECT_FLOAT_EQ(EN::InvLerp_LoopIterator_Centered_Safe(0, 4, 9.0f), 0.125f);
    EXPECT_FLOAT_EQ(EN::InvLerp_LoopIterator_Centered_Safe(3, 4, 9.0f), 0.875f);
    EXPECT_EQ(EN::InvLerp_LoopIterator_Centered_Safe(0, 1, 9.0f), 9.0f);
    EXPECT_EQ(EN::InvLerp_LoopIterator_Safe(3, 4, 9.0f), 1.0f);
    EXPECT_EQ(EN::Clamp(5.0f, 3.0f, 1.0f), 1.0f);  // min above max: values not below min give max
    EXPECT_EQ(EN::Clamp(0.0f, 3.0f, 1.0f), 3.0f);
    EXPECT_EQ(EM::Clamp(0, 3, 1), 3);
    EXPECT_EQ(EM::Clamp11(-5.0), -1.0);
    EXPECT_FLOAT_EQ(EN::InvLerp_Clamp(5.0f, 0.0f, 10.0f), 0.5f);
    EXPECT_FLOAT_EQ(EN::InvLerp(15.0f, 0.0f, 10.0f), 1.5f);
    EXPECT_EQ(EN::Range11To01(-1.0f), 0.0f);
    EXPECT_EQ(EN::Range01To11(1.0f), 1.0f);
    EXPECT_EQ(EN::SqrtFloor(15.99f), 4);  // quarter snapping of the fast conversion
    EXPECT_EQ(EN::Sqrt(17), 4);
    // The float form can return the next integer up, while the double form below cuts 7.9 to 7.
    EXPECT_EQ(EN::FloorToInt(2.9f), 3);
    EXPECT_EQ(EN::FloorToInt(7.9), 7);
    EXPECT_FALSE(EN::IsValid(std::numeric_limits<float>::infinity()));
    EXPECT_EQ(EN::ToSTR(-42), "-42");
    EXPECT_TRUE(EN::IsBetween01(1.0f));
    // IsBetween leaves out the bounds and InRange includes them.
    EXPECT_FALSE(EN::IsBetween(1.0f, engine::Vector2{1.0f, 2.0f}));
    EXPECT_TRUE(EN::InRange(1.0f, engine::Vector2{1.0f, 2.0f}));
}

TEST(NumberExtensions, DecimalHelpersPairUp) {
    const Decimal price = EN::AddFraction(Decimal::FromInt(5), 25);
    EXPECT_EQ(price.ToString(), "5.25");
    int fraction = -1;
    EXPECT_EQ(EN::ToInteger2(price, fraction), 5);
    EXPECT_EQ(fraction, 25);
    // The sign goes with both parts: -3.50 splits into -3 and -50, mirroring how it was put
    // together.
    EXPECT_EQ(EN::ToInteger2(EN::AddFraction(Decimal::FromInt(-3), -50), fraction), -3);
    EXPECT_EQ(fraction, -50);
    // The fraction counts hundredths whatever the scale of the number: 1.005 + 0.01.
    EXPECT_EQ(EN::AddFraction(Decimal::FromScaled(1005, 3), 1).ToString(), "1.015");
    // 3000000000 is above the int maximum of 2147483647 and must throw, not wrap.
    EXPECT_THROW(EN::ToInteger2(Decimal::FromInt(3000000000LL), fraction), std::overflow_error);
    EXPECT_THROW(Decimal::FromInt(std::numeric_limits<std::int64_t>::max()) + Decimal::FromInt(1),
                 std::overflow_error);
}

}  // namespace
