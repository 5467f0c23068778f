#pragma once
// Interpolation, inverse interpolation, remapping between ranges and periodic wave shapes driven
// by a distance or a time. Pure functions, single precision unless an overload takes doubles.
// "Floored modulo" below is never negative for a positive period, so waves run on for negative
// inputs without a mirror at zero.
#include <cstdint>

#include "core/int_vectors.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace QORMaths {

class Lerpers {
public:
    enum class RangeType : std::int32_t { FullRange = 0, PaddedByHalfStep = 1 };
    enum class GuillotineMode : std::int32_t { Continuous = 0, StopWhenNegative = 1 };

    static float NonClamped(float a, float b, float l) { return a + (b - a) * l; }
    static double NonClamped(double a, double b, double l) { return a + (b - a) * l; }
    // (value - left) / (right - left), unclamped, no test for an empty range.
    static float Inverse(float left, float right, float value) { return (value - left) / (right - left); }
    // Clamped inverse lerp for either order of the bounds; an empty range gives 0 at or below left
    // and 1 above it.
    static float Inverse_Clamp(float left, float right, float value);
    static double Inverse_Clamp(double left, double right, double value);
    // Inverse lerp along the dominant axis of right - left only; 0 for an empty range.
    static float Inverse2D(engine::Vector2 left, engine::Vector2 right, engine::Vector2 value);
    static engine::Vector3 InverseLerpZFromXY(engine::Vector3 start3D, engine::Vector3 end3D,
                                              engine::Vector2 posXY);

    static float LinearRemap_Unclamped(float value, float valueRangeMin, float valueRangeMax,
                                       float newRangeMin, float newRangeMax);
    // Double form: an empty source range answers newRangeMin.
    static double LinearRemap_Unclamped(double value, double valueRangeMin, double valueRangeMax,
                                        double newRangeMin, double newRangeMax);
    static float LinearRemap(float value, float valueRangeMin, float valueRangeMax, float newRangeMin,
                             float newRangeMax);
    static double LinearRemap(double value, double valueRangeMin, double valueRangeMax, double newRangeMin,
                              double newRangeMax);
    // Unclamped; toStart for an empty source range.
    static float LinearRemap2OtherRange(float fromValue, float fromStart, float fromEnd, float toStart,
                                        float toEnd);
    // Ranges as (left, bottom, right, top); each axis remapped like LinearRemap2OtherRange.
    static engine::Vector2 LinearRemapArea_LB_RT(engine::Vector2 uv, engine::Vector4 fromRange,
                                                 engine::Vector4 toRange);
    static float SnapRange(float value, engine::Vector2 snapRange);
    static float Lerp_PercClamped(float start, float end, float lerp, float overPercentage);
    static float LerpAsSteps(float rangeMin, float rangeMax, std::int32_t stepCount, std::int32_t lerpValue,
                             RangeType spreadToFullRange);
    // Wraps val into the inclusive range low..high (high must not be below low).
    static std::int32_t Loop(std::int32_t val, std::int32_t low, std::int32_t high);
    static std::int32_t Loop(std::int32_t val, QORCore::Int2 range) { return Loop(val, range.x, range.y); }
    static float SmoothStep01(float val);

    static float PingPong(float val, float max);
    static float PingPongRange(float val, engine::Vector2 returnInsideRange);
    static float PingPongRangeSmoothStep(float val, engine::Vector2 range);
    static float PingPongRange4TimeRadians(float time, float speed, engine::Vector2 range);
    static float GuillotinePingPong(float distance, float frequency, engine::Vector2 snapRange,
                                    GuillotineMode mode);
    static float SimpleRangeToLerp(float value, float max);
    static float PulseAtRangeFrequency(float meter, float frequency, engine::Vector2 pulseRange);
    static float FlipFlopLooperFrequency(float meter, float frequency, float flip1At, float flip2At,
                                         float flipRange);
};

}  // namespace QORMaths
