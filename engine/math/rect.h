#pragma once
// An axis-aligned 2D rectangle stored as position (x, y) and size (width, height). The x, y
// edge is xMin/yMin and the far edge xMax = x + width, yMax = y + height, whatever their signs;
// a negative size is an "inverted" rectangle that the allowInverse forms accept.
// Edge setters keep the opposite edge where it is.
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    void SetXMin(float value);
    void SetYMin(float value);
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }

    Vector2 position() const { return Vector2(x, y); }
    Vector2 size() const { return Vector2(width, height); }
    Vector2 center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }
    Vector2 min() const { return Vector2(xMin(), yMin()); }
    Vector2 max() const { return Vector2(xMax(), yMax()); }
    void SetPosition(const Vector2& value);
    void SetSize(const Vector2& value);
    // Moves the rectangle so that its centre lands on value; the size stays.
    void SetCenter(const Vector2& value);
    void SetMin(const Vector2& value);
    void SetMax(const Vector2& value);

    // Near edges included, far edges excluded: rectangles that tile the plane never share a
    // point. A rectangle of negative size contains nothing unless allowInverse is set.
    bool Contains(const Vector2& point) const;
    bool Contains(const Vector3& point) const;  // z is not read
    bool Contains(const Vector3& point, bool allowInverse) const;
    // True when the two share an area; touching edges do not overlap.
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // (0, 0) is the min corner and (1, 1) the max corner; both directions clamp to the rectangle.
    // PointToNormalized gives 0 on an axis of zero size.
    static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized);
    static Vector2 PointToNormalized(const Rect& rect, const Vector2& point);

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
