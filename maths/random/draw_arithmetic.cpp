/*
 * Maps one 32-bit output u to a value either by remainder (the integer, bool and sign draws) or by
 * division by kUnitDivisor (the draws on a unit scale). No function here keeps state or asks for a
 * second output. The two quantised ranges first work out a step count n, then let RangeInt pick k
 * in 0..n and turn k back into a value. Bounds that give no step count are logged and answered
 * with min, so the caller still receives a number.
 */
#include "maths/random/draw_arithmetic.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/scene/log.h"
#include "maths/quantize.h"

namespace QORMaths::QORRandomStates {

namespace {

// Guards the float to int32 casts below, which are undefined for values out of range. The upper
// bound is exclusive because 2^31 is exact in float but one above the largest int32; NaN and
// infinity (a step of 0) fail isfinite.
bool FitsInt32(float value) {
    return std::isfinite(value) && value >= -2147483648.0f && value < 2147483648.0f;
}

float Clamp01(float value) {
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

// The engine's clamped linear interpolation.
float LerpClamped(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

}  // namespace

std::int32_t DrawArithmetic::RangeIntSpan(std::int32_t minInclusive, std::int32_t maxInclusive) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(maxInclusive) + 1u -
                                     static_cast<std::uint32_t>(minInclusive));
}

std::int32_t DrawArithmetic::RangeInt(std::uint32_t u, std::int32_t minInclusive, std::int32_t maxInclusive) {
    const std::int32_t span = RangeIntSpan(minInclusive, maxInclusive);
    // Reached when max is min - 1, for example 5 and 4; the remainder below would otherwise divide
    // by zero.
    if (span == 0) {
        engine::Log::Error(engine::LogChannel::Maths, "Range(int): no value between min " +
                                                          std::to_string(minInclusive) + " and max " +
                                                          std::to_string(maxInclusive) + "; answers min");
        return minInclusive;
    }
    // Widening keeps u non-negative: with min 1, max 6 and u 4294967295 the remainder is 3 and the
    // answer 4, whereas a signed 32-bit u would be -1 and land below min.
    const std::int64_t remainder = static_cast<std::int64_t>(u) % static_cast<std::int64_t>(span);
    // Wrapping addition, as the 32-bit sum of the original arithmetic.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(minInclusive) +
                                     static_cast<std::uint32_t>(remainder));
}

float DrawArithmetic::RangeFloat(std::uint32_t u, float minInclusive, float maxInclusive) {
    // The difference is rounded to float before it is widened; subtracting in double could change
    // the last bit of the result.
    const float d = maxInclusive - minInclusive;
    const double scaled = static_cast<double>(d) * (static_cast<double>(u) / kUnitDivisor);
    return static_cast<float>(static_cast<double>(minInclusive) + scaled);
}

// The highest outputs round to exactly 1.0f, so callers must expect 1 itself.
float DrawArithmetic::Float01(std::uint32_t u) {
    return static_cast<float>(static_cast<double>(u) / kUnitDivisor);
}

float DrawArithmetic::Float11(std::uint32_t u) {
    const float f = Float01(u);
    return f + f - 1.0f;
}

std::int32_t DrawArithmetic::RangeInt1024(std::uint32_t u) { return static_cast<std::int32_t>(u % 1025u); }

// A trueProb of 30 accepts the 31 remainders 0..30; 99 or more is true for every u, a negative one
// for none.
bool DrawArithmetic::Bool(std::uint32_t u, std::int32_t trueProb) {
    return static_cast<float>(u % 100u) <= static_cast<float>(trueProb);
}

float DrawArithmetic::Sign(std::uint32_t u, std::int32_t positiveProb) {
    return Bool(u, positiveProb) ? 1.0f : -1.0f;
}

bool DrawArithmetic::Probability(std::uint32_t u, float percentageOfSuccess100) {
    // The scaled draw ends at about 99.999, so 100 succeeds for every u, and the strict comparison
    // makes 0 fail for every u.
    const float scaled = static_cast<float>((static_cast<double>(u) / kUnitDivisor) * kProbabilityFactor);
    return scaled < percentageOfSuccess100;
}

float DrawArithmetic::Float01_Quantized(std::uint32_t u, std::int32_t stepCount) {
    const float f = Float01(u);
    const float n = static_cast<float>(stepCount);
    // With stepCount 4, f = 0.6 gives floor(2.4) / 3 = 2/3. When f is 1 the quotient is 4/3, which
    // the clamp brings back to 1. stepCount must be at least 2, as n - 1 is the divisor.
    return Clamp01(std::floor(n * f) / (n - 1.0f));
}

float DrawArithmetic::Float01_Quantized_Centered(std::uint32_t u, std::int32_t stepCount) {
    const float q = Float01_Quantized(u, stepCount);
    const float n = static_cast<float>(stepCount);
    // Squeezes 0..1 onto the middles of n equal cells: for n = 4 the answers are 0.125, 0.375,
    // 0.625 and 0.875.
    return (1.0f / n) * 0.5f + q * (1.0f - 1.0f / n);
}

bool DrawArithmetic::QuantizedSpacingSteps(float minInclusive, float maxInclusive, float stepSize,
                                           std::int32_t& n) {
    const float steps = std::ceil((maxInclusive - minInclusive) / stepSize);
    // A count of -1 is refused because RangeInt(u, 0, -1) has a span of 0.
    if (!FitsInt32(steps) || static_cast<std::int32_t>(steps) == -1) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "RangeQuantizedSpacing: no step count for this range and step");
        n = 0;
        return false;
    }
    // No steps (min equals max): k / n would be 0 / 0.
    if (static_cast<std::int32_t>(steps) == 0) {
        engine::Log::Error(engine::LogChannel::Maths, "RangeQuantizedSpacing: min equals max (" +
                                                          std::to_string(minInclusive) + "); answers min");
        n = 0;
        return false;
    }
    n = static_cast<std::int32_t>(steps);
    return true;
}

bool DrawArithmetic::QuantizedFittedSteps(float minInclusive, float maxInclusive, float valueSizeSteps,
                                          float& lo, std::int32_t& n) {
    // lo is written even when the function then fails; only n is reset. For 1..10 with step 3, lo
    // is 3, hi is 9 and n is 2, so the draw can give 3, 6 or 9.
    lo = QORHelpers::ExtensionsIntFloatDouble::QuantizeCeil(minInclusive, valueSizeSteps);
    const float hi = QORHelpers::ExtensionsIntFloatDouble::QuantizeFloor(maxInclusive, valueSizeSteps);
    // Halves go to the even neighbour (the default rounding mode).
    const float steps = std::nearbyint((hi - lo) / valueSizeSteps);
    if (!FitsInt32(steps) || static_cast<std::int32_t>(steps) == -1) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "RangeQuantizedFitted: no step count for this range and step");
        n = 0;
        return false;
    }
    n = static_cast<std::int32_t>(steps);
    return true;
}

float DrawArithmetic::RangeQuantizedSpacing(std::uint32_t u, float minInclusive, float maxInclusive,
                                            float stepSize) {
    std::int32_t n = 0;
    if (!QuantizedSpacingSteps(minInclusive, maxInclusive, stepSize, n)) return minInclusive;
    const std::int32_t k = RangeInt(u, 0, n);
    // Both ends stay reachable because the spacing shrinks to fit: 0..10 with step 3 gives n = 4
    // and the values 0, 2.5, 5, 7.5 and 10.
    return LerpClamped(minInclusive, maxInclusive, static_cast<float>(k) / static_cast<float>(n));
}

float DrawArithmetic::RangeQuantizedFitted(std::uint32_t u, float minInclusive, float maxInclusive,
                                           float valueSizeSteps) {
    float lo = 0.0f;
    std::int32_t n = 0;
    if (!QuantizedFittedSteps(minInclusive, maxInclusive, valueSizeSteps, lo, n)) return minInclusive;
    const std::int32_t k = RangeInt(u, 0, n);
    return lo + static_cast<float>(k) * valueSizeSteps;
}

}  // namespace QORMaths::QORRandomStates
