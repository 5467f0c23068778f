/*
 * Makes random rotations, and converts quaternions to Euler angles or a matrix and rotation
 * vectors to quaternions. The conversions work in single precision and assume unit input without
 * checking it.
 */
#include "maths/vectors/qor_quaternions.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/log.h"
#include "maths/random/qor_randoms.h"

namespace QORMaths {

using engine::Mathf;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

Quaternion QORQuaternions::Random() { return Quaternion::Euler(QORRandoms::RandomVector3(180.0f)); }

// The components come out as the turns about x, z and y, in that order. A pure 30 degree turn
// about z has 2wz = 0.5, so the result's y is asin(0.5), about 0.524.
Vector3 QORQuaternions::EulersFromQuaternion(Quaternion q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    return {Mathf::Atan2(2.0f * w * x - 2.0f * y * z, 1.0f - 2.0f * x * x - 2.0f * z * z),
            Mathf::Asin(2.0f * x * y + 2.0f * w * z),
            Mathf::Atan2(2.0f * w * y - 2.0f * x * z, 1.0f - 2.0f * y * y - 2.0f * z * z)};
}

// A quarter turn about z (z = w = 0.7071) gives m(0, 1) = 1 and m(1, 0) = -1.
Matrix4x4 QORQuaternions::Quaternion2Matrix(Quaternion pq) {
    const float x = pq.x, y = pq.y, z = pq.z, w = pq.w;
    Matrix4x4 m = Matrix4x4::identity();
    m(0, 0) = 2.0f * w * w + 2.0f * x * x - 1.0f;
    m(0, 1) = 2.0f * x * y + 2.0f * w * z;
    m(0, 2) = 2.0f * x * z - 2.0f * w * y;
    m(1, 0) = 2.0f * x * y - 2.0f * w * z;
    m(1, 1) = 2.0f * w * w + 2.0f * y * y - 1.0f;
    m(1, 2) = 2.0f * y * z + 2.0f * w * x;
    m(2, 0) = 2.0f * x * z + 2.0f * w * y;
    m(2, 1) = 2.0f * y * z - 2.0f * w * x;
    m(2, 2) = 2.0f * w * w + 2.0f * z * z - 1.0f;
    return m;
}

void QORQuaternions::QuaternionFromVector(float (&Q)[4], const float* rv, std::size_t rvCount) {
    if (rv == nullptr || rvCount < 3) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "QuaternionFromVector: a rotation vector needs three entries");
        return;
    }
    if (rvCount > 3) {
        Q[0] = rv[3];
    } else {
        // The scalar is rebuilt from unit length, taking the non-negative root: (0.6, 0, 0) leaves
        // 0.64 and gives 0.8. The test keeps a vector slightly longer than 1 from reaching sqrt
        // with a negative value.
        const float rest = 1.0f - rv[0] * rv[0] - rv[1] * rv[1] - rv[2] * rv[2];
        Q[0] = rest > 0.0f ? std::sqrt(rest) : 0.0f;
    }
    Q[1] = rv[0];
    Q[2] = rv[1];
    Q[3] = rv[2];
}

}  // namespace QORMaths
