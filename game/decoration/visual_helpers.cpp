/*
 * Edits rim vertex lists in place or by appending, treating each two consecutive vertices as one
 * edge, and keeps a lazily filled table of colour combinations. The tunnel's size is read at the
 * moment of scaling, and the table is empty until initPresets has run.
 */
#include "game/decoration/visual_helpers.h"

#include "game/decoration/texture_generator.h"
#include "game/world/world_creator.h"
#include "maths/random/qor_randoms.h"

namespace Helixor {

using QORMesh::RimVertex;

namespace {
struct Presets {
    bool initialized = false;
    std::unordered_map<int, std::vector<QORHelpers::ColorSet>> map;
};
Presets& presets() {
    static Presets p;
    return p;
}
}  // namespace

engine::Vector2 VisualHelpers::CalcLightingUV_HalfTexelFix(float meshValue) {
    return {1.0f, QORRendering::TextureGenerator::multFullVTexel * meshValue};
}

void VisualHelpers::mirror(std::vector<RimVertex>& rims, engine::Vector2 scale) {
    auto flipped = [scale](RimVertex v) {
        v.point = {v.point.x * scale.x, v.point.y * scale.y};
        v.normal = {v.normal.x * scale.x, v.normal.y * scale.y};
        v.tangent = {v.tangent.x * scale.x, v.tangent.y * scale.y};
        return v;
    };
    // The count is fixed before anything is appended, so mirrored edges are not mirrored again.
    const int count = static_cast<int>(rims.size());
    rims.reserve(rims.size() * 2);
    // Edges 0-1 and 2-3 append 3', 2', 1', 0'. Pairs are counted from the end, so the list must
    // hold an even number of vertices.
    for (int index = count - 1; index >= 1; index -= 2) {
        const RimVertex a = rims[static_cast<std::size_t>(index - 1)];
        const RimVertex b = rims[static_cast<std::size_t>(index)];
        rims.push_back(flipped(b));
        rims.push_back(flipped(a));
    }
}

void VisualHelpers::ScaleRims2WorldDimension(std::vector<RimVertex>& rims, engine::Vector2 offsetScale) {
    const engine::Vector2 wh = WorldCreator::TunnelDim().wh;
    // Multiplies in place, so a second call on the same list scales it twice.
    for (RimVertex& v : rims) v.point = {offsetScale.x * wh.x * v.point.x, offsetScale.y * wh.y * v.point.y};
}

void VisualHelpers::DuplicateWithSmallOffset(const std::vector<RimVertex>& copyFromRims,
                                             std::vector<RimVertex>& outRims) {
    DuplicateWithOffset(copyFromRims, outRims, QORMaths::QORRandoms::RandomRange(0.58f, 1.22f));
}

void VisualHelpers::DuplicateWithOffset(const std::vector<RimVertex>& copyFromRims,
                                        std::vector<RimVertex>& outRims, float r) {
    // outRims must not be the source list, whose growing size would keep the loop running. With r
    // = 0.5, the edge (0, 0) to (4, 0) becomes (1, 0) to (3, 0).
    for (std::size_t e = 0; e + 1 < copyFromRims.size(); e += 2) {
        RimVertex a = copyFromRims[e];
        RimVertex b = copyFromRims[e + 1];
        const engine::Vector2 m = (a.point + b.point) * 0.5f;
        const engine::Vector2 h = (b.point - a.point) * 0.5f;
        a.point = m - h * r;
        b.point = m + h * r;
        outRims.push_back(a);
        outRims.push_back(b);
    }
}

void VisualHelpers::initPresets() {
    Presets& p = presets();
    if (p.initialized) return;
    // Set before the colour lookup, so if Brown has no entry the table stays empty and later calls
    // do not try again.
    p.initialized = true;
    p.map = {};
    const auto* brown = QORRendering::TextureGenerator::GetColorInfo(QORHelpers::ColorSet::Brown);
    if (brown == nullptr) return;
    p.map.emplace(
        static_cast<int>(ColorGroups::RedPink),
        std::vector<QORHelpers::ColorSet>{QORHelpers::ColorSet::Brown, brown->triadLeft, brown->triadRight});
}

const std::unordered_map<int, std::vector<QORHelpers::ColorSet>>&
VisualHelpers::presetGoodColorCombinations() {
    return presets().map;
}

}  // namespace Helixor
