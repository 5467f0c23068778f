#pragma once
// Triangle measures, an orthonormal frame from three points, the view plane's size at a distance,
// the meeting point of three planes, a camera frustum's corners and bounds, box-projected texture
// coordinates and the Euler delta that turns a rotation towards a point.
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "maths/geometry/plane.h"

namespace QORMaths {

class QORSpace {
public:
    // The root of z^2 + (x^2 + y^2) of the difference.
    static float distance3d(engine::Vector3 p1, engine::Vector3 p2);
    // Heron's formula; NaN for a negative product (collinear points under rounding).
    static float heron(float a, float b, float c);
    static float TriangleArea(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
    static engine::Vector3 TriangleNormal(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
    static engine::Vector3 CalcNormalFor3Points(engine::Vector3 center, engine::Vector3 left,
                                                engine::Vector3 right);
    static void Calc3AxisVectorsFor3Points(engine::Vector3 center, engine::Vector3 left,
                                           engine::Vector3 right, engine::Vector3& _normal,
                                           engine::Vector3& _right, engine::Vector3& _up);
    // (width, height) of the view plane at distance for a vertical fov in degrees.
    static engine::Vector2 CalcViewPlaneSizeAtDistance(float fov, float aspect, float distance);
    // The point on all three planes (parallel planes divide by zero).
    static engine::Vector3 plane3Intersect(const Plane& p1, const Plane& p2, const Plane& p3);
    // From planes in the engine's order (left, right, bottom, top, near, far): corner 0 left-bottom,
    // 1 bottom-right, 2 right-top, 3 top-left.
    static void CalcFrustumCorners(const Plane (&planes)[6], engine::Vector3 (&nearCorners)[4],
                                   engine::Vector3 (&farCorners)[4]);
    static void CalcFrustumCorners(const engine::Camera& cam, engine::Vector3 (&nearCorners)[4],
                                   engine::Vector3 (&farCorners)[4]);
    static engine::Bounds CalcFrustumBounds(const engine::Camera& cam);
    // One texture coordinate per vertex from the dominant axis of its normal (ties fall to the later
    // cases). normals must hold at least as many entries as vertices; the rest get (0, 0).
    static std::vector<engine::Vector2> CalculateCubicUV(std::span<const engine::Vector3> vertices,
                                                         std::span<const engine::Vector3> normals);
    // Pitch and heading in -180..180 and roll in 0..360 that turn curRot towards targetPos.
    static void CalcEulersTowardsPoint(engine::Vector3 pos, engine::Vector3 targetPos,
                                       engine::Quaternion curRot, engine::Vector3& outEulers);
    // An empty operation: (0, 0, 0).
    static engine::Vector3 WorldPoint2Viewport(engine::Vector3, engine::Vector3, engine::Quaternion,
                                               const engine::Matrix4x4&, const engine::Matrix4x4&) {
        return {};
    }
};

class QORSpiral {
public:
    // Golden-angle points on the unit sphere without the pole caps; count <= 0 gives none.
    static std::vector<engine::Vector3> CreateSphere(int count, float poleGap);
    // count (at least 2) points on a spiral of the given height, 360 / segments degrees per step.
    static std::vector<engine::Vector3> CreateSpiral(int count, int segments, float height);
};

class QORPoints {
public:
    // count engine-random points in -size..size, relaxed by at most 30 push-apart passes.
    static std::vector<engine::Vector2> CreateRandomPoints(int count, engine::Vector2 size,
                                                           float pushDistance);
    // One pass over all pairs i < j; true when any pair moved. Coincident points have no direction of
    // their own: they are pushed apart along x.
    static bool PointListPushApart(std::vector<engine::Vector2>& dataSet, float pushDistance);
};

}  // namespace QORMaths
