#pragma once
// The arithmetic that turns one generator output u into a drawn value. Kept as pure functions of
// u so that every rounding rule can be checked with chosen outputs. The precision of each step
// (double then one rounding, single-precision comparisons, signed 64-bit remainders) is part of
// the course's reproducibility: do not "simplify" any of it.
#include <cstdint>

namespace QORMaths::QORRandomStates {

struct DrawArithmetic {
    // 2^32 - 1 in double: maps u onto 0..1 with both ends reachable.
    static constexpr double kUnitDivisor = 4294967295.0;
    // The single-precision value nearest 99.999, widened to double.
    static constexpr double kProbabilityFactor = 99.99900054931640625;

    // The span max + 1 - min in wrapping 32-bit arithmetic; 0 means the remainder has no divisor.
    static std::int32_t RangeIntSpan(std::int32_t minInclusive, std::int32_t maxInclusive);
    // min + (u mod span), the remainder taken in signed 64-bit arithmetic. A span of 0 is a caller
    // error: it is logged and min is returned.
    static std::int32_t RangeInt(std::uint32_t u, std::int32_t minInclusive, std::int32_t maxInclusive);
    // min + (max - min) * (u / (2^32 - 1)) in double, rounded once to float.
    static float RangeFloat(std::uint32_t u, float minInclusive, float maxInclusive);
    static float Float01(std::uint32_t u);
    static float Float11(std::uint32_t u);
    // u mod 1025: 0..1024 inclusive.
    static std::int32_t RangeInt1024(std::uint32_t u);
    // (u mod 100) <= TrueProb, compared as floats.
    static bool Bool(std::uint32_t u, std::int32_t trueProb);
    static float Sign(std::uint32_t u, std::int32_t positiveProb);
    static bool Probability(std::uint32_t u, float percentageOfSuccess100);
    static float Float01_Quantized(std::uint32_t u, std::int32_t stepCount);
    static float Float01_Quantized_Centered(std::uint32_t u, std::int32_t stepCount);

    // The number of steps n of the two quantised ranges; false (logged) when the bounds give no
    // usable integer count, so no remainder by zero, no 0 / 0 and no out-of-range conversion
    // happens. The draws then answer min.
    static bool QuantizedSpacingSteps(float minInclusive, float maxInclusive, float stepSize,
                                      std::int32_t& n);
    static bool QuantizedFittedSteps(float minInclusive, float maxInclusive, float valueSizeSteps, float& lo,
                                     std::int32_t& n);
    static float RangeQuantizedSpacing(std::uint32_t u, float minInclusive, float maxInclusive,
                                       float stepSize);
    static float RangeQuantizedFitted(std::uint32_t u, float minInclusive, float maxInclusive,
                                      float valueSizeSteps);
};

}  // namespace QORMaths::QORRandomStates
