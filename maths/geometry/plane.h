#pragma once
// A plane as a unit normal and a distance term: the signed distance of p is normal . p + distance.
#include "engine/math/vector3.h"

namespace QORMaths {

struct Plane {
    engine::Vector3 normal;
    float distance = 0.0f;

    Plane() = default;
    Plane(engine::Vector3 unitNormal, float distanceTerm) : normal(unitNormal), distance(distanceTerm) {}
    // Unit normal of n (zero for a zero n), through point.
    static Plane FromNormalAndPoint(engine::Vector3 n, engine::Vector3 point) {
        const engine::Vector3 unit = n.normalized();
        return {unit, -engine::Vector3::Dot(unit, point)};
    }
    // Unit normal of (b - a) x (c - a), through a.
    static Plane FromPoints(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
        return FromNormalAndPoint(engine::Vector3::Cross(b - a, c - a), a);
    }
    float GetDistanceToPoint(engine::Vector3 p) const { return engine::Vector3::Dot(normal, p) + distance; }
};

}  // namespace QORMaths
