/*
 * Checks two families of easing functions and the blank answers of the big-number types. The first
 * family takes time, start, change and duration, the second works on progress from 0 to 1 with an
 * optional strength. Both are tested mainly at their ends and middle, where the curves have known
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "maths/bigmath/big_math.h"
#include "maths/easing/easing.h"
#include "maths/easing/penner_easing.h"

using namespace QORMaths::QOREasing;
using QORMaths::Easing;

TEST(PennerEasing, EndsAndKnownValues) {
    // A quarter of the change has passed at half time: 10 + 20 * 0.25 = 15. The ease-out form has
    // covered three quarters and gives 25.
    EXPECT_FLOAT_EQ(EaseQuadratic::EaseIn(0.5f, 10, 20, 1), 15.0f);
    EXPECT_FLOAT_EQ(EaseQuadratic::EaseOut(0.5f, 10, 20, 1), 25.0f);
    EXPECT_FLOAT_EQ(EaseBounce::EaseOut(2, 3, 4, 2), 7.0f);
    EXPECT_FLOAT_EQ(EaseBounce::EaseIn(0, 3, 4, 2), 3.0f);
    // Compared for equality because the bare power 2^-10 at the start would add about 0.004 to the
    // 3. The ends therefore have to be handled apart from the formula.
    EXPECT_EQ(EaseExp::EaseIn(0, 3, 4, 2), 3.0f);
    EXPECT_EQ(EaseExp::EaseOut(2, 3, 4, 2), 7.0f);
    // Punch swings around zero and comes back to it, so neither the start of 3 nor the change of 4
    // shows at the ends.
    EXPECT_EQ(EaseElastic::Punch(0, 3, 4, 2), 0.0f);
    EXPECT_EQ(EaseElastic::Punch(2, 3, 4, 2), 0.0f);
    using Fn = float (*)(float, float, float, float);
    // A function added here must start at 3 and end at 3 + 4 = 7 when run over a duration of 2.
    const Fn fns[] = {
        EaseLinear::EaseNone,     EaseSinusoidal::EaseIn,  EaseSinusoidal::EaseOut, EaseSinusoidal::EaseInOut,
        EaseQuadratic::EaseInOut, EaseCubic::EaseIn,       EaseCubic::EaseOut,      EaseCubic::EaseInOut,
        EaseQuartic::EaseIn,      EaseQuartic::EaseOut,    EaseQuartic::EaseInOut,  EaseQuintic::EaseIn,
        EaseQuintic::EaseOut,     EaseQuintic::EaseInOut,  EaseExp::EaseInOut,      EaseCircular::EaseIn,
        EaseCircular::EaseOut,    EaseCircular::EaseInOut, EaseElastic::EaseIn,     EaseElastic::EaseOut,
        EaseElastic::EaseInOut,   EaseBack::EaseIn,        EaseBack::EaseOut,       EaseBack::EaseInOut,
        EaseBounce::EaseInOut};
    for (Fn f : fns) {
        EXPECT_NEAR(f(0, 3, 4, 2), 3.0f, 1e-3f);
        EXPECT_NEAR(f(2, 3, 4, 2), 7.0f, 1e-3f);
    }
    // In-out forms pass the middle.
    EXPECT_NEAR(EaseCubic::EaseInOut(1, 3, 4, 2), 5.0f, 1e-5f);
    // This is t * t * ((s + 1) * t - s) with s = 1.70158, about -0.088 at half time.
    EXPECT_NEAR(EaseBack::EaseIn(0.5f, 0, 1, 1), 0.25f * (2.70158f * 0.5f - 1.70158f), 1e-6f);
    EXPECT_LT(EaseBack::EaseIn(0.2f, 0, 1, 1), 0.0f);  // backs up first
}

TEST(PennerEasing, PooledEaser) {
    Easer* e = Easer::NewEaser(Ease::InBounce);
    e->easeMode = Ease::OutBounce;
    // From here on e belongs to the pool and must not be used, since a later NewEaser may hand out
    // the same object.
    e->Recycle();
    Easer* again = Easer::NewEaser(Ease::Linear);
    EXPECT_NE(again, nullptr);
    again->Recycle();
    EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 34);
}

TEST(Easing, NormalisedSteps) {
    for (auto type : {Easing::EasingType::Step, Easing::EasingType::Linear, Easing::EasingType::Sine,
                      Easing::EasingType::Quadratic, Easing::EasingType::Quintic}) {
        // Strength 0 switches the easing off, so even Step returns its input unchanged.
        EXPECT_FLOAT_EQ(Easing::Ease(0.3f, 0, type), 0.3f);
    }
    EXPECT_FLOAT_EQ(Easing::Ease(0.5f, 1, Easing::EasingType::Quadratic), 0.25f);
    // A negative strength blends towards ease-out: halfway between the linear 0.5 and the eased
    // 0.75 lies 0.625.
    EXPECT_FLOAT_EQ(Easing::Ease(0.5f, -0.5f, Easing::EasingType::Quadratic), 0.625f);
    // The step switches at 0.5, and that value itself already belongs to the upper side.
    EXPECT_EQ(Easing::EaseIn(0.49f, Easing::EasingType::Step), 0.0f);
    EXPECT_EQ(Easing::EaseIn(0.5f, Easing::EasingType::Step), 1.0f);
    EXPECT_FLOAT_EQ(Easing::Power::EaseOut(0, 2), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Power::EaseOut(1, 2), 1.0f);
    EXPECT_FLOAT_EQ(Easing::Power::EaseOut(0.5f, 3), 0.875f);
    // The second half mirrors the first: 1 - 0.5^2 / 2 = 0.875, and with the odd power 1 - 0.5^3 /
    // 2 = 0.9375.
    EXPECT_NEAR(Easing::Power::EaseInOut(0.75f, 2), 0.875f, 1e-6f);
    EXPECT_NEAR(Easing::Power::EaseInOut(0.75f, 3), 0.9375f, 1e-6f);
    EXPECT_NEAR(Easing::Sine::EaseIn(1), 1.0f, 1e-6f);
    EXPECT_NEAR(Easing::Sine::EaseInOut(0.5f), 0.5f, 1e-6f);
    // The first type shapes the lower half and the second the upper one. At 0.25 the quadratic
    // gives 0.5 * 0.5 / 2 = 0.125, while 0.75 stays on the straight line.
    EXPECT_NEAR(Easing::EaseInOut(0.25f, Easing::EasingType::Quadratic, Easing::EasingType::Linear), 0.125f,
                1e-6f);
    EXPECT_NEAR(Easing::EaseInOut(0.75f, Easing::EasingType::Quadratic, Easing::EasingType::Linear), 0.75f,
                1e-6f);
    EXPECT_FLOAT_EQ(Easing::Lerp(2, 4, 0.25f), 2.5f);
}

TEST(BigMath, PlaceholdersAnswerEmpty) {
    using namespace QORMaths::BigMath;
    const BigValues::PrefixDef def = BigValues::GetPrefixDef(5);
    EXPECT_TRUE(def.realName.empty());
    EXPECT_EQ(def.realDecimals, 0);
    EXPECT_TRUE(BigValues::GetPrefixDef(-40).realShortName.empty());
    // These two numbers pin the enum order, as a member inserted earlier without a number of its
    // own would shift those after it.
    EXPECT_EQ(static_cast<int>(BigValues::ValuePrefix::Mechya_XX_xx), 102);
    EXPECT_EQ(static_cast<int>(BigValues::ValuePrefix::Trigintillion), 31);
    // The starting text lets the check below see that the call overwrites its output argument.
    std::string prefix = "x";
    EXPECT_EQ(BigIntegerCache::ToNiceString(BigInteger(12.0), prefix), "");
    EXPECT_EQ(prefix, "");
    EXPECT_FALSE(BigInteger::One + BigInteger::One);
    EXPECT_FALSE(BigInteger::One == BigInteger::One);
    EXPECT_EQ(BigInteger(3.0).DoubleValue(), 0.0);
    EXPECT_EQ(BigMathHelpers::TransformEasy(BigInteger(), BigValues::ValuePrefix::Billion_B), 0.0);
}
