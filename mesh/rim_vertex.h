#pragma once
// One point of a tunnel rim outline with its shading values. Outlines are lists of edges, two
// points per edge (edge e runs from point 2e to point 2e + 1).
#include <vector>

#include "engine/math/vector2.h"

namespace QORMesh {

struct RimVertex {
    engine::Vector2 point{};
    float customBrightness = 1.0f;
    float edgeV = 0.0f;
    float secondaryV = 0.0f;
    engine::Vector2 normal{};   // right-hand perpendicular of the point's edge
    engine::Vector2 tangent{};  // the edge vector from its first to its second point
    float tangentWidth = 0.0f;

    engine::Vector2 MainUV() const { return {customBrightness, edgeV}; }
    engine::Vector2 SecUV() const { return {customBrightness, secondaryV}; }

    static RimVertex SimplePoint(const engine::Vector2& p);
    static RimVertex UVPoint(const engine::Vector2& p, const engine::Vector2& uv);
    // Both brightness 1; V runs 1 -> 0 when either point lies right of the centre, else 0 -> 1.
    static void calcDefaultUVsForEdge(RimVertex& first, RimVertex& second);
};

class ExtensionsRimVertex {
public:
    // Appends one edge p0 -> p1 with default shading: tangent p1 - p0, the right-hand normal of
    // its direction ((0, 0) for a zero-length edge), V as calcDefaultUVsForEdge.
    static void debugAddEdgeAndDefaultUV(std::vector<RimVertex>& rim, const engine::Vector2& p0,
                                         const engine::Vector2& p1);
};

}  // namespace QORMesh
