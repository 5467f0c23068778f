/*
 * Converts rotation matrices to quaternions by several routes, takes matrices apart into
 * translation, rotation and scale, and compares them exactly. ToQuaternion2 and ToQuaternion4 both
 * unpack MagnitudeAndSign, while the others compute on their own. The two ToQuaternion3 forms
 * subtract the off-diagonal pairs in the opposite order to the rest, so their results are not
 * interchangeable with the others. Nothing is kept between calls.
 */
#include "helpers/engine/extensions_matrix.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/vector4.h"

namespace QORHelpers::ExtensionsMatrix {
namespace {
// Zero counts as positive, so multiplying by the result never wipes out a magnitude.
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

struct MagnitudeSign {
    float x, y, z, w;
};

// For a rotation, 1 plus or minus the diagonal terms is four times a squared component, hence the
// root halved. The max with 0 stops rounding from putting a tiny negative under the root and
// producing NaN. m21 - m12 equals 4wx, and w is never negative here, so that difference carries
// the sign of x; y and z work alike. A quarter turn about z (m10 = 1, m01 = -1, m22 = 1, m00 = m11
// = 0) gives w = z = 0.707 and x = y = 0.
MagnitudeSign MagnitudeAndSign(const engine::Matrix4x4& m) {
    MagnitudeSign q{};
    q.w = std::sqrt(std::max(0.0f, ((m.m00 + 1.0f) + m.m11) + m.m22)) / 2.0f;
    const float ax = std::sqrt(std::max(0.0f, ((m.m00 + 1.0f) - m.m11) - m.m22)) / 2.0f;
    q.x = ax * SignOf(ax * (m.m21 - m.m12));
    const float ay = std::sqrt(std::max(0.0f, ((1.0f - m.m00) + m.m11) - m.m22)) / 2.0f;
    q.y = ay * SignOf(ay * (m.m02 - m.m20));
    const float az = std::sqrt(std::max(0.0f, ((1.0f - m.m00) - m.m11) + m.m22)) / 2.0f;
    q.z = az * SignOf(az * (m.m10 - m.m01));
    return q;
}
}  // namespace

engine::Quaternion ToQuaternion(const engine::Matrix4x4& m) {
    const float t = m.m22 + (m.m00 + m.m11);
    // With a positive trace w is above 0.5, so s, which is 4w, is a sound divisor. The identity
    // has t = 3, s = 4 and w = 1.
    if (t > 0.0f) {
        const float s = 2.0f * std::sqrt(t + 1.0f);
        return {(m.m21 - m.m12) / s, (m.m02 - m.m20) / s, (m.m10 - m.m01) / s, s / 4.0f};
    }
    // Here w may be near zero, so the component with the largest diagonal element becomes the
    // divisor instead. A half turn about x has the diagonal (1, -1, -1): t = -1, s = 4, and the
    // result is (1, 0, 0, 0).
    if (m.m00 > m.m11 && m.m00 > m.m22) {
        const float s = 2.0f * std::sqrt(1.0f + m.m00 - m.m11 - m.m22);
        return {s / 4.0f, (m.m01 + m.m10) / s, (m.m02 + m.m20) / s, (m.m21 - m.m12) / s};
    }
    if (m.m11 > m.m22) {
        const float s = 2.0f * std::sqrt(1.0f + m.m11 - m.m00 - m.m22);
        return {(m.m01 + m.m10) / s, s / 4.0f, (m.m12 + m.m21) / s, (m.m02 - m.m20) / s};
    }
    const float s = 2.0f * std::sqrt(1.0f + m.m22 - m.m00 - m.m11);
    return {(m.m02 + m.m20) / s, (m.m12 + m.m21) / s, s / 4.0f, (m.m10 - m.m01) / s};
}

engine::Quaternion ToQuaternion2(const engine::Matrix4x4& m) {
    const auto q = MagnitudeAndSign(m);
    return {q.x, q.y, q.z, q.w};
}

engine::Quaternion ToQuaternion4(const engine::Matrix4x4& m) {
    const auto values = MagnitudeAndSign(m);
    engine::Quaternion q;
    q.w = values.w;
    q.x = values.x;
    q.y = values.y;
    q.z = values.z;
    return q;
}

// The same formula as the positive-trace branch of ToQuaternion, with d in the place of s, but
// used for every trace.
engine::Quaternion ToQuaternion5(const engine::Matrix4x4& m) {
    const float w = std::sqrt(m.m22 + (m.m11 + (m.m00 + 1.0f))) / 2.0f;
    const float d = 4.0f * w;
    return {(m.m21 - m.m12) / d, (m.m02 - m.m20) / d, (m.m10 - m.m01) / d, w};
}

engine::Quaternion ToQuaternion3(const engine::Matrix4x4& R) {
    // q is w squared; fabs covers a slightly negative value left by rounding.
    const float q = ((R.m00 + 1.0f) + R.m11 + R.m22) * 0.25f;
    const float w = std::sqrt(std::fabs(q));
    if (w > SMALLQ0_F) {
        const float k = 0.25f / w;
        return {k * (R.m12 - R.m21), k * (R.m20 - R.m02), k * (R.m01 - R.m10), w};
    }
    // (m00 + 1) / 2 is w squared plus x squared, so taking q away leaves x squared without
    // dividing by the small w. A half turn about x has q = 0 and gives x = 1, y = z = 0. The signs
    // then come from the same differences as in the branch above.
    float x = std::sqrt(std::fabs((R.m00 + 1.0f) * 0.5f - q));
    float y = std::sqrt(std::fabs((R.m11 + 1.0f) * 0.5f - q));
    float z = std::sqrt(std::fabs((R.m22 + 1.0f) * 0.5f - q));
    if (R.m12 - R.m21 < 0.0f) x = -x;
    if (R.m20 - R.m02 < 0.0f) y = -y;
    if (R.m01 - R.m10 < 0.0f) z = -z;
    return {x, y, z, w};
}

void ToQuaternion3(std::span<const double> R, std::span<double> qdOut) {
    // Longer spans are accepted; only the first 9 inputs are read and the first 4 outputs written.
    if (R.size() < 9 || qdOut.size() < 4)
        throw std::out_of_range("ToQuaternion3: needs 9 matrix and 4 output elements");
    const double q = ((R[0] + 1.0) + R[4] + R[8]) * 0.25;
    const double w = std::sqrt(std::fabs(q));
    double x, y, z;
    if (w > SMALLQ0_D) {
        const double k = 0.25 / w;
        x = k * (R[5] - R[7]);
        y = k * (R[6] - R[2]);
        z = k * (R[1] - R[3]);
    } else {
        x = std::sqrt(std::fabs((R[0] + 1.0) * 0.5 - q));
        y = std::sqrt(std::fabs((R[4] + 1.0) * 0.5 - q));
        z = std::sqrt(std::fabs((R[8] + 1.0) * 0.5 - q));
        if (R[5] - R[7] < 0.0) x = -x;
        if (R[6] - R[2] < 0.0) y = -y;
        if (R[1] - R[3] < 0.0) z = -z;
    }
    // Written only after the last read of R, so the output may overlap the input.
    qdOut[0] = x;
    qdOut[1] = y;
    qdOut[2] = z;
    qdOut[3] = w;
}

engine::Vector3 ExtractTranslationFromMatrix(const engine::Matrix4x4& matrix) {
    return {matrix.m03, matrix.m13, matrix.m23};
}

// Column 0 is not read, so a mirrored x axis leaves no trace in the result.
engine::Quaternion ExtractRotationFromMatrix(const engine::Matrix4x4& matrix) {
    return engine::Quaternion::LookRotation({matrix.m02, matrix.m12, matrix.m22},
                                            {matrix.m01, matrix.m11, matrix.m21});
}

// Lengths carry no sign: a scale of -2 comes back as 2. For a rotation times a scale, the columns
// hold the scale per local axis. Scale (2, 1, 1) under a quarter turn about z gives (2, 1, 1)
// here, but (1, 2, 1) from the rows in ExtractScaleFromMatrix2.
engine::Vector3 ExtractScaleFromMatrix(const engine::Matrix4x4& matrix) {
    return {engine::Vector4(matrix.m00, matrix.m10, matrix.m20, matrix.m30).magnitude(),
            engine::Vector4(matrix.m01, matrix.m11, matrix.m21, matrix.m31).magnitude(),
            engine::Vector4(matrix.m02, matrix.m12, matrix.m22, matrix.m32).magnitude()};
}

engine::Vector3 ExtractScaleFromMatrix2(const engine::Matrix4x4& m) {
    return {std::sqrt(m.m02 * m.m02 + (m.m00 * m.m00 + m.m01 * m.m01)),
            std::sqrt(m.m12 * m.m12 + (m.m10 * m.m10 + m.m11 * m.m11)),
            std::sqrt(m.m22 * m.m22 + (m.m20 * m.m20 + m.m21 * m.m21))};
}

// Plain float equality: 0 and -0 match, while a NaN in a compared entry makes the matrix differ
// even from itself. m30, m31 and m33 are not looked at.
bool FastEquality3x4(const engine::Matrix4x4& me, const engine::Matrix4x4& to) {
    // The original seven entries first (m00, m03, m13, m11, m12, m22, m32), then the rest of the
    // affine rows: comparing only the seven missed rotations about the y and z axes.
    return me.m00 == to.m00 && me.m03 == to.m03 && me.m13 == to.m13 && me.m11 == to.m11 && me.m12 == to.m12 &&
           me.m22 == to.m22 && me.m32 == to.m32 && me.m01 == to.m01 && me.m02 == to.m02 && me.m10 == to.m10 &&
           me.m20 == to.m20 && me.m21 == to.m21 && me.m23 == to.m23;
}

}  // namespace QORHelpers::ExtensionsMatrix
