#pragma once
// A half-line: an origin and a unit direction (normalised on construction; a zero direction stays
// zero). GetPoint walks `distance` units along it.
#include "engine/math/vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
