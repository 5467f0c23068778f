#pragma once
// Rotation axes scaled to a length, turns about a rotation's own axes, relative rotations, the
// never-set test, per-time-step rotation and per-axis angular speeds turned into a step rotation.
// Angles in degrees.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "maths/vectors/quaternion_d.h"

namespace QORHelpers::ExtensionsQuaternion {

inline constexpr float CLAMP_EULER_VALUE = 100.0f;

engine::Vector3 Forward(engine::Quaternion me, float length);
engine::Vector3 Right(engine::Quaternion me, float length);
engine::Vector3 Up(engine::Quaternion me, float length);
engine::Quaternion Heading(engine::Quaternion me, float headingRight);
engine::Quaternion Pitch(engine::Quaternion me, float pitchDown);
engine::Quaternion Roll(engine::Quaternion me, float rollLeft);
// Inverse(me) * to: applied after me it gives to.
engine::Quaternion RotationToOther(engine::Quaternion me, engine::Quaternion to);
engine::Quaternion Inverse(engine::Quaternion me);
// The double-precision forms: Inverse(me) * to by the Hamilton product, and me's inverse.
QORMaths::QuaternionD RotationToOther(const QORMaths::QuaternionD& me, const QORMaths::QuaternionD& to);
QORMaths::QuaternionD RotationOpposite(const QORMaths::QuaternionD& me);
// All four components exactly zero (-0 included): a rotation never set.
bool IsInvalid(engine::Quaternion me);
bool IsIdentity(engine::Quaternion me);
// Unclamped slerp from me to me * speed by tick.
engine::Quaternion RotateByDeltaTime(engine::Quaternion me, engine::Quaternion speed, float tick);
engine::Quaternion SafeTowards(engine::Quaternion me, engine::Quaternion target, float angleStep);
// The Euler rotation of the speeds, rescaled so the largest stays within +-100 degrees;
// outMultiplier receives the factor the caller applies to its frame time (1 when not rescaled).
engine::Quaternion Rotation4EulerSpeed(engine::Vector3 eulerSpeeds, float& outMultiplier);
// True averages: the inputs brought into one hemisphere, summed and normalised (equal inputs give
// that rotation back; two inputs give their slerp midpoint).
engine::Quaternion Average(engine::Quaternion me, engine::Quaternion q1);
engine::Quaternion Average(engine::Quaternion me, engine::Quaternion q1, engine::Quaternion q2);
engine::Quaternion Average(engine::Quaternion me, engine::Quaternion q1, engine::Quaternion q2,
                           engine::Quaternion q3);

}  // namespace QORHelpers::ExtensionsQuaternion
