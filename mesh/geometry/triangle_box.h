#pragma once
// The 2D box type the triangle geometry caches and compares against.
#include "engine/math/vector2.h"

namespace QORMesh::QORGeometry {

struct TriangleBox {
    engine::Vector2 Min{};
    engine::Vector2 Max{};
    void Init(const engine::Vector2& p) { Min = Max = p; }
    void Update(const engine::Vector2& p) {
        if (p.x < Min.x)
            Min.x = p.x;
        else if (p.x > Max.x)
            Max.x = p.x;
        if (p.y < Min.y)
            Min.y = p.y;
        else if (p.y > Max.y)
            Max.y = p.y;
    }
    bool IsOutside(const TriangleBox& o) const {
        return Max.x < o.Min.x || Min.x > o.Max.x || Max.y < o.Min.y || Min.y > o.Max.y;
    }
};

}  // namespace QORMesh::QORGeometry
