/*
 * Implements the box arithmetic on centre and half-size. Corner-based work converts to low and
 * high corners first, through min and max, and growth converts back in SetMinMax, which rewrites
 * both stored fields. The queries compare corners axis by axis and leave the box unchanged.
 * Distance builds on the nearest point, which is the point itself inside the box.
 */
#include "engine/math/bounds.h"

#include <algorithm>

namespace engine {

namespace {

// Unlike std::clamp, defined for an inverted range (a box of negative extents): it gives lo.
float ClampTo(float value, float lo, float hi) { return std::max(lo, std::min(value, hi)); }

}  // namespace

Bounds::Bounds(const Vector3& center, const Vector3& size)
    : center(center), extents(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f) {}

Vector3 Bounds::size() const { return Vector3(extents.x * 2.0f, extents.y * 2.0f, extents.z * 2.0f); }

void Bounds::SetSize(const Vector3& value) {
    extents = Vector3(value.x * 0.5f, value.y * 0.5f, value.z * 0.5f);
}

Vector3 Bounds::min() const {
    return Vector3(center.x - extents.x, center.y - extents.y, center.z - extents.z);
}

Vector3 Bounds::max() const {
    return Vector3(center.x + extents.x, center.y + extents.y, center.z + extents.z);
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // The centre is derived from the new extents, so they are set first. An axis from 2 to 6 gets
    // extent 2 and centre 4.
    extents = Vector3((max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f, (max.z - min.z) * 0.5f);
    center = Vector3(min.x + extents.x, min.y + extents.y, min.z + extents.z);
}

void Bounds::Encapsulate(const Vector3& point) {
    // Both corners are copied before SetMinMax overwrites the fields they come from.
    const Vector3 lo = min();
    const Vector3 hi = max();
    SetMinMax(Vector3(std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)),
              Vector3(std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)));
}

void Bounds::Encapsulate(const Bounds& other) {
    // Adding two opposite corners is enough, because the box spanning them holds everything in
    // between.
    Encapsulate(other.min());
    Encapsulate(other.max());
}

void Bounds::Expand(float amount) { Expand(Vector3(amount, amount, amount)); }

void Bounds::Expand(const Vector3& amount) {
    extents = Vector3(extents.x + amount.x * 0.5f, extents.y + amount.y * 0.5f, extents.z + amount.z * 0.5f);
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    // With a negative extent lo exceeds hi on that axis, so no point passes.
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 otherLo = other.min();
    const Vector3 otherHi = other.max();
    // The boxes meet only if their intervals overlap on all three axes; one separated axis decides
    // against it.
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return Vector3(ClampTo(point.x, lo.x, hi.x), ClampTo(point.y, lo.y, hi.y), ClampTo(point.z, lo.z, hi.z));
}

float Bounds::SqrDistance(const Vector3& point) const {
    // For a box from -1 to 1 on each axis, (3, 0, 0) clamps to (1, 0, 0), giving 4.
    const Vector3 nearest = ClosestPoint(point);
    const float dx = point.x - nearest.x;
    const float dy = point.y - nearest.y;
    const float dz = point.z - nearest.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace engine
