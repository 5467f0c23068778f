#pragma once
// A plane as a unit normal and a distance term: the signed distance of p is normal . p + distance.
// The cameras' frustum planes point their normals into the view volume.
#include "engine/math/vector3.h"

namespace engine {

struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& unitNormal, float distanceTerm) : normal(unitNormal), distance(distanceTerm) {}
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
};

}  // namespace engine
