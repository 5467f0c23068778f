#pragma once
// Matrix helpers: 2D rotation pairs (a Vector2 (cos, sin)), the rotation between two directions,
// matrix decomposition and matrices from flat or two-dimensional arrays.
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QORMaths {

class QORMatrix {
public:
    // Anticlockwise rotation pair (cos a, sin a).
    static engine::Vector2 Create2DMatrix(float degAngle);
    // Clockwise rotation pair (cos -a, sin -a).
    static engine::Vector2 Create2DMatrix_CW(float degAngle);
    static void Rotate2D(engine::Vector2 mat2x1, engine::Vector2& p);
    static engine::Vector2 Rotate2D(engine::Vector2 mat2x1, const engine::Vector2& p);
    // The rotation that turns the unit vector source onto dest; opposite vectors turn half way
    // about Y and about up.
    static engine::Quaternion GetRotation(engine::Vector3 source, engine::Vector3 dest, engine::Vector3 up);
    static void DecomposeMatrix(const engine::Matrix4x4& matrix, engine::Vector3& localPosition,
                                engine::Quaternion& localRotation, engine::Vector3& localScale);
    // mat = identity, then mat[r, c] = arr[r][c] for r, c in 0..2.
    static void matFromArray(const float (&arr)[3][3], engine::Matrix4x4& mat);
    // Identity with the upper 3x3 block filled column by column from nine values.
    static engine::Matrix4x4 matFromArray(const float (&arr)[9]);
    static engine::Matrix4x4 matFromArray(const double (&arr)[9]);
    static void matFromArray(const double (&arr)[9], double (&dMat)[9]);
};

}  // namespace QORMaths
