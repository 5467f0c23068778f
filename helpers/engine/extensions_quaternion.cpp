/*
 * Builds rotations and directions from quaternions by composing engine operations. Local turns and
 * steps multiply on the right of me, so they act about its own axes. Rotation4EulerSpeed and
 * RotateByDeltaTime fit together: the first turns angular speeds into a rotation and a time
 * factor, the second applies such a rotation for a tick. The Average overloads all go through
 * AverageOf.
 */
#include "helpers/engine/extensions_quaternion.h"

#include <initializer_list>

#include "maths/vectors/extensions_vectors.h"

namespace QORHelpers::ExtensionsQuaternion {
namespace {
// The list must not be empty, as its first element is read at once and sets the hemisphere for the
// rest. Each term added has a dot product with it of zero or more, so unit inputs cannot cancel
// out. For (0, 0, 0, 1) and (0, 0, 0, -1) the second is flipped, the sum is (0, 0, 0, 2), and the
// result is the identity.
engine::Quaternion AverageOf(std::initializer_list<engine::Quaternion> qs) {
    const engine::Quaternion first = *qs.begin();
    engine::Quaternion sum{0.0f, 0.0f, 0.0f, 0.0f};
    for (const auto& q : qs) {
        const float sign =
            engine::Quaternion::Dot(first, q) < 0.0f ? -1.0f : 1.0f;  // q and -q are one rotation
        sum.x += q.x * sign;
        sum.y += q.y * sign;
        sum.z += q.z * sign;
        sum.w += q.w * sign;
    }
    return engine::Quaternion::Normalize(sum);
}
}  // namespace

// The length is a plain factor: a negative one gives the backward direction.
engine::Vector3 Forward(engine::Quaternion me, float length) {
    return (me * engine::Vector3::forward()) * length;
}
engine::Vector3 Right(engine::Quaternion me, float length) {
    return (me * engine::Vector3::right()) * length;
}
engine::Vector3 Up(engine::Quaternion me, float length) { return (me * engine::Vector3::up()) * length; }

engine::Quaternion Heading(engine::Quaternion me, float headingRight) {
    return me * engine::Quaternion::Euler(0.0f, headingRight, 0.0f);
}
engine::Quaternion Pitch(engine::Quaternion me, float pitchDown) {
    return me * engine::Quaternion::Euler(pitchDown, 0.0f, 0.0f);
}
engine::Quaternion Roll(engine::Quaternion me, float rollLeft) {
    return me * engine::Quaternion::Euler(0.0f, 0.0f, rollLeft);
}

engine::Quaternion RotationToOther(engine::Quaternion me, engine::Quaternion to) {
    return engine::Quaternion::Inverse(me) * to;
}

engine::Quaternion Inverse(engine::Quaternion me) { return engine::Quaternion::Inverse(me); }

QORMaths::QuaternionD RotationToOther(const QORMaths::QuaternionD& me, const QORMaths::QuaternionD& to) {
    return QORMaths::QuaternionD::Inverse(me) * to;
}

// The relative rotation from me to the identity is Inverse(me) * identity, which is the inverse
// itself.
QORMaths::QuaternionD RotationOpposite(const QORMaths::QuaternionD& me) {
    return RotationToOther(me, QORMaths::QuaternionD::identity);
}

bool IsInvalid(engine::Quaternion me) { return me.x == 0.0f && me.y == 0.0f && me.z == 0.0f && me.w == 0.0f; }

bool IsIdentity(engine::Quaternion me) { return me == engine::Quaternion::identity(); }

// The speed is the turn made in one unit of tick: 10 degrees with a tick of 0.5 turns 5 degrees.
// Being unclamped, a tick of 2 goes on to 20 instead of stopping at 10.
engine::Quaternion RotateByDeltaTime(engine::Quaternion me, engine::Quaternion speed, float tick) {
    return engine::Quaternion::SlerpUnclamped(me, me * speed, tick);
}

engine::Quaternion SafeTowards(engine::Quaternion me, engine::Quaternion target, float angleStep) {
    return engine::Quaternion::RotateTowards(me, target, angleStep);
}

engine::Quaternion Rotation4EulerSpeed(engine::Vector3 eulerSpeeds, float& outMultiplier) {
    // Set before the test, so the caller always receives a usable factor.
    outMultiplier = 1.0f;
    const float biggest = ExtensionsVectors::BiggestAbsComponent(eulerSpeeds);
    if (biggest > CLAMP_EULER_VALUE) {
        // A quaternion cannot tell a turn of 250 degrees from one of -110, so large speeds are
        // shrunk and the lost size goes into the factor. Speeds (250, 50, 0) become (100, 20, 0)
        // with a factor of 2.5. One divisor for all axes keeps their ratio. The literal 100 must
        // stay equal to CLAMP_EULER_VALUE.
        outMultiplier = biggest / 100.0f;
        eulerSpeeds = eulerSpeeds / biggest * 100.0f;
    }
    return engine::Quaternion::Euler(eulerSpeeds);
}

engine::Quaternion Average(engine::Quaternion me, engine::Quaternion q1) { return AverageOf({me, q1}); }
engine::Quaternion Average(engine::Quaternion me, engine::Quaternion q1, engine::Quaternion q2) {
    return AverageOf({me, q1, q2});
}
engine::Quaternion Average(engine::Quaternion me, engine::Quaternion q1, engine::Quaternion q2,
                           engine::Quaternion q3) {
    return AverageOf({me, q1, q2, q3});
}

}  // namespace QORHelpers::ExtensionsQuaternion
