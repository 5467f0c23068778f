/*
 * Builds rotation matrices from sensor readings or rotation vectors, reads angles out of them and
 * remaps their axes. Matrices are row by row with 9 or 16 elements, and the span's length alone
 * selects the layout; with 16, the rotation sits in the upper left 3 x 3 part. The functions keep
 * no state between calls. In double precision the output of OrientationMatrix4Gravity9Magnetic can
 * go through remapCoordinateSystem and on to getOrientation.
 */
#include "input/google_sensors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace QORCore::QORSensors {

namespace {

bool MatrixLength(std::size_t n) { return n == 9 || n == 16; }

// The 3 x 3 part of a matrix of 9 or 16 elements; zeros for any other length.
std::array<float, 9> Rotation3x3(std::span<const float> m) {
    // Starts as zeros, so an unsupported length makes the angles in getAngleChange come out as 0
    // instead of reading past the end.
    std::array<float, 9> r{};
    if (m.size() == 9) {
        std::copy(m.begin(), m.end(), r.begin());
    } else if (m.size() == 16) {
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) r[row * 3 + col] = m[static_cast<std::size_t>(row * 4 + col)];
    }
    return r;
}

template <class T>
void MatrixFromQuaternion(std::span<T> R, std::span<const T> v) {
    // On a wrong length R is left untouched and the caller is not told.
    if (!MatrixLength(R.size()) || v.size() < 3) return;
    const T q1 = v[0];
    const T q2 = v[1];
    const T q3 = v[2];
    T q0;
    if (v.size() >= 4) {
        q0 = v[3];
    } else {
        // With three components the fourth follows from unit length: (0, 0, 0.6) gives 1 - 0.36 =
        // 0.64 and so 0.8. Rounding can push the sum of squares above 1, and the clamp keeps the
        // square root from giving NaN.
        q0 = T(1) - q1 * q1 - q2 * q2 - q3 * q3;
        q0 = q0 > T(0) ? static_cast<T>(std::sqrt(q0)) : T(0);
    }
    // The usual unit quaternion to matrix formula with the factor 2 folded into each product; the
    // input is not normalised here. With q3 and q0 both at the square root of 0.5, the rows become
    // (0, -1, 0), (1, 0, 0), (0, 0, 1), a quarter turn about z.
    const T sq_q1 = T(2) * q1 * q1;
    const T sq_q2 = T(2) * q2 * q2;
    const T sq_q3 = T(2) * q3 * q3;
    const T q1_q2 = T(2) * q1 * q2;
    const T q3_q0 = T(2) * q3 * q0;
    const T q1_q3 = T(2) * q1 * q3;
    const T q2_q0 = T(2) * q2 * q0;
    const T q2_q3 = T(2) * q2 * q3;
    const T q1_q0 = T(2) * q1 * q0;
    const T rows[3][3] = {{T(1) - sq_q2 - sq_q3, q1_q2 - q3_q0, q1_q3 + q2_q0},
                          {q1_q2 + q3_q0, T(1) - sq_q1 - sq_q3, q2_q3 - q1_q0},
                          {q1_q3 - q2_q0, q2_q3 + q1_q0, T(1) - sq_q1 - sq_q2}};
    const std::size_t stride = R.size() == 16 ? 4 : 3;
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t col = 0; col < 3; ++col) R[row * stride + col] = rows[row][col];
    if (R.size() == 16) {
        R[3] = R[7] = R[11] = R[12] = R[13] = R[14] = T(0);
        R[15] = T(1);
    }
}

// A 3 x 3 matrix into R (9 or 16 long: then with a zero fourth row and column and 1 at the end).
void WriteMatrix(std::span<double> R, const double (&rows)[3][3]) {
    const std::size_t stride = R.size() == 16 ? 4 : 3;
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t col = 0; col < 3; ++col) R[row * stride + col] = rows[row][col];
    if (R.size() == 16) {
        R[3] = R[7] = R[11] = R[12] = R[13] = R[14] = 0.0;
        R[15] = 1.0;
    }
}

}  // namespace

bool GoogleSensors::OrientationMatrix4Gravity9Magnetic(std::span<double> R, std::span<double> I,
                                                       engine::Vector3d gravity,
                                                       engine::Vector3d geomagnetic) {
    // An empty span means that matrix is not wanted. Any other unsupported length fails before
    // either output is written.
    if ((!R.empty() && !MatrixLength(R.size())) || (!I.empty() && !MatrixLength(I.size()))) return false;
    double Ax = gravity.x, Ay = gravity.y, Az = gravity.z;
    const double normsqA = Ax * Ax + Ay * Ay + Az * Az;
    const double g = 9.81;
    // Compared with a squared length, so 0.01 stands for a tenth of g: readings below about 0.98
    // are refused.
    const double freeFallGravitySquared = 0.01 * g * g;
    if (normsqA < freeFallGravitySquared) return false;  // the device is in free fall (or no gravity)
    const double Ex = geomagnetic.x, Ey = geomagnetic.y, Ez = geomagnetic.z;
    // H is the cross product of the magnetic field and gravity, so it is horizontal and points
    // east. It uses the raw vectors because the length test below applies to their product.
    double Hx = Ey * Az - Ez * Ay;
    double Hy = Ez * Ax - Ex * Az;
    double Hz = Ex * Ay - Ey * Ax;
    const double normH = std::sqrt(Hx * Hx + Hy * Hy + Hz * Hz);
    // Also guards the division that follows.
    if (normH < 0.1) return false;  // near free space or the field points along gravity
    const double invH = 1.0 / normH;
    Hx *= invH;
    Hy *= invH;
    Hz *= invH;
    const double invA = 1.0 / std::sqrt(Ax * Ax + Ay * Ay + Az * Az);
    Ax *= invA;
    Ay *= invA;
    Az *= invA;
    // M is the cross product of the unit vectors A and H. They are perpendicular, so M has length
    // 1 already and points to magnetic north.
    const double Mx = Ay * Hz - Az * Hy;
    const double My = Az * Hx - Ax * Hz;
    const double Mz = Ax * Hy - Ay * Hx;
    if (!R.empty()) {
        // The rows are east, north and up in device coordinates, so R turns a device vector into a
        // world vector. Gravity (0, 0, 9.81) with field (0, 20, -40) gives H = (1, 0, 0), M = (0,
        // 1, 0), A = (0, 0, 1): the identity, a device lying flat with its top to the north.
        const double rows[3][3] = {{Hx, Hy, Hz}, {Mx, My, Mz}, {Ax, Ay, Az}};
        WriteMatrix(R, rows);
    }
    if (!I.empty()) {
        // The field cannot be zero here, since H would then have failed the length test.
        const double invE = 1.0 / std::sqrt(Ex * Ex + Ey * Ey + Ez * Ez);
        // The field has no part along H, so its shares along M and A are the cosine and sine of
        // its inclination. getInclination takes the angle back from these two elements of the
        // second row.
        const double c = (Ex * Mx + Ey * My + Ez * Mz) * invE;
        const double s = (Ex * Ax + Ey * Ay + Ez * Az) * invE;
        const double rows[3][3] = {{1.0, 0.0, 0.0}, {0.0, c, s}, {0.0, -s, c}};
        WriteMatrix(I, rows);
    }
    return true;
}

float GoogleSensors::getInclination(std::span<const float> I) {
    // Radians, from the second row's sine and cosine; the 16-element layout shifts both indices by
    // one. Other lengths give 0.
    if (I.size() == 9) return std::atan2(I[5], I[4]);
    if (I.size() == 16) return std::atan2(I[6], I[5]);
    return 0.0f;
}

void GoogleSensors::getOrientation(std::span<const double> R, std::span<double> values) {
    if (values.size() < 3) return;
    if (R.size() == 9) {
        // The order is azimuth, pitch, roll, in radians. The second column is the device's y axis
        // in world terms, so R[1] is its east share and R[4] its north share, and the azimuth
        // grows from north towards east. The identity gives three zeros.
        values[0] = std::atan2(R[1], R[4]);
        values[1] = std::asin(-R[7]);
        values[2] = std::atan2(-R[6], R[8]);
    } else if (R.size() == 16) {
        values[0] = std::atan2(R[1], R[5]);
        values[1] = std::asin(-R[9]);
        // The same elements as in the branch above, at row * 4 + column. For other lengths the
        // values stay unchanged.
        values[2] = std::atan2(-R[8], R[10]);
    }
}

void GoogleSensors::getAngleChange(std::span<float> angleChange, std::span<const float> R,
                                   std::span<const float> prevR) {
    if (angleChange.size() < 3) return;
    const std::array<float, 9> ri = Rotation3x3(R);
    const std::array<float, 9> pri = Rotation3x3(prevR);
    // The parts of the difference matrix rd[i][j] = sum over k of pri[k][i] * ri[k][j] that are needed.
    const float rd1 = pri[0] * ri[1] + pri[3] * ri[4] + pri[6] * ri[7];  // rd[0][1]
    // Multiplying by the transpose of the previous matrix undoes that rotation, which leaves just
    // the change between the two; equal rotations give the identity and so zero angles.
    const float rd4 = pri[1] * ri[1] + pri[4] * ri[4] + pri[7] * ri[7];  // rd[1][1]
    const float rd6 = pri[2] * ri[0] + pri[5] * ri[3] + pri[8] * ri[6];  // rd[2][0]
    const float rd7 = pri[2] * ri[1] + pri[5] * ri[4] + pri[8] * ri[7];  // rd[2][1]
    const float rd8 = pri[2] * ri[2] + pri[5] * ri[5] + pri[8] * ri[8];  // rd[2][2]
    // Reads the same matrix positions as getOrientation, applied to the difference.
    angleChange[0] = std::atan2(rd1, rd4);
    angleChange[1] = std::asin(-rd7);
    angleChange[2] = std::atan2(-rd6, rd8);
}

void GoogleSensors::getRotationMatrixFromVector(std::span<float> R, std::span<const float> rotationVector) {
    MatrixFromQuaternion<float>(R, rotationVector);
}

void GoogleSensors::getRotationMatrixFromVector(std::span<double> R, std::span<const double> rotationVector) {
    MatrixFromQuaternion<double>(R, rotationVector);
}

bool GoogleSensors::remapCoordinateSystem(std::span<const double> inR, int X, int Y, std::span<double> outR) {
    if (inR.data() == outR.data()) {
        // In place: through a matrix of the same length, so that no element is read after it was
        // written.
        std::array<double, 16> mTempMatrix{};
        // Takes the output's length so that the length checks still apply, capped at the size of
        // the temporary array.
        const std::span<double> temp(mTempMatrix.data(),
                                     std::min<std::size_t>(outR.size(), mTempMatrix.size()));
        if (remapCoordinateSystemImpl(inR, X, Y, temp)) {
            std::copy(temp.begin(), temp.end(), outR.begin());
            return true;
        }
    }
    // Also reached when the in-place attempt was refused; this call is then refused too, before it
    // writes anything.
    return remapCoordinateSystemImpl(inR, X, Y, outR);
}

bool GoogleSensors::remapCoordinateSystemImpl(std::span<const double> inR, int X, int Y,
                                              std::span<double> outR) {
    const std::size_t length = outR.size();
    if (inR.size() != length || !MatrixLength(length)) return false;
    // An axis code holds the axis number 1 to 3 in its low two bits and a minus sign in bit 0x80,
    // so 0x81 is the negative first axis.
    if ((X & 0x7C) != 0 || (Y & 0x7C) != 0) return false;  // bits other than the sign and the axis
    if ((X & 0x3) == 0 || (Y & 0x3) == 0) return false;    // no axis
    if ((X & 0x3) == (Y & 0x3)) return false;              // the same axis twice
    if ((X & ~0xFF) != 0 || (Y & ~0xFF) != 0) return false;
    // Z is the third axis; its sign is sign(X) x sign(Y), unless X and Y come in the other order.
    int Z = X ^ Y;
    // The exclusive or of two different axis numbers is the third one: 1 and 2 give 3, 1 and 3
    // give 2. The lower-case copies count from 0 to serve as column indices.
    const int x = (X & 0x3) - 1;
    const int y = (Y & 0x3) - 1;
    const int z = (Z & 0x3) - 1;
    const int axis_y = (z + 1) % 3;
    const int axis_z = (z + 2) % 3;
    // Keeps the axes right-handed, without which the result would be a mirror image and not a
    // rotation. For X = 2 and Y = 1, z is 2 and axis_y is 0 while x is 1, so Z turns from 3 into
    // 0x83, the negative third axis.
    if (((x ^ axis_y) | (y ^ axis_z)) != 0) Z ^= 0x80;
    const bool sx = X >= 0x80;
    const bool sy = Y >= 0x80;
    const bool sz = Z >= 0x80;
    const std::size_t rowLength = length == 16 ? 4 : 3;
    for (std::size_t j = 0; j < 3; ++j) {
        const std::size_t offset = j * rowLength;
        for (int i = 0; i < 3; ++i) {
            const std::size_t at = offset + static_cast<std::size_t>(i);
            // Input column 0 goes to output column x, 1 to y and 2 to z. The three differ, so each
            // output element is written exactly once. X = 2 with Y = 0x81 turns a row (a, b, c)
            // into (-b, a, c).
            if (x == i) outR[at] = sx ? -inR[offset + 0] : inR[offset + 0];
            if (y == i) outR[at] = sy ? -inR[offset + 1] : inR[offset + 1];
            if (z == i) outR[at] = sz ? -inR[offset + 2] : inR[offset + 2];
        }
    }
    if (length == 16) {
        // The fourth row and column are set afresh, not taken from the input, so a translation
        // stored there is lost.
        outR[3] = outR[7] = outR[11] = outR[12] = outR[13] = outR[14] = 0.0;
        outR[15] = 1.0;
    }
    return true;
}

}  // namespace QORCore::QORSensors
