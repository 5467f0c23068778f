/*
 * Each test projects the box's half extents onto the plane normal, which gives the box's reach r
 * along it, and compares r with how far the plane lies from the box's centre. TestPlaneOOBB turns
 * a world-space plane into the box's own frame and passes it to TestPlanesAABBInternalFast, while
 * TestPlaneOOBB2 makes a two-way comparison directly. The testPlaneAABB variants take a plane
 * already in the box's frame, with the distance term negated. No state is kept between calls.
 */
#include "maths/geometry/planes_and_boxes.h"

#include <cmath>

namespace QORMaths {

using engine::Quaternion;
using engine::Vector3;

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

PlanesAndBoxes::PlaneResult PlanesAndBoxes::TestPlaneOOBB2(Vector3 lookWPos, Vector3 lookWDir,
                                                           Vector3 targetWPos, Quaternion targetRot,
                                                           const OOBB_3D_Thin& oobb) {
    // Both sides of the final comparison scale with the length of lookWDir, so it needs no
    // normalising here.
    const Vector3 v = lookWPos - targetWPos;
    const float m = v.magnitude();
    const Vector3 u = v / m;  // a plain division: coincident positions give NaN and so Front
    const Vector3 n = Quaternion::Inverse(targetRot) * lookWDir;
    const float r = oobb.Max.x * std::fabs(n.x) + oobb.Max.y * std::fabs(n.y) + oobb.Max.z * std::fabs(n.z);
    return r < m * Vector3::Dot(lookWDir, u) ? PlaneResult::Behind : PlaneResult::Front;
}

PlanesAndBoxes::PlaneResult PlanesAndBoxes::TestPlaneOOBB(Vector3 lookWPos, Vector3 lookWDir,
                                                          Vector3 targetWPos, Quaternion targetRot,
                                                          const OOBB_3D_Thin& oobb,
                                                          bool /*testIntersection*/) {
    const Quaternion inverse = Quaternion::Inverse(targetRot);
    const Vector3 n = inverse * lookWDir;
    // Both the normal and the offset must be turned by the same inverse rotation, otherwise the
    // plane and the extents would be in different frames.
    const Vector3 v = inverse * (lookWPos - targetWPos);
    const Vector3 unit = n.normalized();
    return TestPlanesAABBInternalFast(Plane(unit, -Vector3::Dot(unit, v)), oobb, false);
}

PlanesAndBoxes::PlaneResult PlanesAndBoxes::TestPlanesAABBInternalFast(const Plane& plane,
                                                                       const OOBB_3D_Thin& oobb,
                                                                       bool /*testIntersection*/) {
    // The absolute normal picks the box corner furthest along it. Max (1, 2, 3) with normal (0,
    // -1, 0) gives r = 2, so distance -3 is Behind, -2 to 2 is Intersect and 3 is Front.
    const float r = Vector3::Dot(oobb.Max, Abs(plane.normal));
    if (r < -plane.distance) return PlaneResult::Behind;
    if (-r <= -plane.distance) return PlaneResult::Intersect;
    return PlaneResult::Front;
}

PlanesAndBoxes::PlaneResult PlanesAndBoxes::testPlaneAABB_fast(Vector3 normal, float planeDistanceInv,
                                                               Vector3 extents) {
    const float r = Vector3::Dot(extents, Abs(normal));
    return r < planeDistanceInv ? PlaneResult::Behind : PlaneResult::Front;
}

PlanesAndBoxes::PlaneResult PlanesAndBoxes::testPlaneAABB2(Vector3 normal, float planeDistanceInv,
                                                           Vector3 extents, float padding,
                                                           bool /*testIntersection*/) {
    const float r = Vector3::Dot(extents, Abs(normal));
    // Padding only delays Behind: with r = 1 and planeDistanceInv = 1.2, padding 0 gives Behind,
    // but padding 0.5 compares 1 with 0.7 and falls through to Intersect.
    if (r < planeDistanceInv - padding) return PlaneResult::Behind;
    if (-r <= planeDistanceInv) return PlaneResult::Intersect;
    return PlaneResult::Front;
}

}  // namespace QORMaths
