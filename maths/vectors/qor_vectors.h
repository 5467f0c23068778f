#pragma once
// Vector helpers the engine does not offer: angle-to-direction conversions in the three planes,
// signed and full-circle angles, bounding min/max updates, near-exact equality, a distance falloff
// and right/up axes for a forward direction. Angles in degrees unless a name ends in Rad.
// The unsigned angle here is acos of the clamped dot of the normalised vectors, so a zero vector
// counts as perpendicular (90 degrees), unlike engine::Vector3::Angle.
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QORMaths {

class QORVectors {
public:
    static constexpr float kDeg2Rad = 0.017453292f;  // float bits 0x3C8EFA35
    static constexpr float kRad2Deg = 57.29578f;

    // 0 degrees points to +Y, 90 to +X (clockwise seen with +X right, +Y up).
    static engine::Vector2 AngleToVectorXY(float angledeg);
    static engine::Vector2 Angle360ToVectorXY(float angledeg) { return AngleToVectorXY(angledeg); }
    static engine::Vector2 AngleToVectorXY_Rad(float anglerad);
    // 0 degrees points to +Z, 90 to +X.
    static engine::Vector3 AngleToVectorXZ(float angledeg);
    // 0 degrees points to +Z, 90 to +Y.
    static engine::Vector3 AngleToVectorYZ(float angledeg);

    // Clockwise from up: up 0, right 90, left -90, down 180.
    static float Angle4Vector2_180(engine::Vector2 a);
    // The same in 0..360: the inverse of AngleToVectorXY.
    static float Angle4Vector2_360(engine::Vector2 a);
    static float Angle_Up360CW(engine::Vector2 vec);
    // Signed by the y of a x b: positive for a turn from +Z towards +X, in -180..180.
    static float AngleBetween_LR(engine::Vector3 a, engine::Vector3 b);
    static float AngleBetween_360(engine::Vector3 a, engine::Vector3 b);
    // Signed radians from vec1 to vec2, anticlockwise positive.
    static float AngleBetweenNormalsInRad(engine::Vector2 vec1, engine::Vector2 vec2);
    static float AngleBetweenNormalsInDeg(engine::Vector2 vec1, engine::Vector2 vec2);
    static engine::Vector2 CalcEulerAngles(engine::Vector3 localPoint);
    // The plain mean of two angles after lifting both out of the negatives (not the short way).
    static float Center4Angles360(float deg1, float deg2);

    static engine::Vector3 ValueToVector3(float val) { return {val, val, val}; }
    static engine::Vector2 ValueToVector2(float val) { return {val, val}; }
    static engine::Vector2 ValueToVector2Spread(float val) { return {-val, val}; }
    // Per axis: below min replaces min, otherwise above max replaces max. The tests are
    // exclusive, so min and max must start ordered (usually both at the first point).
    static void UpdateMinMax(engine::Vector3 p1, engine::Vector3& min, engine::Vector3& max);
    static void UpdateMinMax(engine::Vector2 p1, engine::Vector2& min, engine::Vector2& max);
    static bool EqualsFast(engine::Vector2 v1, engine::Vector2 v2);
    static bool EqualsFast(engine::Vector3 v1, engine::Vector3 v2);
    static engine::Vector2 ScaleInsideFromCornerUnit(engine::Vector2 p, float scale, float aspect);
    static float DistancePowerFalloff(engine::Vector3 center, engine::Vector3 point);
    // maxPower at the centre, 0 at and beyond zeroDistance (which must be positive).
    static float DistancePowerFalloff(engine::Vector3 center, engine::Vector3 point, float maxPower,
                                      float zeroDistance);
    static void Forward2RightAndUp3(engine::Vector3 forward, engine::Vector3& up, engine::Vector3& right);
    // Keeps right horizontal for a mostly horizontal forward. debugPos only anchors editor gizmos,
    // which this build does not draw.
    static void Forward2RightAndUp(engine::Vector3 forward, engine::Vector3 debugPos, engine::Vector3& up,
                                   engine::Vector3& right);
    static engine::Vector3 CreateNormal(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 forward);
    // CreateNormal of every edge, edge e running from points[2e] to points[2e + 1], written to both
    // normals[2e] and normals[2e + 1]. Four edges at a time on the vector unit where there is one, with
    // CreateNormal's operations in its order (each lane rounds as the scalar code does), so each normal
    // is CreateNormal's to the bit.
    static void CreateEdgeNormals(const engine::Vector3* points, int edgeCount, engine::Vector3 forward,
                                  engine::Vector3* normals);

    // acos of the clamped dot of the normalised vectors, in degrees.
    static float UnsignedAngle(engine::Vector2 from, engine::Vector2 to);
    static float UnsignedAngle(engine::Vector3 from, engine::Vector3 to);

private:
    static constexpr float DEFAULT_MAX_POWER = 5.0f;
    static constexpr float DEFAULT_FALLOFF_DISTANCE = 4.0f;
    static constexpr float DEFAULT_FALLOFF_GAMMA = 0.8f;
};

}  // namespace QORMaths
