/*
 * Turns one vector toward another along the arc between their directions, handling length apart
 * from direction. RotateTowards measures the angle, turns its radian limit into a fraction of that
 * angle and passes two unit vectors to SlerpUnclamped. Both use straight-line movement when either
 * length is at most kEpsilon, because such a vector has no usable direction.
 */
#include "engine/math/vector3.h"

namespace engine {

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lengthA = a.magnitude(), lengthB = b.magnitude();
    if (lengthA <= kEpsilon || lengthB <= kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lengthA, dirB = b / lengthB;
    float length = lengthA + (lengthB - lengthA) * t;
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float theta = Mathf::Acos(dot) * t;
    // The part of dirB perpendicular to dirA; once normalised it is the second axis of the turning
    // plane.
    Vector3 relative = dirB - dirA * dot;
    if (relative.sqrMagnitude() <= kEpsilon * kEpsilon) {
        // Parallel: nothing to turn around (or any axis would do for opposite directions).
        return LerpUnclamped(dirA, dirB, t).normalized() * length;
    }
    relative.Normalize();
    return (dirA * Mathf::Cos(theta) + relative * Mathf::Sin(theta)) * length;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lengthCurrent = current.magnitude(), lengthTarget = target.magnitude();
    if (lengthCurrent <= kEpsilon || lengthTarget <= kEpsilon)
        return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dirCurrent = current / lengthCurrent, dirTarget = target / lengthTarget;
    float angle = Mathf::Acos(Mathf::Clamp(Dot(dirCurrent, dirTarget), -1.0f, 1.0f));
    float newLength = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    if (angle <= 0.0f) return dirTarget * newLength;
    // With 0.5 rad allowed and 2 rad between the directions, t is 0.25.
    float t = Mathf::Min(1.0f, maxRadiansDelta / angle);
    return SlerpUnclamped(dirCurrent, dirTarget, t).normalized() * newLength;
}

}  // namespace engine
