#include "maths/vectors/qor_vectors.h"

#include <cmath>
#include <limits>

#include "engine/math/mathf.h"

namespace QORMaths {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

Vector2 QORVectors::AngleToVectorXY(float angledeg) { return AngleToVectorXY_Rad(angledeg * kDeg2Rad); }

Vector2 QORVectors::AngleToVectorXY_Rad(float anglerad) {
    return {Mathf::Sin(anglerad), Mathf::Cos(anglerad)};
}

Vector3 QORVectors::AngleToVectorXZ(float angledeg) {
    const float a = angledeg * kDeg2Rad;
    return {Mathf::Sin(a), 0.0f, Mathf::Cos(a)};
}

Vector3 QORVectors::AngleToVectorYZ(float angledeg) {
    const float a = angledeg * kDeg2Rad;
    return {0.0f, Mathf::Sin(a), Mathf::Cos(a)};
}

float QORVectors::UnsignedAngle(Vector2 from, Vector2 to) {
    const float dot = Vector2::Dot(from.normalized(), to.normalized());
    return Mathf::Acos(Mathf::Clamp(dot, -1.0f, 1.0f)) * kRad2Deg;
}

float QORVectors::UnsignedAngle(Vector3 from, Vector3 to) {
    const float dot = Vector3::Dot(from.normalized(), to.normalized());
    return Mathf::Acos(Mathf::Clamp(dot, -1.0f, 1.0f)) * kRad2Deg;
}

float QORVectors::Angle4Vector2_180(Vector2 a) {
    float angle = UnsignedAngle(Vector2(0.0f, 1.0f), a);
    if (Vector2::Dot(a, Vector2(1.0f, 0.0f)) < 0.0f) angle = -angle;
    return std::fmod(angle, 360.0f);
}

float QORVectors::Angle4Vector2_360(Vector2 a) {
    const float angle = Angle4Vector2_180(a);
    return angle < 0.0f ? angle + 360.0f : angle;
}

float QORVectors::Angle_Up360CW(Vector2 vec) {
    const Vector3 v(vec.x, vec.y, 0.0f);
    float angle = UnsignedAngle(Vector3(0.0f, 1.0f, 0.0f), v);
    if (Vector3::Dot(v, Vector3(1.0f, 0.0f, 0.0f)) < 0.0f) angle = -angle;
    return std::fmod(angle + 360.0f, 360.0f);
}

float QORVectors::AngleBetween_LR(Vector3 a, Vector3 b) {
    float angle = UnsignedAngle(a, b);
    if (Vector3::Cross(a, b).y < 0.0f) angle = -angle;
    return std::fmod(angle, 360.0f);
}

float QORVectors::AngleBetween_360(Vector3 a, Vector3 b) {
    return std::fmod(AngleBetween_LR(a, b) + 360.0f, 360.0f);
}

float QORVectors::AngleBetweenNormalsInRad(Vector2 vec1, Vector2 vec2) {
    return Mathf::Atan2(vec1.x * vec2.y - vec1.y * vec2.x, vec1.x * vec2.x + vec1.y * vec2.y);
}

float QORVectors::AngleBetweenNormalsInDeg(Vector2 vec1, Vector2 vec2) {
    return AngleBetweenNormalsInRad(vec1, vec2) * kRad2Deg;
}

Vector2 QORVectors::CalcEulerAngles(Vector3 localPoint) {
    return {Mathf::Atan2(localPoint.y, localPoint.z) * kRad2Deg,
            Mathf::Atan2(localPoint.x, localPoint.z) * kRad2Deg};
}

float QORVectors::Center4Angles360(float deg1, float deg2) {
    // Inputs lie within a few turns of the circle; the loops are bounded so that an infinite or
    // absurd angle cannot hang the caller.
    constexpr int kMaxTurns = 4096;
    if (!std::isfinite(deg1) || !std::isfinite(deg2)) return std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < kMaxTurns && (deg1 < 0.0f || deg2 < 0.0f); ++i) {
        deg1 += 360.0f;
        deg2 += 360.0f;
    }
    float mean = (deg1 + deg2) / 2.0f;
    for (int i = 0; i < kMaxTurns && mean >= 360.0f; ++i) mean -= 360.0f;
    return mean;
}

void QORVectors::UpdateMinMax(Vector3 p1, Vector3& min, Vector3& max) {
    if (p1.x < min.x)
        min.x = p1.x;
    else if (p1.x > max.x)
        max.x = p1.x;
    if (p1.y < min.y)
        min.y = p1.y;
    else if (p1.y > max.y)
        max.y = p1.y;
    if (p1.z < min.z)
        min.z = p1.z;
    else if (p1.z > max.z)
        max.z = p1.z;
}

void QORVectors::UpdateMinMax(Vector2 p1, Vector2& min, Vector2& max) {
    if (p1.x < min.x)
        min.x = p1.x;
    else if (p1.x > max.x)
        max.x = p1.x;
    if (p1.y < min.y)
        min.y = p1.y;
    else if (p1.y > max.y)
        max.y = p1.y;
}

bool QORVectors::EqualsFast(Vector2 v1, Vector2 v2) {
    return (v1 - v2).sqrMagnitude() < std::numeric_limits<float>::denorm_min();
}

bool QORVectors::EqualsFast(Vector3 v1, Vector3 v2) {
    return (v1 - v2).sqrMagnitude() < std::numeric_limits<float>::denorm_min();
}

Vector2 QORVectors::ScaleInsideFromCornerUnit(Vector2 p, float scale, float aspect) {
    const Vector2 c(p.x < 0.0f ? -1.0f : 1.0f, p.y < 0.0f ? -1.0f : 1.0f);
    return {c.x + (p.x - c.x) * scale, c.y + (p.y - c.y) * scale * aspect};
}

float QORVectors::DistancePowerFalloff(Vector3 center, Vector3 point) {
    return DistancePowerFalloff(center, point, DEFAULT_MAX_POWER, DEFAULT_FALLOFF_DISTANCE);
}

float QORVectors::DistancePowerFalloff(Vector3 center, Vector3 point, float maxPower, float zeroDistance) {
    const float d = Vector3::Distance(center, point);
    const float n = Mathf::Pow(Mathf::Min(d, zeroDistance) / zeroDistance, 1.0f / DEFAULT_FALLOFF_GAMMA);
    return Mathf::Lerp(maxPower, 0.0f, n);
}

void QORVectors::Forward2RightAndUp3(Vector3 forward, Vector3& up, Vector3& right) {
    const Vector3 f = forward;
    const Vector3 a(f.x, f.z, -f.y);
    const Vector3 b(f.y, f.z, f.x);
    if (std::fabs(Vector3::Dot(f, a)) < std::fabs(Vector3::Dot(f, b))) {
        right = Vector3::Cross(f, a).normalized();
        up = Vector3::Cross(f, right).normalized();
    } else {
        up = Vector3::Cross(f, b).normalized();
        right = Vector3::Cross(f, up).normalized();
    }
}

void QORVectors::Forward2RightAndUp(Vector3 forward, Vector3 /*debugPos*/, Vector3& up, Vector3& right) {
    const Vector3 f = forward;
    const float ax = std::fabs(f.x);
    const float ay = std::fabs(f.y);
    const float az = std::fabs(f.z);
    if (ay >= ax && ay >= az) {
        if (ay == 1.0f) {
            up = Vector3(0.0f, 0.0f, 1.0f);
            right = Vector3(1.0f, 0.0f, 0.0f);
            return;
        }
        const Vector3 t = Vector3(-f.z, 0.0f, f.x).normalized();
        up = Vector3::Cross(f, t).normalized();
        right = Vector3::Cross(f, up).normalized();
        up = Vector3::Cross(f, right).normalized();
        return;
    }
    const Vector3 t = Vector3(f.x, 1.0f, f.z).normalized();
    right = -Vector3::Cross(f, t).normalized();
    up = Vector3::Cross(f, right).normalized();
}

Vector3 QORVectors::CreateNormal(Vector3 p0, Vector3 p1, Vector3 forward) {
    const Vector3 d = (p1 - p0).normalized();
    const Vector3 n1 = Vector3::Cross(d, forward).normalized();
    const Vector3 n2 = Vector3::Cross(forward, n1).normalized();
    return Vector3::Cross(n2, forward).normalized();
}

}  // namespace QORMaths
