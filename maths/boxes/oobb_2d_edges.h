#pragma once
// A 2D box that also keeps its two other corners, so that edge walks read four stored corners.
// Corners run clockwise with +Y up: 0 left-top, 1 right-top (max), 2 right-bottom, 3 left-bottom
// (min). Every change of min or max refreshes the two cached corners, except Init(raw, false).
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "maths/boxes/oobb_2d_thin.h"

namespace QORMaths {

class OOBB_2D_Edges {
public:
    static const OOBB_2D_Edges zero;

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    engine::Vector2 Min() const { return min; }
    engine::Vector2 Max() const { return max; }
    float Area() const { return Width() * Height(); }
    engine::Vector2 Center() const { return (min + max) * 0.5f; }
    engine::Vector2 LeftTop() const { return {min.x, max.y}; }
    // 1 max, 2 right-bottom, 3 min, any other value left-top.
    engine::Vector2 operator[](int index) const { return corner(index); }
    // Edge i runs from corner i to corner (i + 1) mod 4: top, right, bottom, left, clockwise.
    void GetEdge(int edgeIndex, engine::Vector2& p0, engine::Vector2& p1) const;

    void Init(engine::Vector2 p0);
    void Init(engine::Vector2 p0, engine::Vector2 p1);
    void Init(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2);
    void Init(const OOBB_2D_Edges& from);
    // The corners are refreshed only when precalc is true; otherwise they keep their old values.
    void Init(const OOBB_2D_Thin& raw, bool precalc);
    void Update(engine::Vector2 p0);
    void Update(engine::Vector2 p0, engine::Vector2 p1);
    void Update(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2);
    void Update(const OOBB_2D_Edges& from);
    // min and max through the affine part of mat (z = 0 in); not re-sorted.
    void Transform(const engine::Matrix4x4& mat);
    // Grows (or, negative, shrinks) by amount on every side.
    void Expand(float amount);

    bool IsOutside(const OOBB_2D_Edges& tested) const;
    bool IsInside(const OOBB_2D_Edges& tested) const;
    bool IsInside(const OOBB_2D_Thin& tested) const;
    bool IsInside(engine::Vector2 test) const;
    // True when the bounding boxes of the two segments are strictly apart: a quick rejection before
    // an exact segment test.
    static bool OOBBTest(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 a0, engine::Vector2 a1);

private:
    engine::Vector2 corner(int index) const;
    void updateMinMax(engine::Vector2 value);
    void updateMinMax_RAW(engine::Vector2 value);
    void fillCorners();

    engine::Vector2 min;
    engine::Vector2 max;
    engine::Vector2 corner0;
    engine::Vector2 corner2;
};

}  // namespace QORMaths
