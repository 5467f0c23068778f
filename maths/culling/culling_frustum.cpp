/*
 * Builds view volumes from a position, an orientation and lens values, and tests points, spheres
 * and boxes against the frustum. CullingFrustum::Update computes eight corners, derives six planes
 * with inward normals and copies them into the arrays that the tests read, so it has to run before
 * any test and again after the view changes. FrustumSimple keeps just the corners, from the same
 * static function. The cone and cylinder record their parameters and edge directions.
 */
#include "maths/culling/culling_frustum.h"

#include <cmath>

#include "maths/vectors/qor_vectors.h"

namespace QORMaths {

using engine::Quaternion;
using engine::Vector3;

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

void CullingFrustum::calculateFrustumCornersPerspective(std::array<Vector3, CORNER_COUNT>& corners,
                                                        Vector3 position, Quaternion orientation, float fov,
                                                        float nearClipPlane, float farClipPlane,
                                                        float aspect) {
    // Half the height of the view at distance 1, so fov is the full vertical angle in degrees. A
    // fov of 90 gives t = 1, and with aspect 2 the half width is 2.
    const float t = std::tan(fov * QORVectors::kDeg2Rad * 0.5f);
    const Vector3 r = Vector3(1, 0, 0) * (t * aspect);
    const Vector3 u = Vector3(0, 1, 0) * t;
    const Vector3 f(0, 0, 1);
    // Bottom left, top left, top right, bottom right. Corners 0 to 3 are these on the far plane
    // and 4 to 7 the same on the near plane; Update picks its plane points by this numbering.
    const Vector3 edges[4] = {f - r - u, f - r + u, f + r + u, f + r - u};
    // The four edges are equally long, so any of them can supply the length. Scaling back by it
    // restores a forward part of 1, which puts the corners on flat planes at the clip distances
    // and not on a sphere.
    const float length = (f - r + u).magnitude();
    for (int i = 0; i < 4; ++i) {
        const Vector3 direction = edges[i].normalized() * length;
        corners[static_cast<std::size_t>(i)] = position + orientation * (direction * farClipPlane);
        corners[static_cast<std::size_t>(i + 4)] = position + orientation * (direction * nearClipPlane);
    }
}

void CullingFrustum::Update(Vector3 position, Quaternion orientation, float fov, float nearClipPlane,
                            float farClipPlane, float aspect) {
    initialized = true;
    calculateFrustumCornersPerspective(_corners, position, orientation, fov, nearClipPlane, farClipPlane,
                                       aspect);
    const auto& c = _corners;
    // Left, right, bottom and top, each through one near corner and two far ones. The order of the
    // points decides which way a normal faces; swapping two would turn it outwards and make the
    // tests reject what is inside.
    _planes[0] = Plane::FromPoints(c[4], c[1], c[0]);
    _planes[1] = Plane::FromPoints(c[6], c[3], c[2]);
    _planes[2] = Plane::FromPoints(c[7], c[0], c[3]);
    _planes[3] = Plane::FromPoints(c[5], c[2], c[1]);
    const Vector3 forward = orientation * Vector3(0, 0, 1);
    // Near and far face each other. Looking along z from the origin with clips 0.1 and 10, a point
    // at depth 5 lies 4.9 inside the near plane and 5 inside the far one.
    _planes[4] = Plane::FromNormalAndPoint(forward, position + forward * nearClipPlane);
    _planes[5] = Plane::FromNormalAndPoint(-forward, position + forward * farClipPlane);
    // These arrays repeat the planes in the form the tests use and must be refreshed whenever
    // _planes changes.
    for (int i = 0; i < PLANE_COUNT; ++i) {
        _absNormals[static_cast<std::size_t>(i)] = Abs(_planes[static_cast<std::size_t>(i)].normal);
        _planeNormal[static_cast<std::size_t>(i)] = _planes[static_cast<std::size_t>(i)].normal;
        _planeDistance[static_cast<std::size_t>(i)] = _planes[static_cast<std::size_t>(i)].distance;
    }
}

// A point exactly on a plane counts as inside.
bool CullingFrustum::ContainsPoint(Vector3 worldPos) const {
    for (int i = 0; i < PLANE_COUNT; ++i) {
        if (Vector3::Dot(_planeNormal[static_cast<std::size_t>(i)], worldPos) +
                _planeDistance[static_cast<std::size_t>(i)] <
            0.0f)
            return false;
    }
    return true;
}

CullingFrustum::IntersectionType CullingFrustum::GetSphereIntersection(Vector3 center, float radius,
                                                                       float frustumPadding) const {
    bool reached = false;
    for (int i = 0; i < PLANE_COUNT; ++i) {
        const float s = Vector3::Dot(_planeNormal[static_cast<std::size_t>(i)], center) +
                        _planeDistance[static_cast<std::size_t>(i)];
        // Padding only delays Disjoint and plays no part in Contains. With radius 1 and padding
        // 0.5, s = -1.2 still intersects and s = -1.6 is disjoint.
        if (s < -radius - frustumPadding) return IntersectionType::Disjoint;
        // Only noted, not returned, because a later plane can still prove the sphere disjoint.
        if (s <= radius) reached = true;
    }
    return reached ? IntersectionType::Intersects : IntersectionType::Contains;
}

CullingFrustum::IntersectionType CullingFrustum::GetBoxIntersection(Vector3 center, Vector3 extents,
                                                                    float frustumPadding) const {
    bool reached = false;
    for (int i = 0; i < PLANE_COUNT; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const float m = Vector3::Dot(_planeNormal[k], center);
        // Extents are half sizes, and r is how far the box reaches along the normal. Extents (1,
        // 2, 3) against normal (0.6, 0, 0.8) give 0.6 + 2.4 = 3.
        const float r = Vector3::Dot(extents, _absNormals[k]);
        // Disjoint needs a single plane with the whole box behind it, so a box near a corner of
        // the frustum can count as intersecting without touching it.
        if (m + r < -_planeDistance[k] - frustumPadding) return IntersectionType::Disjoint;
        if (m - r <= -_planeDistance[k]) reached = true;
    }
    return reached ? IntersectionType::Intersects : IntersectionType::Contains;
}

CullingFrustum::IntersectionType CullingFrustum::GetOrientedBoxIntersection(Vector3 center, Vector3 extents,
                                                                            Vector3 right, Vector3 up,
                                                                            Vector3 forward,
                                                                            float frustumPadding) const {
    bool reached = false;
    for (int i = 0; i < PLANE_COUNT; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const Vector3 n = _planeNormal[k];
        const float m = Vector3::Dot(n, center);
        // Same reach as in GetBoxIntersection, measured along the box's own axes, which must have
        // unit length. A unit-extent box turned 45 degrees about y reaches about 1.414 along x
        // instead of 1.
        const float r = extents.x * std::fabs(Vector3::Dot(n, right)) +
                        extents.y * std::fabs(Vector3::Dot(n, up)) +
                        extents.z * std::fabs(Vector3::Dot(n, forward));
        if (m + r < -_planeDistance[k] - frustumPadding) return IntersectionType::Disjoint;
        if (m - r <= -_planeDistance[k]) reached = true;
    }
    return reached ? IntersectionType::Intersects : IntersectionType::Contains;
}

// Computed during static initialisation, so static initialisers in other source files must not
// rely on its corners.
const FrustumSimple FrustumSimple::identity(Vector3(0, 0, 0), Quaternion::identity(), 45.0f, 0.1f, 10.0f,
                                            1.0f);

FrustumSimple::FrustumSimple(Vector3 position, Quaternion orientation, float fov, float nearClipPlane,
                             float farClipPlane, float aspect) {
    UpdateFrustum(position, orientation, fov, nearClipPlane, farClipPlane, aspect);
}

void FrustumSimple::UpdateFrustum(Vector3 position, Quaternion orientation, float fov, float nearClipPlane,
                                  float farClipPlane, float aspect) {
    std::array<Vector3, CullingFrustum::CORNER_COUNT> c{};
    CullingFrustum::calculateFrustumCornersPerspective(c, position, orientation, fov, nearClipPlane,
                                                       farClipPlane, aspect);
    // Keeps the numbering of CullingFrustum: c0 to c3 far, c4 to c7 near.
    c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3], c4 = c[4], c5 = c[5], c6 = c[6], c7 = c[7];
}

Vector3 FrustumSimple::operator[](int index) const {
    switch (index) {
        case 1:
            return c1;
        case 2:
            return c2;
        case 3:
            return c3;
        case 4:
            return c4;
        case 5:
            return c5;
        case 6:
            return c6;
        case 7:
            return c7;
        // Index 0 and anything outside 1..7 give c0. The corner is returned by value, so changing
        // it does not alter the frustum.
        default:
            return c0;
    }
}

// The side directions stay in the volume's local frame: nothing reads them yet, and a caller can
// turn them with lastRot when a test needs world directions.
void CullingCone::Update(Vector3 position, Quaternion orientation, float _spreadAngle, float _nearClipPlane,
                         float _farClipPlane) {
    initialized = true;
    nearDistance = _nearClipPlane;
    farDistance = _farClipPlane;
    spreadAngle = _spreadAngle;
    lastPos = position;
    lastRot = orientation;
    // The sides mirror each other about angle 0, so _spreadAngle is half the opening: 30 spans 60
    // in all.
    _leftVector = QORVectors::AngleToVectorXZ(-_spreadAngle);
    _rightVector = QORVectors::AngleToVectorXZ(_spreadAngle);
}

void CullingCylinder::Update(Vector3 position, Quaternion orientation, float _downAngle, float _upAngle,
                             float _spreadAngle, float _nearClipPlane, float _farClipPlane) {
    initialized = true;
    nearDistance = _nearClipPlane;
    farDistance = _farClipPlane;
    downPitch = _downAngle;
    upPitch = _upAngle;
    spreadAngle = _spreadAngle;
    lastPos = position;
    lastRot = orientation;
    _leftVector = QORVectors::AngleToVectorXZ(-_spreadAngle);
    _rightVector = QORVectors::AngleToVectorXZ(_spreadAngle);
    // Unlike the spread, the pitch angles are not mirrored. Each is used with the sign it was
    // given, so the volume can reach further up than down.
    _topVector = QORVectors::AngleToVectorYZ(_upAngle);
    _downVector = QORVectors::AngleToVectorYZ(_downAngle);
}

}  // namespace QORMaths
