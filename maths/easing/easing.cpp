/*
 * Maps a step in 0..1 to an eased step through stateless functions. The calls that take an
 * EasingType pick a curve by switch and hand the work to the sine or power formulas, and Ease
 * blends that result with the plain step. Input is not clamped, so keeping the step in range is up
 * to the caller.
 */
#include "maths/easing/easing.h"

#include <cmath>

namespace QORMaths {

namespace {
// Relies on Quadratic to Quintic being consecutive in the enum: Quadratic gives 2 and Quintic
// gives 5.
int PowerOf(Easing::EasingType type) {
    return static_cast<int>(type) - static_cast<int>(Easing::EasingType::Quadratic) + 2;
}
float StepCurve(float step) { return step < 0.5f ? 0.0f : 1.0f; }
float IntPow(float s, int p) { return std::pow(s, static_cast<float>(p)); }
}  // namespace

float Easing::Ease(float linearStep, float acceleration, EasingType type) {
    const float eased = acceleration > 0   ? EaseIn(linearStep, type)
                        : acceleration < 0 ? EaseOut(linearStep, type)
                                           : linearStep;
    // An acceleration of -0.5 with Sine at step 0.5 goes halfway from 0.5 to 0.707, about 0.604.
    // Magnitudes above 1 go past the eased value.
    return linearStep + (eased - linearStep) * std::fabs(acceleration);
}

float Easing::EaseIn(float step, EasingType type) {
    switch (type) {
        case EasingType::Linear:
            return step;
        case EasingType::Sine:
            return Sine::EaseIn(step);
        case EasingType::Quadratic:
        case EasingType::Cubic:
        case EasingType::Quartic:
        case EasingType::Quintic:
            return Power::EaseIn(step, PowerOf(type));
        // Step lands here, as does any value outside the enum.
        default:
            return StepCurve(step);
    }
}

float Easing::EaseOut(float step, EasingType type) {
    switch (type) {
        case EasingType::Linear:
            return step;
        case EasingType::Sine:
            return Sine::EaseOut(step);
        case EasingType::Quadratic:
        case EasingType::Cubic:
        case EasingType::Quartic:
        case EasingType::Quintic:
            return Power::EaseOut(step, PowerOf(type));
        default:
            return StepCurve(step);
    }
}

float Easing::EaseInOut(float step, EasingType type) {
    switch (type) {
        case EasingType::Linear:
            return step;
        case EasingType::Sine:
            return Sine::EaseInOut(step);
        case EasingType::Quadratic:
        case EasingType::Cubic:
        case EasingType::Quartic:
        case EasingType::Quintic:
            return Power::EaseInOut(step, PowerOf(type));
        default:
            return StepCurve(step);
    }
}

float Easing::EaseInOut(float step, EasingType easeInType, EasingType easeOutType) {
    return step < 0.5f ? EaseInOut(step, easeInType) : EaseInOut(step, easeOutType);
}

float Easing::Sine::EaseIn(float s) { return std::sin(s * HalfPi - HalfPi) + 1; }
float Easing::Sine::EaseOut(float s) { return std::sin(s * HalfPi); }
float Easing::Sine::EaseInOut(float s) { return (std::sin(s * Pi - HalfPi) + 1) / 2; }

float Easing::Power::EaseIn(float s, int power) { return IntPow(s, power); }

// The sign keeps the curve rising from 0 to 1, since (s - 1) to an even power is positive: at s =
// 0.5, power 2 gives 0.75 and power 3 gives 0.875.
float Easing::Power::EaseOut(float s, int power) {
    const float sign = power % 2 == 0 ? -1.0f : 1.0f;
    return sign * (IntPow(s - 1, power) + sign);
}

float Easing::Power::EaseInOut(float s, int power) {
    const float sign = power % 2 == 0 ? -1.0f : 1.0f;
    const float s2 = s * 2;
    if (s2 < 1) return EaseIn(s2, power) / 2;
    // Continues from 0.5 at s = 0.5 up to 1. With power 2 and s = 0.75, s2 is 1.5 and the result
    // is -0.5 * (0.25 - 2) = 0.875.
    return sign / 2 * (IntPow(s2 - 2, power) + 2 * sign);
}

}  // namespace QORMaths
