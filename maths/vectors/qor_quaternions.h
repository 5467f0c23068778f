#pragma once
// Quaternion helpers over the engine's single-precision quaternion: single-axis rotations, Euler
// angles out of a quaternion, a quaternion as a (transposed) matrix, a quaternion from a rotation
// vector.
#include <cstddef>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace QORMaths {

class QORQuaternions {
public:
    static engine::Quaternion RotationX(float angle) { return engine::Quaternion::Euler(angle, 0.0f, 0.0f); }
    static engine::Quaternion RotationY(float angle) { return engine::Quaternion::Euler(0.0f, angle, 0.0f); }
    static engine::Quaternion RotationZ(float angle) { return engine::Quaternion::Euler(0.0f, 0.0f, angle); }
    static engine::Quaternion RotationXYZ(float x, float y, float z) {
        return engine::Quaternion::Euler(x, y, z);
    }
    // Three independent engine-random angles in -180..180 as an Euler rotation.
    static engine::Quaternion Random();
    // In radians.
    static engine::Vector3 EulersFromQuaternion(engine::Quaternion q);
    // The transpose of the engine's own rotation matrix of pq (identity outside the 3x3 block).
    static engine::Matrix4x4 Quaternion2Matrix(engine::Quaternion pq);
    // Q[0] is the scalar: rv[3] when rv has four entries, else sqrt(1 - |rv|^2) (0 when that is
    // not positive); Q[1..3] = rv[0..2]. Q holds four entries; rv at least three (fewer: Q is left
    // unchanged and the call is logged).
    static void QuaternionFromVector(float (&Q)[4], const float* rv, std::size_t rvCount);
};

}  // namespace QORMaths
