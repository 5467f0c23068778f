/*
 * Gathers stateless scalar helpers for rounding, clamping, interpolation, angles, smoothing and
 * powers of two. Many build on each other: Clamp01 bounds the interpolation factors, and Repeat
 * supplies the wrapping behind the angle functions and PingPong. SmoothDamp is the one whose
 * result carries over between calls, through a velocity the caller keeps.
 */
#pragma once
// Scalar maths of the engine: the single-precision helpers every layer uses. Angles in degrees
// where a name says "Angle"; Round* ties go to even, as the engine always did.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive subnormal float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    // If either argument is not a number the comparison fails and b is returned, so argument order
    // matters. Max behaves the same way.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float p) { return std::log(f) / std::log(p); }
    static float Log10(float f) { return std::log10(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static float Floor(float f) { return std::floor(f); }
    // Ties to even (2.5 -> 2, 3.5 -> 4).
    static float Round(float f) { return std::nearbyint(f); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    // Rounds downwards before the cast, so -1.5 gives -2 where a bare cast gives -1. The rounded
    // value must fit an int.
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // Not-a-number fails both tests and is returned unchanged.
    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float value) {
        // Equal ends would divide by zero, so they give 0. Descending ranges work: from 10 to 0,
        // the value 2.5 gives 0.75.
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Turns the shorter way round without wrapping the result: halfway from 350 to 10 is 360, not
    // 0.
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return a + delta * Clamp01(t);
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning the target within reach prevents overshoot. A negative maxDelta never passes
        // this test and moves away from the target.
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        // The goal is current + delta rather than target, so the step takes the shorter way: from
        // 350 towards 10 by 5 gives 355.
        return MoveTowards(current, current + delta, maxDelta);
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic 3t² - 2t³ is flat at both ends; t = 0.25 becomes 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Equal within a relative tolerance of 1e-6 (or 8 epsilons near zero).
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
    // Floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp catches
    // rounding spill just outside the range.
    static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        // Folds the doubled period back: with length 3, t = 4 gives 2.
        return length - Abs(t - length);
    }
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        // Leaves the signed shorter turn: 10 to 350 gives -20, and an exact half turn stays +180.
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // Moves current towards target like a critically damped spring. Pass the same currentVelocity
    // variable on every call, since it is both read and updated.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
        // The lower bound keeps the division for omega finite.
        smoothTime = Max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        // A polynomial approximation of exp(-x), the decay over this step.
        float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float originalTo = target;
        float maxChange = maxSpeed * smoothTime;
        // Limiting the distance caps the speed; target is then moved to match, which is why
        // originalTo was saved.
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * e;
        float output = target + (change + temp) * e;
        // True when output has passed the real target from either side, so it is pinned there.
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            currentVelocity = (output - originalTo) / deltaTime;
        }
        return output;
    }
    // Clearing the lowest set bit leaves zero only for a single bit: 12 & 11 is 8, so 12 fails.
    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    static int NextPowerOfTwo(int value) {
        if (value <= 1) return 1;
        // Subtracting 1 first lets a power of two map to itself. The shifts then fill every lower
        // bit: 5 becomes 4, then 7, and returns 8.
        std::uint32_t v = static_cast<std::uint32_t>(value - 1);
        v |= v >> 1;
        v |= v >> 2;
        v |= v >> 4;
        v |= v >> 8;
        v |= v >> 16;
        return static_cast<int>(v + 1);
    }
    static int ClosestPowerOfTwo(int value) {
        int next = NextPowerOfTwo(value);
        int prev = next >> 1;
        // A tie goes up: 6 is equally far from 4 and 8 and gives 8.
        return (value - prev) < (next - value) ? prev : next;
    }
};

}  // namespace engine
