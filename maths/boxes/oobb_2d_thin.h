#pragma once
// A 2D box of a minimum and a maximum corner in whatever frame holds it. Copied by value.
// Growth rule of every point update: per axis, a coordinate below Min replaces Min, otherwise one
// above Max replaces Max. The tests are exclusive, so a box must start from a point (Init).
#include <span>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace QORMaths {

struct OOBB_2D_Thin {
    engine::Vector2 Min;
    engine::Vector2 Max;

    static const OOBB_2D_Thin zero;

    float Left() const { return Min.x; }
    float Right() const { return Max.x; }
    float Bot() const { return Min.y; }
    float Top() const { return Max.y; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    engine::Vector2 Center() const { return (Min + Max) * 0.5f; }
    engine::Vector2 Size() const { return Max - Min; }
    engine::Vector2 HalfSize() const { return (Max - Min) * 0.5f; }

    void Init(engine::Vector2 value);
    void Init(const OOBB_2D_Thin& oobb);
    void Init(engine::Vector2 p0, engine::Vector2 p1);
    void Init(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2);
    // Starts at the first point and grows by all of them; an empty list is logged and ignored.
    void Init(std::span<const engine::Vector2> pnts);
    void Update(engine::Vector2 value);
    void Update(const OOBB_2D_Thin& oobb);
    // Grows by min, then by max.
    void Update(engine::Vector2 min, engine::Vector2 max);
    void Update(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2);
    void Update(std::span<const engine::Vector2> pnts);

    // Strictly separated: touching boxes are not outside each other.
    bool IsOutside(const OOBB_2D_Thin& tested) const;
    // This box lies within tested, bounds included.
    bool IsInside(const OOBB_2D_Thin& tested) const;
    bool IsInside(engine::Vector2 test) const;
    // Each corner moved into another frame: XY of rot * (corner - offset, 0), times scale. The
    // corners are not re-sorted.
    void RealignOOBB(engine::Vector2 offset, engine::Quaternion rot, float scale);
    // The range (left, bottom, right, top) in which this box's origin may lie so that the box stays
    // inside the rectangle boxMinMax_LB_RT shrunk by distanceFromTunnelEdge.
    engine::Vector4 CalcPositionMaxArea(engine::Vector4 boxMinMax_LB_RT, float distanceFromTunnelEdge) const;
};

}  // namespace QORMaths
