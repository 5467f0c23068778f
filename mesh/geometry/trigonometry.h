#pragma once
// Small 2D and 3D formulas of the mesh library. 2D work is in a y-up plane; a triple or a loop
// is clockwise when twice its signed area is zero or negative, so collinear points count as
// clockwise (the ear clipper, the cutter and the loop tools all rely on that tie rule).
#include <span>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QORMesh::QORGeometry {

class Trigonometry {
public:
    // Heron's formula on the three side lengths.
    static float Area3DTriangle(const engine::Vector3& p0, const engine::Vector3& p1,
                                const engine::Vector3& p2);
    // Area of a planar polygon of n vertices, projected across the largest component of its
    // normal. V must hold n + 2 points with V[n] = V[0] and V[n + 1] = V[1].
    static float Area3DPolygon(int n, std::span<const engine::Vector3> V, const engine::Vector3& N);

    // Clockwise or collinear.
    static bool IsCW(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2);
    // Shoelace sum of (x[i+1] - x[i]) * (y[i+1] + y[i]), wrapping; clockwise when >= 0. An empty
    // loop counts as clockwise.
    static bool isCW(std::span<const engine::Vector2> points);

    static float VectorToRadAngle(const engine::Vector2& v);
    // A quarter of the circumference, not the full one: the path cornering that calls this was
    // tuned against these values, so they are kept.
    static float CircleLength4Radius(float r);
    static float ArcLength4RadiusAngle(float r, float angle);
    // Signed angle in degrees from a to b.
    static float AngleOfVectors(const engine::Vector2& a, const engine::Vector2& b);
    static float Angle180Vector(const engine::Vector2& v);
    static float Angle360Vector(const engine::Vector2& v);

    // True when the ray points against the normal (NaN counts as facing); a, b, c are unused.
    static bool triangleBackFaceCull4Ray(const engine::Vector3& ray, const engine::Vector3& a,
                                         const engine::Vector3& b, const engine::Vector3& c,
                                         const engine::Vector3& n);
    static engine::Vector3 ClosestPtPointTriangle(const engine::Vector3& p, const engine::Vector3& a,
                                                  const engine::Vector3& b, const engine::Vector3& c);
    static bool IsPointFrontOfPlane(const engine::Vector3& planePoint, const engine::Vector3& planeNormal,
                                    const engine::Vector3& testPoint);
};

}  // namespace QORMesh::QORGeometry
