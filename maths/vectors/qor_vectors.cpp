/*
 * Converts between angles and directions, measures signed and full-circle angles, and derives axes
 * and edge normals from a forward direction. The signed angle functions take the size from
 * UnsignedAngle and then pick the sign from a dot or cross product. CreateEdgeNormals runs
 * CreateNormal's steps on four edges at once where SSE2 is available and calls CreateNormal itself
 * for the rest, so the two must change together. The functions share no mutable state.
 */
#include "maths/vectors/qor_vectors.h"

#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "engine/math/mathf.h"

namespace QORMaths {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

Vector2 QORVectors::AngleToVectorXY(float angledeg) { return AngleToVectorXY_Rad(angledeg * kDeg2Rad); }

// Sine goes to x and cosine to y, the reverse of the usual order, which puts zero at up and makes
// angles grow clockwise.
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
    // Rounding can push the dot of two unit vectors just past 1, where acos gives not-a-number;
    // the clamp prevents that.
    return Mathf::Acos(Mathf::Clamp(dot, -1.0f, 1.0f)) * kRad2Deg;
}

float QORVectors::UnsignedAngle(Vector3 from, Vector3 to) {
    const float dot = Vector3::Dot(from.normalized(), to.normalized());
    return Mathf::Acos(Mathf::Clamp(dot, -1.0f, 1.0f)) * kRad2Deg;
}

float QORVectors::Angle4Vector2_180(Vector2 a) {
    float angle = UnsignedAngle(Vector2(0.0f, 1.0f), a);
    // The unsigned angle cannot tell left from right, so the sign of x decides: (-1, 0) measures
    // 90 and becomes -90. Straight down has x = 0 and stays at 180.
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
    // Adding a full turn before fmod moves negatives into range and leaves the others unchanged:
    // -90 becomes 270, and 0 becomes 360 and then 0 again.
    return std::fmod(angle + 360.0f, 360.0f);
}

float QORVectors::AngleBetween_LR(Vector3 a, Vector3 b) {
    float angle = UnsignedAngle(a, b);
    // With a = +Z and b = +X the cross product is +Y, so the angle stays positive. When its y is
    // zero, as for two vectors in one vertical plane, the angle also stays positive.
    if (Vector3::Cross(a, b).y < 0.0f) angle = -angle;
    return std::fmod(angle, 360.0f);
}

float QORVectors::AngleBetween_360(Vector3 a, Vector3 b) {
    return std::fmod(AngleBetween_LR(a, b) + 360.0f, 360.0f);
}

// Atan2 receives the 2D cross and dot products. Both carry the same factor of the two lengths, so
// the ratio gives the angle even when the inputs are not normalised.
float QORVectors::AngleBetweenNormalsInRad(Vector2 vec1, Vector2 vec2) {
    return Mathf::Atan2(vec1.x * vec2.y - vec1.y * vec2.x, vec1.x * vec2.x + vec1.y * vec2.y);
}

float QORVectors::AngleBetweenNormalsInDeg(Vector2 vec1, Vector2 vec2) {
    return AngleBetweenNormalsInRad(vec1, vec2) * kRad2Deg;
}

// The x result is the elevation of the point in the YZ plane and the y result its heading in the
// XZ plane, both measured from +Z: (0, 1, 1) gives (45, 0).
Vector2 QORVectors::CalcEulerAngles(Vector3 localPoint) {
    return {Mathf::Atan2(localPoint.y, localPoint.z) * kRad2Deg,
            Mathf::Atan2(localPoint.x, localPoint.z) * kRad2Deg};
}

float QORVectors::Center4Angles360(float deg1, float deg2) {
    // Inputs lie within a few turns of the circle; the loops are bounded so that an infinite or
    // absurd angle cannot hang the caller.
    constexpr int kMaxTurns = 4096;
    if (!std::isfinite(deg1) || !std::isfinite(deg2)) return std::numeric_limits<float>::quiet_NaN();
    // Both angles are lifted together, even if just one is negative, so their difference is kept:
    // -30 and 50 become 330 and 410, whose mean 370 is brought back to 10 below. Angles 350 and 10
    // need no lift and give 180.
    for (int i = 0; i < kMaxTurns && (deg1 < 0.0f || deg2 < 0.0f); ++i) {
        deg1 += 360.0f;
        deg2 += 360.0f;
    }
    float mean = (deg1 + deg2) / 2.0f;
    for (int i = 0; i < kMaxTurns && mean >= 360.0f; ++i) mean -= 360.0f;
    return mean;
}

// Comparisons with not-a-number are false, so such a coordinate leaves both bounds of its axis as
// they were.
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
    // denorm_min is the smallest positive float, so the test passes only for a squared distance of
    // zero. Differences so small that their squares underflow to zero also count as equal.
    return (v1 - v2).sqrMagnitude() < std::numeric_limits<float>::denorm_min();
}

bool QORVectors::EqualsFast(Vector3 v1, Vector3 v2) {
    return (v1 - v2).sqrMagnitude() < std::numeric_limits<float>::denorm_min();
}

Vector2 QORVectors::ScaleInsideFromCornerUnit(Vector2 p, float scale, float aspect) {
    // Picks the corner of the -1..1 square in the quadrant of p, with zero counted as positive.
    // That corner stays fixed while p moves relative to it: p = (0.5, 0.5) with scale 0.5 and
    // aspect 1 gives (0.75, 0.75).
    const Vector2 c(p.x < 0.0f ? -1.0f : 1.0f, p.y < 0.0f ? -1.0f : 1.0f);
    return {c.x + (p.x - c.x) * scale, c.y + (p.y - c.y) * scale * aspect};
}

float QORVectors::DistancePowerFalloff(Vector3 center, Vector3 point) {
    return DistancePowerFalloff(center, point, DEFAULT_MAX_POWER, DEFAULT_FALLOFF_DISTANCE);
}

float QORVectors::DistancePowerFalloff(Vector3 center, Vector3 point, float maxPower, float zeroDistance) {
    const float d = Vector3::Distance(center, point);
    // Min caps the ratio at 1, so points beyond zeroDistance also get zero power. With the
    // defaults, distance 2 gives 0.5 to the power 1.25, about 0.42, and so a power of about 2.9.
    const float n = Mathf::Pow(Mathf::Min(d, zeroDistance) / zeroDistance, 1.0f / DEFAULT_FALLOFF_GAMMA);
    return Mathf::Lerp(maxPower, 0.0f, n);
}

void QORVectors::Forward2RightAndUp3(Vector3 forward, Vector3& up, Vector3& right) {
    const Vector3 f = forward;
    const Vector3 a(f.x, f.z, -f.y);
    const Vector3 b(f.y, f.z, f.x);
    // Both helper vectors reorder the components of forward and have its length, so the smaller
    // dot marks the one further from parallel. Crossing with that one keeps the product away from
    // zero.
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
        // For a unit forward this means straight up or down, where x and z are zero and t below
        // would have no direction.
        if (ay == 1.0f) {
            up = Vector3(0.0f, 0.0f, 1.0f);
            right = Vector3(1.0f, 0.0f, 0.0f);
            return;
        }
        // t is horizontal and perpendicular to forward. The second cross product makes right the
        // opposite of t, and the third replaces the first up with its opposite, so the order of
        // these lines matters.
        const Vector3 t = Vector3(-f.z, 0.0f, f.x).normalized();
        up = Vector3::Cross(f, t).normalized();
        right = Vector3::Cross(f, up).normalized();
        up = Vector3::Cross(f, right).normalized();
        return;
    }
    // t differs from forward only in height before normalising, so their cross product has no y
    // and right stays horizontal. Forward +Z gives right +X and up +Y.
    const Vector3 t = Vector3(f.x, 1.0f, f.z).normalized();
    right = -Vector3::Cross(f, t).normalized();
    up = Vector3::Cross(f, right).normalized();
}

// Crossing back through n2 drops the part of the edge that lies along forward, so the normal is
// perpendicular to both. An edge along +X with forward +Z gives (0, -1, 0); swapping p0 and p1
// flips it.
Vector3 QORVectors::CreateNormal(Vector3 p0, Vector3 p1, Vector3 forward) {
    const Vector3 d = (p1 - p0).normalized();
    const Vector3 n1 = Vector3::Cross(d, forward).normalized();
    const Vector3 n2 = Vector3::Cross(forward, n1).normalized();
    return Vector3::Cross(n2, forward).normalized();
}

#if defined(__SSE2__)
namespace {

// Four vectors, one per lane.
struct Lanes3 {
    __m128 x, y, z;
};

// Vector3::Normalize per lane: divided by the magnitude above kEpsilon, else zero.
Lanes3 NormalizeLanes(Lanes3 v) {
    const __m128 mag =
        _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(v.x, v.x), _mm_mul_ps(v.y, v.y)), _mm_mul_ps(v.z, v.z)));
    // Lanes too short to normalise may divide by zero; the all-zero mask then clears whatever the
    // division left in them.
    const __m128 keep = _mm_cmpgt_ps(mag, _mm_set1_ps(Vector3::kEpsilon));
    return {_mm_and_ps(keep, _mm_div_ps(v.x, mag)), _mm_and_ps(keep, _mm_div_ps(v.y, mag)),
            _mm_and_ps(keep, _mm_div_ps(v.z, mag))};
}

// Vector3::Cross per lane.
Lanes3 CrossLanes(Lanes3 a, Lanes3 b) {
    return {_mm_sub_ps(_mm_mul_ps(a.y, b.z), _mm_mul_ps(a.z, b.y)),
            _mm_sub_ps(_mm_mul_ps(a.z, b.x), _mm_mul_ps(a.x, b.z)),
            _mm_sub_ps(_mm_mul_ps(a.x, b.y), _mm_mul_ps(a.y, b.x))};
}

}  // namespace
#endif

void QORVectors::CreateEdgeNormals(const Vector3* points, int edgeCount, Vector3 forward, Vector3* normals) {
    int e = 0;
#if defined(__SSE2__)
    const Lanes3 f{_mm_set1_ps(forward.x), _mm_set1_ps(forward.y), _mm_set1_ps(forward.z)};
    // Only full groups of four run here, and e carries on into the scalar loop: with 10 edges, 0
    // to 7 are done here and 8 and 9 below.
    for (; e + 4 <= edgeCount; e += 4) {
        // The edges are regrouped into one array per component to match the lanes. The aligned
        // loads and stores need these arrays on 16-byte boundaries.
        alignas(16) float dx[4], dy[4], dz[4];
        for (int k = 0; k < 4; ++k) {
            const Vector3 d = points[2 * (e + k) + 1] - points[2 * (e + k)];
            dx[k] = d.x;
            dy[k] = d.y;
            dz[k] = d.z;
        }
        const Lanes3 d = NormalizeLanes({_mm_load_ps(dx), _mm_load_ps(dy), _mm_load_ps(dz)});
        const Lanes3 n1 = NormalizeLanes(CrossLanes(d, f));
        const Lanes3 n2 = NormalizeLanes(CrossLanes(f, n1));
        const Lanes3 n = NormalizeLanes(CrossLanes(n2, f));
        alignas(16) float nx[4], ny[4], nz[4];
        _mm_store_ps(nx, n.x);
        _mm_store_ps(ny, n.y);
        _mm_store_ps(nz, n.z);
        for (int k = 0; k < 4; ++k) {
            const Vector3 result(nx[k], ny[k], nz[k]);
            normals[2 * (e + k)] = result;
            normals[2 * (e + k) + 1] = result;
        }
    }
#endif
    for (; e < edgeCount; ++e) {
        const Vector3 n = CreateNormal(points[2 * e], points[2 * e + 1], forward);
        normals[2 * e] = n;
        normals[2 * e + 1] = n;
    }
}

}  // namespace QORMaths
