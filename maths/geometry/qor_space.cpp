/*
 * Computes geometric quantities from points, planes and cameras, and generates point sets on a
 * sphere, a spiral or a flat area. The functions keep no state of their own between calls. The
 * frustum functions form a chain: the bounds need the eight corners, the camera overload copies
 * the camera's planes into Plane values, and each corner is where three planes meet. Random points
 * are drawn first, then relaxed in place.
 */
#include "maths/geometry/qor_space.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "maths/random/qor_randoms.h"

namespace QORMaths {

using engine::Bounds;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

float QORSpace::distance3d(Vector3 p1, Vector3 p2) {
    const Vector3 d = p1 - p2;
    return std::sqrt(d.z * d.z + (d.x * d.x + d.y * d.y));
}

// For sides 3, 4 and 5, s is 6 and the product 1 * 2 * 6 * 3 = 36, so the area is 6.
float QORSpace::heron(float a, float b, float c) {
    const float s = (a + b + c) * 0.5f;
    return std::sqrt((s - c) * ((s - b) * (s * (s - a))));
}

float QORSpace::TriangleArea(Vector3 p1, Vector3 p2, Vector3 p3) {
    return std::fabs(heron(distance3d(p1, p2), distance3d(p2, p3), distance3d(p3, p1)));
}

Vector3 QORSpace::TriangleNormal(Vector3 p1, Vector3 p2, Vector3 p3) {
    return Vector3::Cross((p2 - p1).normalized(), (p3 - p1).normalized()).normalized();
}

Vector3 QORSpace::CalcNormalFor3Points(Vector3 center, Vector3 left, Vector3 right) {
    return Vector3::Cross((left - center).normalized(), (right - center).normalized()).normalized();
}

// Turns two edges at any angle into perpendicular axes. _normal must come first, then _up from the
// old _right, then _right from the new _up. With left along +y and right along +x from center,
// _normal is -z, _up ends as -y and _right as -x.
void QORSpace::Calc3AxisVectorsFor3Points(Vector3 center, Vector3 left, Vector3 right, Vector3& _normal,
                                          Vector3& _right, Vector3& _up) {
    _up = (left - center).normalized();
    _right = (right - center).normalized();
    _normal = Vector3::Cross(_up, _right).normalized();
    _up = Vector3::Cross(_normal, _right).normalized();
    _right = Vector3::Cross(_normal, _up).normalized();
}

// A fov of 90, an aspect of 2 and a distance of 10 give a height of 20 and a width of 40.
Vector2 QORSpace::CalcViewPlaneSizeAtDistance(float fov, float aspect, float distance) {
    const float h = 2.0f * std::tan(fov * 0.5f * 0.017453292f) * distance;
    return {h * aspect, h};
}

// A plane holds the points p with Dot(normal, p) + distance = 0, hence the minus signs. Normals
// along x, y and z with distances -1, -2 and -3 meet at (1, 2, 3).
Vector3 QORSpace::plane3Intersect(const Plane& p1, const Plane& p2, const Plane& p3) {
    const Vector3 na = p1.normal, nb = p2.normal, nc = p3.normal;
    const float da = p1.distance, db = p2.distance, dc = p3.distance;
    const Vector3 sum =
        -da * Vector3::Cross(nb, nc) - db * Vector3::Cross(nc, na) - dc * Vector3::Cross(na, nb);
    return sum / Vector3::Dot(na, Vector3::Cross(nb, nc));
}

void QORSpace::CalcFrustumCorners(const Plane (&planes)[6], Vector3 (&nearCorners)[4],
                                  Vector3 (&farCorners)[4]) {
    // The second and third planes change places so that the sides run left, bottom, right, top.
    const Plane sides[4] = {planes[0], planes[2], planes[1], planes[3]};
    for (int b = 0; b < 4; ++b) {
        // Only neighbouring sides share an edge of the frustum; % 4 pairs the last side, top, with
        // the first, left.
        nearCorners[b] = plane3Intersect(planes[4], sides[b], sides[(b + 1) % 4]);
        farCorners[b] = plane3Intersect(planes[5], sides[b], sides[(b + 1) % 4]);
    }
}

void QORSpace::CalcFrustumCorners(const engine::Camera& cam, Vector3 (&nearCorners)[4],
                                  Vector3 (&farCorners)[4]) {
    engine::Plane cameraPlanes[6];
    cam.CalculateFrustumPlanes(cameraPlanes);
    Plane planes[6];
    for (int i = 0; i < 6; ++i) planes[i] = Plane(cameraPlanes[i].normal, cameraPlanes[i].distance);
    CalcFrustumCorners(planes, nearCorners, farCorners);
}

Bounds QORSpace::CalcFrustumBounds(const engine::Camera& cam) {
    Vector3 nearCorners[4];
    Vector3 farCorners[4];
    CalcFrustumCorners(cam, nearCorners, farCorners);
    // Starting from a real corner keeps the origin from being pulled into the box.
    Bounds box(nearCorners[0], Vector3::zero());
    for (int i = 0; i < 4; ++i) {
        box.Encapsulate(nearCorners[i]);
        box.Encapsulate(farCorners[i]);
    }
    return box;
}

std::vector<Vector2> QORSpace::CalculateCubicUV(std::span<const Vector3> vertices,
                                                std::span<const Vector3> normals) {
    std::vector<Vector2> uv(vertices.size());
    for (std::size_t i = 0; i < vertices.size() && i < normals.size(); ++i) {
        const Vector3 v = vertices[i];
        const float ax = std::fabs(normals[i].x), ay = std::fabs(normals[i].y), az = std::fabs(normals[i].z);
        // The strict comparisons send a tie such as (1, 1, 0) to the last case, (x, y).
        if (ax > ay && ax > az)
            uv[i] = Vector2(v.z, v.y);
        else if (ay > az && ay > ax)
            uv[i] = Vector2(v.x, v.z);
        else
            uv[i] = Vector2(v.x, v.y);
    }
    return uv;
}

void QORSpace::CalcEulersTowardsPoint(Vector3 pos, Vector3 targetPos, Quaternion curRot, Vector3& outEulers) {
    // The current up direction carries curRot's roll into the look rotation.
    const Vector3 up = curRot * Vector3(0.0f, 1.0f, 0.0f);
    const Vector3 d = targetPos - pos;
    // "Not the zero vector" in the engine's sense: farther than its equality distance.
    const Quaternion to =
        d != Vector3::zero() ? Quaternion::LookRotation(d.normalized(), up) : Quaternion::identity();
    // The inverse leaves the turn still needed, seen from curRot. An x or y of 350 becomes -10.
    const Vector3 e = (Quaternion::Inverse(curRot) * to).eulerAngles();
    outEulers = Vector3(e.x > 180.0f ? e.x - 360.0f : e.x, e.y > 180.0f ? e.y - 360.0f : e.y, e.z);
}

// Puts one point in the middle of each of count equal height bands. Four points lie at y = -0.75,
// -0.25, 0.25 and 0.75; a poleGap of 0.5 keeps the middle two.
std::vector<Vector3> QORSpiral::CreateSphere(int count, float poleGap) {
    std::vector<Vector3> points;
    if (count <= 0) return points;
    points.reserve(static_cast<std::size_t>(count));
    const float offset = 2.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float y = offset * 0.5f + (offset * static_cast<float>(i) - 1.0f);
        const float r = std::sqrt(1.0f - y * y);
        const float phi = static_cast<float>(i) * 2.3999631f;
        if (poleGap - 1.0f <= y && y <= 1.0f - poleGap)
            points.emplace_back(std::cos(phi) * r, y, std::sin(phi) * r);
    }
    return points;
}

std::vector<Vector3> QORSpiral::CreateSpiral(int count, int segments, float height) {
    if (count < 2) count = 2;
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(count));
    const float angleStep = 360.0f / static_cast<float>(segments);
    // Dividing by count - 1 puts the last point at height / 2, and needs the minimum count of 2.
    // Three points over height 2 stand at y = -1, 0 and 1.
    const float heightStep = height / static_cast<float>(count - 1);
    float angle = 0.0f;
    float y = -height / 2.0f;
    for (int i = 0; i < count; ++i) {
        const float a = angle * 0.017453292f;
        points.emplace_back(std::cos(a), y, std::sin(a));
        angle += angleStep;
        y += heightStep;
    }
    return points;
}

std::vector<Vector2> QORPoints::CreateRandomPoints(int count, Vector2 size, float pushDistance) {
    std::vector<Vector2> points;
    if (count <= 0) return points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Vector3 v = QORRandoms::RandomVector3(size.x, 0.0f, size.y);
        points.emplace_back(v.x, v.z);
    }
    // Separating one pair can push a point into another, so passes repeat until nothing moves or
    // the cap is reached. Points may end outside size.
    for (int pass = 0; pass < 30; ++pass) {
        if (!PointListPushApart(points, pushDistance)) break;
    }
    return points;
}

bool QORPoints::PointListPushApart(std::vector<Vector2>& p, float pushDistance) {
    bool moved = false;
    const float limit = pushDistance * pushDistance;
    for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t j = i + 1; j < p.size(); ++j) {
            const Vector2 diff = p[j] - p[i];
            if (!(diff.sqrMagnitude() < limit)) continue;
            const float m = diff.magnitude();
            const Vector2 direction = m > 0.0f ? diff / m : Vector2(1.0f, 0.0f);
            // Both points move by the full shortfall: a pair 1 apart with pushDistance 3 moves 2
            // each way and ends 5 apart.
            const Vector2 push = direction * (pushDistance - m);
            p[j] = p[j] + push;
            p[i] = p[i] - push;
            moved = true;
        }
    }
    return moved;
}

}  // namespace QORMaths
