#pragma once
// An axis-aligned box stored as centre and extents (half the size). A default box is a point
// at the origin. Contains and Intersects include the faces. Growing a box (Encapsulate) keeps
// every point it held; callers start a box at their first point and encapsulate the rest.
#include "engine/math/vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size);

    Vector3 size() const;
    void SetSize(const Vector3& value);
    Vector3 min() const;
    Vector3 max() const;
    // Edge setters keep the opposite corner.
    void SetMin(const Vector3& value) { SetMinMax(value, max()); }
    void SetMax(const Vector3& value) { SetMinMax(min(), value); }
    void SetMinMax(const Vector3& min, const Vector3& max);

    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on every axis (the extents by half of it); negative shrinks.
    void Expand(float amount);
    void Expand(const Vector3& amount);

    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    // The squared distance from point to the box; 0 inside.
    float SqrDistance(const Vector3& point) const;

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace engine
