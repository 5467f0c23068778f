/*
 * Converts values to fractions of a range and back, and turns a running distance or time into
 * repeating shapes. The remapping functions compute a fraction of the source range and apply it to
 * the target, with clamping only in some of them. The periodic functions first reduce their input
 * to one period with detail::FlooredMod, then shape that phase through Triangle, Smoothstep, a
 * cosine or piecewise ramps. Range arguments passed as a Vector2 hold the start in x and the end
 * in y.
 */
#include "core/lerpers.h"

#include <algorithm>
#include <cmath>

#include "core/modulo.h"
#include "engine/math/mathf.h"

namespace QORMaths {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

float Clamp01(float v) {
    if (v < 0.0f) return 0.0f;
    if (v > 1.0f) return 1.0f;
    return v;
}

// Clamps t, so results stay between a and b, unlike NonClamped in the header.
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// Flat at both ends, so repeated waves join without a kink: 0.25 gives 0.15625 and 0.5 gives 0.5.
float Smoothstep(float t) {
    t = Clamp01(t);
    return 3.0f * t * t - 2.0f * t * t * t;
}

// The triangle 0 -> 1 -> 0 over one period of the floored phase m.
float Triangle(float m, float period) {
    // The peak is at half the period: with period 4, m = 2 gives 1 and m = 3 gives (4 - 3) / 2 =
    // 0.5.
    const float half = period / 2.0f;
    return (m > half ? period - m : m) / half;
}

constexpr float kTwoPi = 6.2831855f;

}  // namespace

float Lerpers::Inverse_Clamp(float left, float right, float value) {
    // Equal bounds take this branch, where one of the two tests returns before the division.
    if (right >= left) {
        if (value <= left) return 0.0f;
        if (value >= right) return 1.0f;
        return (value - left) / (right - left);
    }
    if (value <= right) return 1.0f;
    if (value >= left) return 0.0f;
    // For reversed bounds the fraction is measured from right and flipped: left 10, right 0, value
    // 3 gives 1 - 0.3 = 0.7.
    return 1.0f - (value - right) / (left - right);
}

double Lerpers::Inverse_Clamp(double left, double right, double value) {
    if (right >= left) {
        if (value <= left) return 0.0;
        if (value >= right) return 1.0;
        return (value - left) / (right - left);
    }
    if (value <= right) return 1.0;
    if (value >= left) return 0.0;
    return 1.0 - (value - right) / (left - right);
}

float Lerpers::Inverse2D(Vector2 left, Vector2 right, Vector2 value) {
    const Vector2 d = right - left;
    // Dividing by the larger difference avoids a tiny divisor on near-vertical or near-horizontal
    // segments. From (0, 0) to (10, 2), the point (5, 9) gives 0.5; its y plays no part. The
    // result may leave 0..1.
    if (std::fabs(d.x) > std::fabs(d.y)) return (value.x - left.x) / d.x;
    if (d.y != 0.0f) return (value.y - left.y) / d.y;
    return 0.0f;
}

Vector3 Lerpers::InverseLerpZFromXY(Vector3 start3D, Vector3 end3D, Vector2 posXY) {
    const float t = Inverse2D(Vector2(start3D.x, start3D.y), Vector2(end3D.x, end3D.y), posXY);
    // Keeps the given XY even when it is off the segment; only z is interpolated, and Lerp holds
    // it between the end heights. Ends that share the same XY give start3D.z.
    return {posXY.x, posXY.y, Lerp(start3D.z, end3D.z, t)};
}

float Lerpers::LinearRemap_Unclamped(float value, float valueRangeMin, float valueRangeMax, float newRangeMin,
                                     float newRangeMax) {
    // Needs two different source bounds; the double overload tests for that case itself. Values
    // outside continue the line: 15 from 0..10 to 100..200 gives 250.
    return newRangeMin +
           (newRangeMax - newRangeMin) * (value - valueRangeMin) / (valueRangeMax - valueRangeMin);
}

double Lerpers::LinearRemap_Unclamped(double value, double valueRangeMin, double valueRangeMax,
                                      double newRangeMin, double newRangeMax) {
    const double span = valueRangeMax - valueRangeMin;
    if (span == 0.0) return newRangeMin;
    return newRangeMin + (newRangeMax - newRangeMin) * (value - valueRangeMin) / span;
}

float Lerpers::LinearRemap(float value, float valueRangeMin, float valueRangeMax, float newRangeMin,
                           float newRangeMax) {
    // Expects valueRangeMin not above valueRangeMax, while the new range may run downwards: 12
    // from 0..10 to 1..0 is clamped to 10 and gives 0.
    if (value < valueRangeMin)
        value = valueRangeMin;
    else if (value > valueRangeMax)
        value = valueRangeMax;
    return LinearRemap_Unclamped(value, valueRangeMin, valueRangeMax, newRangeMin, newRangeMax);
}

double Lerpers::LinearRemap(double value, double valueRangeMin, double valueRangeMax, double newRangeMin,
                            double newRangeMax) {
    if (value < valueRangeMin)
        value = valueRangeMin;
    else if (value > valueRangeMax)
        value = valueRangeMax;
    return LinearRemap_Unclamped(value, valueRangeMin, valueRangeMax, newRangeMin, newRangeMax);
}

float Lerpers::LinearRemap2OtherRange(float fromValue, float fromStart, float fromEnd, float toStart,
                                      float toEnd) {
    // Both differences are taken from fromStart, so their signs cancel and a reversed source
    // works: 7 from 10..0 to 0..1 gives 3 / 10 = 0.3.
    const float span = fromStart - fromEnd;
    if (span == 0.0f) return toStart;
    return toStart + (toEnd - toStart) * (fromStart - fromValue) / span;
}

Vector2 Lerpers::LinearRemapArea_LB_RT(Vector2 uv, Vector4 fromRange, Vector4 toRange) {
    return {LinearRemap2OtherRange(uv.x, fromRange.x, fromRange.z, toRange.x, toRange.z),
            LinearRemap2OtherRange(uv.y, fromRange.y, fromRange.w, toRange.y, toRange.w)};
}

float Lerpers::SnapRange(float value, Vector2 snapRange) {
    // Stretches the band between the two ends to 0..1 and holds the end values outside it. The
    // ends must differ.
    return Clamp01((value - snapRange.x) / (snapRange.y - snapRange.x));
}

float Lerpers::Lerp_PercClamped(float start, float end, float lerp, float overPercentage) {
    const float v = Lerp(start, end, lerp);
    const float p = overPercentage / 100.0f;
    const float lo = std::min(start, end);
    const float hi = std::max(start, end);
    float lower = 0.0f;
    float upper = 0.0f;
    // The limits depend on the signs of the ends. At 10 percent, 10 and 20 give 1..22, -20 and -10
    // give -22..-1, and -10 and 20 give -11..22. An end of exactly 0 takes the last branch.
    if (start > 0.0f && end > 0.0f) {
        lower = p * lo;
        upper = (1.0f + p) * hi;
    } else if (start < 0.0f && end < 0.0f) {
        lower = (1.0f + p) * lo;
        upper = p * hi;
    } else {
        lower = (1.0f + p) * lo;
        upper = (1.0f + p) * hi;
    }
    if (v < lower) return lower;
    if (v > upper) return upper;
    return v;
}

float Lerpers::LerpAsSteps(float rangeMin, float rangeMax, std::int32_t stepCount, std::int32_t lerpValue,
                           RangeType spreadToFullRange) {
    // Fewer than two steps have no spacing to divide by, so the middle of the range is returned.
    if (stepCount < 2) return (rangeMin + rangeMax) / 2.0f;
    const float step = (rangeMax - rangeMin) / static_cast<float>(stepCount - 1);
    const auto index = static_cast<float>(lerpValue);
    if (spreadToFullRange == RangeType::FullRange) return rangeMin + index * step;
    // Squeezes the steps so that the first and last sit half a step inside the range: 0..10 in 5
    // steps has step 2.5 and runs from 1.25 to 8.75. lerpValue counts from 0 and is not clamped.
    return rangeMin + step / 2.0f + index * step * (rangeMax - rangeMin - step) / (rangeMax - rangeMin);
}

std::int32_t Lerpers::Loop(std::int32_t val, std::int32_t low, std::int32_t high) {
    if (val == low) return low;
    // 64-bit so that extreme bounds never overflow.
    const std::int64_t size = static_cast<std::int64_t>(high) - low + 1;
    if (size == 0) return low;
    const std::int64_t d = static_cast<std::int64_t>(val) - low;
    // Both bounds belong to the cycle: 7 in 0..4 has size 5 and gives 2.
    if (d >= 1) return static_cast<std::int32_t>(low + d % size);
    // The distance below low is made positive first, because % keeps the sign of its left operand.
    // For -1 in 0..4, r is 1 and the result is 0 + 5 - 1 = 4; a whole number of cycles lands on
    // low.
    const std::int64_t r = (-d) % size;
    if (r == 0) return low;
    return static_cast<std::int32_t>(low + size - r);
}

float Lerpers::SmoothStep01(float val) { return Smoothstep(val); }

// Returns 0..1, not 0..max; max is the length of the full rise and fall.
float Lerpers::PingPong(float val, float max) { return Triangle(detail::FlooredMod(val, max), max); }

float Lerpers::PingPongRange(float val, Vector2 returnInsideRange) {
    const float s = returnInsideRange.y - returnInsideRange.x;
    if (s == 0.0f) return returnInsideRange.x;
    // The width of the range is also the period: for 2..6, val 1 gives 4, val 2 gives 6 and val 4
    // is back at 2.
    return returnInsideRange.x + s * Triangle(detail::FlooredMod(val, s), s);
}

float Lerpers::PingPongRangeSmoothStep(float val, Vector2 range) {
    const float s = range.y - range.x;
    if (s == 0.0f) return range.x;
    // The period here is 1 whatever the range, unlike PingPongRange.
    const float m = detail::FlooredMod(val, 1.0f);
    return range.x + s * Smoothstep((m > 0.5f ? 1.0f - m : m) * 2.0f);
}

float Lerpers::PingPongRange4TimeRadians(float time, float speed, Vector2 range) {
    const float theta = detail::FlooredMod(time * speed, kTwoPi);
    // Starts at range.y for time 0 and reaches range.x half a turn later, since the cosine begins
    // at 1.
    return range.x + (range.y - range.x) * 0.5f * (engine::Mathf::Cos(theta) + 1.0f);
}

float Lerpers::GuillotinePingPong(float distance, float frequency, Vector2 snapRange, GuillotineMode mode) {
    // StopWhenNegative pins negative distances to phase 0, which freezes the wave at its starting
    // value.
    const float d = (mode == GuillotineMode::StopWhenNegative && distance <= 0.0f) ? 0.0f : distance;
    return SnapRange(Triangle(detail::FlooredMod(d, frequency), frequency), snapRange);
}

// A sawtooth that drops to 0 at each multiple of max: with max 4, value 5 gives 0.25 and value 4
// gives 0.
float Lerpers::SimpleRangeToLerp(float value, float max) { return detail::FlooredMod(value, max) / max; }

float Lerpers::PulseAtRangeFrequency(float meter, float frequency, Vector2 pulseRange) {
    // frequency is the length of one period, and pulseRange is given in fractions of it. With
    // frequency 4 and range 0.5..1, meter 3 is phase 0.75, the middle of the pulse, and gives 1.
    const float phase = detail::FlooredMod(meter, frequency) / frequency;
    if (phase <= pulseRange.x || phase >= pulseRange.y) return 0.0f;
    const float width = pulseRange.y - pulseRange.x;
    float t = width == 0.0f ? 0.0f : (phase - pulseRange.x) / width;
    t = detail::FlooredMod(t, 1.0f);
    return (t > 0.5f ? 1.0f - t : t) * 2.0f;
}

float Lerpers::FlipFlopLooperFrequency(float meter, float frequency, float flip1At, float flip2At,
                                       float flipRange) {
    if (flipRange == 0.0f) return 0.0f;
    if (flipRange == 1.0f) return 1.0f;
    const float phase = detail::FlooredMod(meter, frequency) / frequency;
    // Each flip is a ramp of flipRange to either side of its point, cut off at the ends of the
    // period. Flips at 0.25 and 0.75 with range 0.1 rise over 0.15..0.35 and fall over 0.65..0.85,
    // so phase 0.2 gives 0.25.
    float aStart = std::max(flip1At - flipRange, 0.0f);
    float aEnd = std::min(flip1At + flipRange, 1.0f);
    float bStart = std::max(flip2At - flipRange, 0.0f);
    const float bEnd = std::min(flip2At + flipRange, 1.0f);
    if (aEnd > bStart) {
        // The bands overlap: they meet half way.
        const float mean = (aEnd + bStart) / 2.0f;
        aEnd = mean;
        bStart = mean;
    }
    if (phase <= aStart || phase >= bEnd) return 0.0f;
    if (aStart < phase && phase < aEnd) {
        const float width = aEnd - aStart;
        return width == 0.0f ? 0.0f : (phase - aStart) / width;
    }
    if (bStart < phase && phase < bEnd) {
        const float width = bEnd - bStart;
        return width == 0.0f ? 1.0f : 1.0f - (phase - bStart) / width;
    }
    // The plateau between the ramps, and also the exact meeting point of overlapping ones, which
    // both strict tests above leave out.
    return 1.0f;
}

}  // namespace QORMaths
