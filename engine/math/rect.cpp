/*
 * Edits and tests rectangles held as a corner plus a signed size. Far edges are computed from the
 * corner, so setters that move the near edge must recompute the size. The allowInverse tests work
 * on a reordered copy and leave the rectangle itself unchanged.
 */
#include "engine/math/rect.h"

namespace engine {

namespace {

// The same rectangle with a non-negative size.
Rect Ordered(const Rect& r) {
    Rect o = r;
    if (o.width < 0.0f) {
        // Move the corner before flipping the sign: x = 10, width = -4 becomes x = 6, width = 4.
        o.x += o.width;
        o.width = -o.width;
    }
    if (o.height < 0.0f) {
        o.y += o.height;
        o.height = -o.height;
    }
    return o;
}

float InverseLerpClamped(float a, float b, float value) {
    // Avoids 0 / 0. Reversed ends still work, since both signs cancel: a = 10, b = 6, value = 9
    // gives 0.25.
    if (a == b) return 0.0f;
    const float t = (value - a) / (b - a);
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

}  // namespace

void Rect::SetXMin(float value) {
    // Read before x changes, because xMax() depends on x. With x = 2, width = 8, a new edge of 5
    // leaves width 5; an edge beyond 10 makes the width negative.
    const float farEdge = xMax();
    x = value;
    width = farEdge - x;
}

void Rect::SetYMin(float value) {
    const float farEdge = yMax();
    y = value;
    height = farEdge - y;
}

void Rect::SetPosition(const Vector2& value) {
    x = value.x;
    y = value.y;
}

void Rect::SetSize(const Vector2& value) {
    width = value.x;
    height = value.y;
}

void Rect::SetCenter(const Vector2& value) {
    // Uses the current size, so change the size first when setting both.
    x = value.x - width * 0.5f;
    y = value.y - height * 0.5f;
}

void Rect::SetMin(const Vector2& value) {
    SetXMin(value.x);
    SetYMin(value.y);
}

void Rect::SetMax(const Vector2& value) {
    SetXMax(value.x);
    SetYMax(value.y);
}

bool Rect::Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y)); }

bool Rect::Contains(const Vector3& point, bool allowInverse) const {
    // After reordering, the lower edge is the included one: x = 10, width = -4 contains 6 but not
    // 10.
    return allowInverse ? Ordered(*this).Contains(point) : Contains(point);
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    return allowInverse ? Ordered(*this).Overlaps(Ordered(other)) : Overlaps(other);
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, const Vector2& normalized) {
    const float tx = normalized.x < 0.0f ? 0.0f : (normalized.x > 1.0f ? 1.0f : normalized.x);
    const float ty = normalized.y < 0.0f ? 0.0f : (normalized.y > 1.0f ? 1.0f : normalized.y);
    return Vector2(rect.x + rect.width * tx, rect.y + rect.height * ty);
}

Vector2 Rect::PointToNormalized(const Rect& rect, const Vector2& point) {
    return Vector2(InverseLerpClamped(rect.xMin(), rect.xMax(), point.x),
                   InverseLerpClamped(rect.yMin(), rect.yMax(), point.y));
}

}  // namespace engine
