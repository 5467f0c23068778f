/*
 * Builds the points of rim outlines and appends whole edges to an outline list. The edge builder
 * makes two plain points, gives both the same tangent and normal, and leaves brightness and V to
 * the shared default rule.
 */
#include "mesh/rim_vertex.h"

namespace QORMesh {

using engine::Vector2;

RimVertex RimVertex::SimplePoint(const Vector2& p) {
    RimVertex v{};
    v.point = p;
    v.customBrightness = 1.0f;
    return v;
}

RimVertex RimVertex::UVPoint(const Vector2& p, const Vector2& uv) {
    RimVertex v = SimplePoint(p);
    v.edgeV = uv.y;
    v.secondaryV = uv.y;
    return v;
}

void RimVertex::calcDefaultUVsForEdge(RimVertex& first, RimVertex& second) {
    first.customBrightness = 1.0f;
    second.customBrightness = 1.0f;
    // One point right of the centre is enough: x values -1 and 2 give V 1 then 0, while two points
    // at x = 0 give 0 then 1.
    const bool rightSide = first.point.x > 0.0f || second.point.x > 0.0f;
    const float v0 = rightSide ? 1.0f : 0.0f;
    first.edgeV = first.secondaryV = v0;
    second.edgeV = second.secondaryV = 1.0f - v0;
}

void ExtensionsRimVertex::debugAddEdgeAndDefaultUV(std::vector<RimVertex>& rim, const Vector2& p0,
                                                   const Vector2& p1) {
    RimVertex a = RimVertex::SimplePoint(p0);
    RimVertex b = RimVertex::SimplePoint(p1);
    const Vector2 edge = p1 - p0;
    Vector2 normal(0.0f, 0.0f);
    if (edge.magnitude() > 0.0f) {
        const Vector2 d = edge.normalized();
        // An edge along +x has d = (1, 0), so its normal is (0, -1).
        normal = Vector2(d.y, -d.x);
    }
    for (RimVertex* v : {&a, &b}) {
        v->tangent = edge;
        v->tangentWidth = 0.0f;
        v->normal = normal;
    }
    RimVertex::calcDefaultUVsForEdge(a, b);
    rim.push_back(a);
    rim.push_back(b);
}

}  // namespace QORMesh
