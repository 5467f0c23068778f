/*
 * Converts rotations between quaternions and Euler angles, axis and angle, or directions, and
 * blends two of them. LookRotation builds three axes for FromRotationRows, but falls back to
 * FromToRotation, which in turn uses AngleAxis for opposite directions. RotateTowards measures
 * with Angle and steps with SlerpUnclamped. The matrix conversion and both blends end in
 * Normalize, which keeps rounding from building up when results are fed back in.
 */
#include "engine/math/quaternion.h"

namespace engine {
namespace {

// Keeps an angle in [0, 360): tiny negative results of atan2 must not come back as 360.
float WrapDegrees(float degrees) {
    // Floor rounds towards minus infinity, so negatives wrap too: -90 / 360 floors to -1 and gives
    // 270.
    float wrapped = degrees - Mathf::Floor(degrees / 360.0f) * 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    if (wrapped < 0.0f) wrapped = 0.0f;
    return wrapped;
}

// Rotation matrix (row-major 3x3) to quaternion, the numerically careful branch choice.
Quaternion FromRotationRows(float m00, float m01, float m02, float m10, float m11, float m12, float m20,
                            float m21, float m22) {
    Quaternion q;
    float trace = m00 + m11 + m22;
    // Each branch takes one component from the diagonal and divides by s, four times that
    // component, so it must not be near zero. A half turn about X has trace -1 and w = 0, which
    // would divide by zero here; the m00 branch gets s = 4 and x = 1.
    if (trace > 0.0f) {
        float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        q.w = 0.25f * s;
        q.x = (m21 - m12) / s;
        q.y = (m02 - m20) / s;
        q.z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q.w = (m21 - m12) / s;
        q.x = 0.25f * s;
        q.y = (m01 + m10) / s;
        q.z = (m02 + m20) / s;
    } else if (m11 > m22) {
        float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q.w = (m02 - m20) / s;
        q.x = (m01 + m10) / s;
        q.y = 0.25f * s;
        q.z = (m12 + m21) / s;
    } else {
        float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q.w = (m10 - m01) / s;
        q.x = (m02 + m20) / s;
        q.y = (m12 + m21) / s;
        q.z = 0.25f * s;
    }
    return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    float sx = Mathf::Sin(hx), cx = Mathf::Cos(hx);
    float sy = Mathf::Sin(hy), cy = Mathf::Cos(hy);
    float sz = Mathf::Sin(hz), cz = Mathf::Cos(hz);
    // Ry * Rx * Rz written out.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    // The matrix formulas need unit length. The all-zero marker becomes identity here and reports
    // (0, 0, 0).
    Quaternion q = Normalize(*this);
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Entries of the rotation matrix R = Ry * Rx * Rz that carry the three angles.
    float m12 = 2.0f * (yz - wx);
    float m10 = 2.0f * (xy + wz);
    float m11 = 1.0f - 2.0f * (xx + zz);
    float m02 = 2.0f * (xz + wy);
    float m22 = 1.0f - 2.0f * (xx + yy);
    float m00 = 1.0f - 2.0f * (yy + zz);
    float m20 = 2.0f * (xz - wy);
    // m12 is -sin(x); rounding can push it just past 1, where Asin has no result.
    float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = Mathf::Asin(sinX);
    float ey, ez;
    // Both Atan2 pairs carry the factor cos(x), which cancels in the ratio but vanishes near the
    // poles.
    if (Mathf::Abs(sinX) < 0.9999999f) {
        ey = Mathf::Atan2(m02, m22);
        ez = Mathf::Atan2(m10, m11);
    } else {
        // Looking straight up or down: z and y turn about the same axis; put it all in y.
        ey = Mathf::Atan2(-m20, m00);
        // At x = 90 the matrix holds just y - z, so y = 50, z = 20 comes back as y = 30, z = 0.
        ez = 0.0f;
    }
    // Asin covers -90 to 90, so a larger x returns as an equivalent triple: Euler(120, 0, 0) reads
    // back as (60, 180, 180).
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
            WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    float mag = axis.magnitude();
    if (mag < Vector3::kEpsilon) return identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = Mathf::Sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, Mathf::Cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    degrees = 2.0f * Mathf::Acos(w) * Mathf::Rad2Deg;
    float s = Mathf::Sqrt(1.0f - w * w);
    // s is the sine of the half angle. Near zero the axis cannot be recovered, so an arbitrary
    // unit axis is given.
    if (s < 0.0001f) {
        axis = Vector3::right();
    } else {
        axis = Vector3(q.x / s, q.y / s, q.z / s);
    }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0.0f) return identity();
    Vector3 x = Vector3::Cross(up, z);
    // The length of x also scales with up, so a zero up takes this path too.
    if (x.sqrMagnitude() < 1e-12f) {
        // Up is parallel to forward: any perpendicular up will do; turn from +z directly.
        return FromToRotation(Vector3::forward(), z);
    }
    x.Normalize();
    // z and x are perpendicular unit vectors, so y needs no normalising; it is up with its part
    // along forward removed.
    Vector3 y = Vector3::Cross(z, x);
    // Columns are the rotated axes.
    return FromRotationRows(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float dot = Vector3::Dot(a, b);
    // This cosine is about 0.08 degrees; smaller turns are dropped.
    if (dot >= 1.0f - 1e-6f) return identity();
    if (dot <= -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // A direction along X makes the first cross product zero; it cannot be parallel to Y as
        // well.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis.normalized());
    }
    Vector3 c = Vector3::Cross(a, b);
    // (sin, 1 + cos) of the full angle is the half-angle quaternion scaled by 2cos(half), which
    // Normalize removes. That scale reaches zero at 180 degrees, hence the branch above.
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + dot));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle: 0.7071 gives 90 degrees. Inputs must be
    // unit length. Nearly equal rotations give exactly 0, which RotateTowards tests for.
    return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float mag = Mathf::Sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        // Take the short way round.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa, wb;
    // Below about 1.8 degrees sinTheta nears zero and the division would lose precision, so linear
    // weights stand in.
    if (cosTheta > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = Mathf::Acos(Mathf::Min(cosTheta, 1.0f));
        float sinTheta = Mathf::Sin(theta);
        wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
        wb = Mathf::Sin(t * theta) / sinTheta;
    }
    // If b was negated, t = 1 yields -b: the same rotation, yet operator== reports it as different
    // from b.
    return Normalize(
        Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t, wb = t * sign;
    return Normalize(
        Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. Min stops overshoot; a negative limit
    // turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
