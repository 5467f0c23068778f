#pragma once
// A double-precision quaternion record (scalar q0 first) with its two products and rotation matrix.
namespace QORMaths {

class LumoQuaternionSimple {
public:
    static constexpr int X = 0;
    static constexpr int Y = 1;
    static constexpr int Z = 2;

    struct fquaternion {
        double q0 = 0.0;  // scalar part
        double q1 = 0.0;
        double q2 = 0.0;
        double q3 = 0.0;
    };

    // The Hamilton product A * B.
    static fquaternion qAxB(const fquaternion& qA, const fquaternion& qB);
    // conj(A) * B.
    static fquaternion qconjgAxB(const fquaternion& qA, const fquaternion& qB);
    // The same layout as QORQuaternions::Quaternion2Matrix.
    static void fRotationMatrixFromQuaternion(double (&R)[3][3], const fquaternion& q);
};

}  // namespace QORMaths
