#pragma once
// VisualHelpers: the lighting-UV rule every procedural mesh addresses the lookup textures with (u the
// brightness, v the place along the profile; v of 0 or less is black), and the edits the decoration
// generators make to rim vertex lists while they compose a rim in the unit cross-section (mirroring,
// scaling to the tunnel's size, duplicating with a random width). Lists hold two vertices per edge.
#include <unordered_map>
#include <vector>

#include "engine/math/vector2.h"
#include "helpers/engine/color_set.h"
#include "mesh/rim_vertex.h"

namespace Helixor {

class VisualHelpers {
public:
    enum class ColorGroups : int { RedPink = 0 };

    static engine::Vector2 CalcLightingUV(float meshValue) { return {1.0f, meshValue}; }
    static engine::Vector2 CalcLightingUV(float brightness, float meshValue) {
        return {brightness, meshValue};
    }
    // v pulled in by one texel of the 64 (1 - 1/64), so that v = 1 lands one texel below the top.
    static engine::Vector2 CalcLightingUV_HalfTexelFix(float meshValue);
    static bool IsLightingUVBlack(engine::Vector2 uv) { return uv.y <= 0.0f; }

    static void MirrorLeftRight(std::vector<QORMesh::RimVertex>& rims) { mirror(rims, {-1.0f, 1.0f}); }
    static void MirrorTopBottom(std::vector<QORMesh::RimVertex>& rims) { mirror(rims, {1.0f, -1.0f}); }
    // Appends the mirrored edges, last to first with start and end swapped (the mirrored loop keeps the
    // winding of the given one).
    static void mirror(std::vector<QORMesh::RimVertex>& rims, engine::Vector2 scale);
    // Unit cross-section coordinates to the tunnel's current width and height.
    static void ScaleRims2WorldDimension(std::vector<QORMesh::RimVertex>& rims) {
        ScaleRims2WorldDimension(rims, {1.0f, 1.0f});
    }
    static void ScaleRims2WorldDimension(std::vector<QORMesh::RimVertex>& rims, engine::Vector2 offsetScale);
    // Every edge scaled about its midpoint by one engine-random factor in 0.58..1.22, appended to outRims.
    static void DuplicateWithSmallOffset(const std::vector<QORMesh::RimVertex>& copyFromRims,
                                         std::vector<QORMesh::RimVertex>& outRims);
    // The same with a given factor.
    static void DuplicateWithOffset(const std::vector<QORMesh::RimVertex>& copyFromRims,
                                    std::vector<QORMesh::RimVertex>& outRims, float r);

    static void initPresets();
    static const std::unordered_map<int, std::vector<QORHelpers::ColorSet>>& presetGoodColorCombinations();
};

}  // namespace Helixor
