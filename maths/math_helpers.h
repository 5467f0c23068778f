#pragma once
// Bit rotation, float comparisons, circle points and integer range and step tests.
// Integer operations never trap: rotations work on the unsigned bit pattern and remainders are
// taken in 64 bits; NearestMultiple by 0 is a caller error (logged, answers the value).
#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QORMaths {

class MathHelpers {
public:
    static std::int32_t BitRotateLeft(std::int32_t value, std::int32_t count);
    static std::int32_t BitRotateRight(std::int32_t value, std::int32_t count);
    // abs(b - a) below the smallest positive float: in effect exact equality, NaN never equal.
    static bool EqualsFast(float a, float b);
    // v - perc * to <= to <= v + perc * to.
    static bool SimilarFloats(float perc, float v, float to);
    // outValue = value; false for a whole value, else outValue = floor(value) and true.
    static bool FloorIfNeeded(float value, float& outValue);
    static engine::Vector3 CirclePointXY_Rad(float angleRad);
    static engine::Vector3 CirclePointXZ_Rad(float angleRad);
    static engine::Vector3 CirclePointXY_Deg(float angleDeg);
    static engine::Vector3 CirclePointXZ_Deg(float angleDeg);
    static double PercentModifyAsMultiplier(std::int32_t percentModify);
    static void swapXY(engine::Vector2& s);
    static void swapXYNeg(engine::Vector2& s);
    // The bounds are put in order first; low <= value < high.
    static bool IsInRange(std::int32_t value, std::int32_t startInclusive, std::int32_t endExclusive);
    static bool IsNth(std::int32_t value, std::int32_t everyNth, std::int32_t mod);
    static std::int32_t Bool2Integer_10(bool value) { return value ? 1 : 0; }
    static std::int32_t Bool2Integer_11(bool value) { return value ? 1 : -1; }
    static float Angle360ToZero(float a) { return a > 180.0f ? a - 360.0f : a; }
    static float NearestMultiple(std::int32_t value, std::int32_t multiple);

    // Degrees to radians as a float constant with the bits 0x3C8EFA35.
    static constexpr float kDeg2Rad = 0.017453292f;
};

}  // namespace QORMaths
