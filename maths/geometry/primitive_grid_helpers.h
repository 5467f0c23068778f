#pragma once
// Cell positions and sizes of triangle and hexagon grids for tiled walls.
#include <vector>

#include "core/int_vectors.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QORMaths::QORPrimitives {

class Helpers {
public:
    static constexpr float HexagonAspect = 0.866f;

    static engine::Vector2 CalcHexagonSizeFlatTop(float radius) { return {radius, radius * HexagonAspect}; }
    // (meshOOBB.x, meshOOBB.y, 2 * the x of the first outline's corner 5 extruded by distance).
    // An outline of fewer than six points is logged and gives a zero pitch.
    static engine::Vector3 CalcHexagonSize(const std::vector<std::vector<engine::Vector2>>& strips,
                                           float distance, engine::Vector2 meshOOBB);
    static engine::Vector2 CalcHexagonPos(engine::Vector3 hexagonSize, QORCore::Int2 grid);
    static engine::Vector2 CalcTriangleGridPos(engine::Vector3 triangleRealExtrudedSize,
                                               float bottomBevelSize, QORCore::Int2 grid);
};

}  // namespace QORMaths::QORPrimitives
