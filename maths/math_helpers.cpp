#include "maths/math_helpers.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/modulo.h"
#include "engine/scene/log.h"

namespace QORMaths {

using engine::Vector2;
using engine::Vector3;

std::int32_t MathHelpers::BitRotateLeft(std::int32_t value, std::int32_t count) {
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint32_t c = static_cast<std::uint32_t>(count) & 31u;
    return static_cast<std::int32_t>((bits << c) | (bits >> ((32u - c) & 31u)));
}

std::int32_t MathHelpers::BitRotateRight(std::int32_t value, std::int32_t count) {
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint32_t c = static_cast<std::uint32_t>(count) & 31u;
    return static_cast<std::int32_t>((bits >> c) | (bits << ((32u - c) & 31u)));
}

bool MathHelpers::EqualsFast(float a, float b) {
    return std::fabs(b - a) < std::numeric_limits<float>::denorm_min();
}

bool MathHelpers::SimilarFloats(float perc, float v, float to) {
    return v - perc * to <= to && to <= v + perc * to;
}

bool MathHelpers::FloorIfNeeded(float value, float& outValue) {
    outValue = value;
    if (std::floor(value + 0.5f) == value) return false;
    outValue = std::floor(value);
    return true;
}

Vector3 MathHelpers::CirclePointXY_Rad(float angleRad) {
    return {std::sin(angleRad), std::cos(angleRad), 0.0f};
}

Vector3 MathHelpers::CirclePointXZ_Rad(float angleRad) {
    return {std::sin(angleRad), 0.0f, std::cos(angleRad)};
}

Vector3 MathHelpers::CirclePointXY_Deg(float angleDeg) { return CirclePointXY_Rad(angleDeg * kDeg2Rad); }

Vector3 MathHelpers::CirclePointXZ_Deg(float angleDeg) { return CirclePointXZ_Rad(angleDeg * kDeg2Rad); }

double MathHelpers::PercentModifyAsMultiplier(std::int32_t percentModify) {
    return static_cast<double>(percentModify) / 100.0 + 1.0;
}

void MathHelpers::swapXY(Vector2& s) { s = Vector2(s.y, s.x); }

void MathHelpers::swapXYNeg(Vector2& s) { s = Vector2(-s.y, s.x); }

bool MathHelpers::IsInRange(std::int32_t value, std::int32_t startInclusive, std::int32_t endExclusive) {
    const std::int32_t low = startInclusive <= endExclusive ? startInclusive : endExclusive;
    const std::int32_t high = startInclusive <= endExclusive ? endExclusive : startInclusive;
    return low <= value && value < high;
}

bool MathHelpers::IsNth(std::int32_t value, std::int32_t everyNth, std::int32_t mod) {
    std::int64_t v = value;
    if (v < 0) v = -v - 1;
    // The difference is reduced in 64 bits first so that no 32-bit subtraction overflows.
    const std::int64_t difference = v - mod;
    if (difference == 0 || everyNth == 0) return true;
    const std::int64_t m = everyNth;
    const std::int64_t r = difference > 0 ? difference % m : (-difference) % m;
    return r == 0;
}

float MathHelpers::NearestMultiple(std::int32_t value, std::int32_t multiple) {
    if (multiple == 0) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "NearestMultiple: multiple of 0 for " + std::to_string(value));
        return static_cast<float>(value);
    }
    const std::int64_t v = value;
    const std::int64_t m = multiple;
    const std::int64_t r = v % m;  // sign of value, never traps in 64 bits
    if (r > m / 2) return static_cast<float>(v + m - r);
    return static_cast<float>(v - r);
}

}  // namespace QORMaths
