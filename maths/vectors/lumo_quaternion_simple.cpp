/*
 * Multiplies quaternions and turns one into a 3x3 matrix, written out term by term in double
 * precision. The functions share no state and do not normalise, so unit length is up to the
 * caller.
 */
#include "maths/vectors/lumo_quaternion_simple.h"

namespace QORMaths {

LumoQuaternionSimple::fquaternion LumoQuaternionSimple::qAxB(const fquaternion& A, const fquaternion& B) {
    return {A.q0 * B.q0 - A.q1 * B.q1 - A.q2 * B.q2 - A.q3 * B.q3,
            A.q0 * B.q1 + A.q1 * B.q0 + A.q2 * B.q3 - A.q3 * B.q2,
            A.q0 * B.q2 - A.q1 * B.q3 + A.q2 * B.q0 + A.q3 * B.q1,
            A.q0 * B.q3 + A.q1 * B.q2 - A.q2 * B.q1 + A.q3 * B.q0};
}

// Equals qAxB with the vector part of A negated. For a unit A, passing A twice gives (1, 0, 0, 0).
LumoQuaternionSimple::fquaternion LumoQuaternionSimple::qconjgAxB(const fquaternion& A,
                                                                  const fquaternion& B) {
    return {A.q0 * B.q0 + A.q1 * B.q1 + A.q2 * B.q2 + A.q3 * B.q3,
            A.q0 * B.q1 - A.q1 * B.q0 - A.q2 * B.q3 + A.q3 * B.q2,
            A.q0 * B.q2 + A.q1 * B.q3 - A.q2 * B.q0 - A.q3 * B.q1,
            A.q0 * B.q3 - A.q1 * B.q2 + A.q2 * B.q1 - A.q3 * B.q0};
}

// The "- 1.0" on the diagonal assumes a unit q. A quarter turn about the third axis (q0 = q3 =
// 0.7071) gives R[0][1] = 1 and R[1][0] = -1.
void LumoQuaternionSimple::fRotationMatrixFromQuaternion(double (&R)[3][3], const fquaternion& q) {
    R[0][0] = 2.0 * q.q0 * q.q0 + 2.0 * q.q1 * q.q1 - 1.0;
    R[0][1] = 2.0 * q.q1 * q.q2 + 2.0 * q.q0 * q.q3;
    R[0][2] = 2.0 * q.q1 * q.q3 - 2.0 * q.q0 * q.q2;
    R[1][0] = 2.0 * q.q1 * q.q2 - 2.0 * q.q0 * q.q3;
    R[1][1] = 2.0 * q.q0 * q.q0 + 2.0 * q.q2 * q.q2 - 1.0;
    R[1][2] = 2.0 * q.q2 * q.q3 + 2.0 * q.q0 * q.q1;
    R[2][0] = 2.0 * q.q1 * q.q3 + 2.0 * q.q0 * q.q2;
    R[2][1] = 2.0 * q.q2 * q.q3 - 2.0 * q.q0 * q.q1;
    R[2][2] = 2.0 * q.q0 * q.q0 + 2.0 * q.q3 * q.q3 - 1.0;
}

}  // namespace QORMaths
