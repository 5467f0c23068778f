#pragma once
// Rotation matrices to quaternions (six variants that differ in method, guard and sign
// convention), extraction of translation, rotation and scale, and a cheap change test.
#include <span>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace QORHelpers::ExtensionsMatrix {

inline constexpr float SMALLQ0_F = 0.01f;
inline constexpr double SMALLQ0_D = 0.01;

// Trace method with the largest-diagonal fallback; ties between diagonal elements take the later
// branch. Not normalised further.
engine::Quaternion ToQuaternion(const engine::Matrix4x4& m);
// Each magnitude from the diagonal, its sign from the off-diagonal difference (zero keeps +).
engine::Quaternion ToQuaternion2(const engine::Matrix4x4& m);
// The same values as ToQuaternion2, built field by field.
engine::Quaternion ToQuaternion4(const engine::Matrix4x4& m);
// Trace method without a guard: a trace at or below -1 gives NaN or infinite components.
engine::Quaternion ToQuaternion5(const engine::Matrix4x4& m);
// Reads the matrix in the transposed (row-vector) convention, so an engine rotation matrix gives
// the inverse rotation; below w = 0.01 it rebuilds x, y, z from the diagonal.
engine::Quaternion ToQuaternion3(const engine::Matrix4x4& R);
// The same in double precision over a row-major 3x3 array (R[3 * row + column]); qdOut receives
// x, y, z, w. Short arrays are refused with std::out_of_range before anything is written.
void ToQuaternion3(std::span<const double> R, std::span<double> qdOut);

engine::Vector3 ExtractTranslationFromMatrix(const engine::Matrix4x4& matrix);
// Look rotation with forward = column 2, up = column 1.
engine::Quaternion ExtractRotationFromMatrix(const engine::Matrix4x4& matrix);
// Lengths of the first three columns as 4-component vectors (bottom row included).
engine::Vector3 ExtractScaleFromMatrix(const engine::Matrix4x4& matrix);
// Lengths of the first three rows of the upper 3x3 part.
engine::Vector3 ExtractScaleFromMatrix2(const engine::Matrix4x4& m);

// Exact comparison of the 3x4 affine part (rows 0-2, all four columns) and of m32. Any change of
// rotation, scale or translation is seen.
bool FastEquality3x4(const engine::Matrix4x4& me, const engine::Matrix4x4& to);

}  // namespace QORHelpers::ExtensionsMatrix
