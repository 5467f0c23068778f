/*
 * Turns integer grid cells into 2D positions, with odd rows of hexagons and odd columns of
 * triangles shifted to interlock. CalcHexagonSize supplies the size that CalcHexagonPos expects,
 * its z being the extra horizontal spacing.
 */
#include "maths/geometry/primitive_grid_helpers.h"

#include "engine/scene/log.h"
#include "maths/geometry/points_and_lines.h"

namespace QORMaths::QORPrimitives {

using engine::Vector2;
using engine::Vector3;

Vector3 Helpers::CalcHexagonSize(const std::vector<std::vector<Vector2>>& strips, float distance,
                                 Vector2 meshOOBB) {
    if (strips.empty() || strips[0].size() < 6) {
        engine::Log::Error(engine::LogChannel::Maths, "CalcHexagonSize: the first outline needs six points");
        return {meshOOBB.x, meshOOBB.y, 0.0f};
    }
    const std::vector<Vector2>& s = strips[0];
    Vector2 c;
    // Corner 5 lies between points 4 and 0 because the outline closes on itself.
    PointsAndLines::CornerExtrude(s[4], s[5], s[0], distance, c);
    return {meshOOBB.x, meshOOBB.y, 2.0f * c.x};
}

Vector2 Helpers::CalcHexagonPos(Vector3 hexagonSize, QORCore::Int2 grid) {
    const float pitch = hexagonSize.x + hexagonSize.z;
    float x = static_cast<float>(grid.x) * pitch;
    if ((grid.y & 1) != 0) x += pitch * 0.5f;  // odd rows (either sign) are shifted half a cell
    // Rows are half a height apart: size (2, 3, 4) and cell (1, 1) give x = 6 + 3 = 9 and y = 1.5.
    return {x, hexagonSize.y * (static_cast<float>(grid.y) * 0.5f)};
}

Vector2 Helpers::CalcTriangleGridPos(Vector3 size, float bottomBevelSize, QORCore::Int2 grid) {
    float y = size.y * static_cast<float>(grid.y);
    // Size (4, 3), bevel 1 and cell (1, 2) give y = 6 + 2 = 8 and x = 2.
    if ((grid.x & 1) != 0) y += size.y - bottomBevelSize;
    return {size.x * (static_cast<float>(grid.x) * 0.5f), y};
}

}  // namespace QORMaths::QORPrimitives
