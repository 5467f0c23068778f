/*
 * Generates the glowing outlines of a tunnel as lists of edges. A generator draws a colour and a
 * curve, fetches the matching texture, fills a shared buffer with edges laid out on a square from
 * -1 to 1, scales them to world size and appends a VisualSetup to the caller's list. The buffers,
 * the creation flags and the free regions are static, so calls must not overlap and each user
 * clears its buffer first. Further helpers make enlarged copies of edges, fit value pairs into 0
 * to 1 and pick spaced random points.
 */
#include "render/visual_setups.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"
#include "game/decoration/texture_generator.h"
#include "game/decoration/visual_helpers.h"
#include "game/logic/logic_base.h"
#include "helpers/collections/random_picks.h"
#include "maths/random/qor_randoms.h"
#include "maths/vectors/qor_vectors.h"
#include "mesh/edge_mesh.h"

namespace Helixor {

using engine::Vector2;
using QORMesh::ExtensionsRimVertex;
using QORMesh::RimVertex;
using QORRendering::CurveRimStripesStore;
using QORRendering::TextureGenerator;
using CS = QORHelpers::ColorSet;

namespace {
// The callers in this file list the two ends clockwise as seen with y up: left to right on the
// roof, downwards on the right wall, right to left on the floor, upwards on the left wall. New
// pieces should keep that direction.
void edge(std::vector<RimVertex>& list, Vector2 p0, Vector2 p1) {
    ExtensionsRimVertex::debugAddEdgeAndDefaultUV(list, p0, p1);
}
}  // namespace

// One record shared by all generators, made on first use; its flags last until it is cleared.
VisualSetups::CreationInfo& VisualSetups::creationInfo() {
    static CreationInfo info;
    return info;
}

const std::vector<VisualSetups::RimCurve>& VisualSetups::possibleCircularTypes() {
    static const std::vector<RimCurve> list = {RimCurve::CenterLaser, RimCurve::Helixor1};
    return list;
}

const std::vector<VisualSetups::RimCurve>& VisualSetups::possibleCornerTypes() {
    static const std::vector<RimCurve> list = {RimCurve::Wall1, RimCurve::Wall2};
    return list;
}

// --- presets ---

void VisualSetups::add(ColorGroups group, std::vector<ColorSet> colors) {
    // Needs _presetGroups to hold a container already, which initPresets arranges just before
    // calling.
    _presetGroups->emplace(static_cast<int>(group), std::move(colors));
}

void VisualSetups::initPresets() {
    // Only a successful run fills _presetGroups, so after a failed colour lookup the next call
    // tries again.
    if (_presetGroups) return;
    const CS c = static_cast<CS>(tempCounter);
    const TextureGenerator::ColorInfo* i = TextureGenerator::GetColorInfo(c);
    if (i == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "VisualSetups: no colour information yet; the colour presets are not made");
        return;
    }
    _presetGroups.emplace();
    // The group holds the base colour and its two triad partners.
    add(ColorGroups::RedPink, {c, i->triadLeft, i->triadRight});
}

// --- picks ---

bool VisualSetups::pickColor(const std::vector<ColorSet>& colors, ColorSet& out) {
    // On an empty list out keeps its value. The generators give up on false before they append
    // anything.
    if (colors.empty()) {
        engine::Log::Warning(engine::LogChannel::Render, "Cannot select a random item from an empty list");
        return false;
    }
    out = QORHelpers::ExtensionsIList::RandomItemGame(colors);
    return true;
}

// The callers pass a list that is already scaled to world size.
RimSetup* VisualSetups::getRimSetup_Recyclable(std::vector<RimVertex>& rims) {
    RimSetup* rim = RimSetup::NewRimSetup();
    rim->EdgeMesh_Recycled(QORMesh::EdgeMesh::NewEdgeMesh_ClearRims(rims));
    return rim;
}

// --- generators ---

void VisualSetups::generateCircularTube(Logic_Base* owner, std::vector<VisualSetup*>& finalVisualList,
                                        const std::vector<ColorSet>& colors) {
    ColorSet c{};
    if (!pickColor(colors, c)) return;
    const RimCurve curve = QORHelpers::ExtensionsIList::RandomItemGame(possibleCircularTypes());
    const QORHelpers::QorTexture texture = TextureGenerator::GetTextureByColor4Type(c, curve);
    rimsPassBuffer.clear();
    constexpr float toRad = QORMaths::QORVectors::kDeg2Rad;
    // Sixteen edges of 22.5 degrees close the circle: edge n reaches 11.25 degrees to either side
    // of 22.5 x n, so it ends where the next begins. Edge 0 runs from about (-0.39, 1.96) to
    // (0.39, 1.96). At radius 2 the ring lies wholly outside the square, whose corners are about
    // 1.41 from the centre.
    for (int n = 0; n < 16; ++n) {
        const float a = 22.5f * static_cast<float>(n);
        edge(rimsPassBuffer, Vector2(std::sin((a - 11.25f) * toRad), std::cos((a - 11.25f) * toRad)) * 2.0f,
             Vector2(std::sin((a + 11.25f) * toRad), std::cos((a + 11.25f) * toRad)) * 2.0f);
    }
    VisualHelpers::ScaleRims2WorldDimension(rimsPassBuffer);
    VisualSetup* vs = VisualSetup::NewVisualSetup(owner, getRimSetup_Recyclable(rimsPassBuffer), texture, {});
    vs->isGameTunnelRim = false;
    finalVisualList.push_back(vs);
    finalVisualList.back()->globalBrightness = 0.2f;
    finalVisualList.back()->isOpaqueMode = false;
}

void VisualSetups::generateCenterRims(Logic_Base* owner, std::vector<VisualSetup*>& finalVisualList,
                                      const std::vector<ColorSet>& colors) {
    ColorSet c{};
    if (!pickColor(colors, c)) return;
    // Drawn and not used: the draw keeps the owner's Visual_2nd stream in step.
    if (owner != nullptr) owner->randomGenerators.RangeInt1024(QORMaths::RandomGenerator::Visual_2nd);
    const RimCurve curve =
        CurveRimStripesStore::Random(CurveRimStripesStore::RandomMode::SymmetricSingleLines);
    const float m = CurveRimStripesStore::GetMinWidth(curve);
    const QORHelpers::QorTexture texture = TextureGenerator::GetTextureByColor4Type(c, curve);
    rimsPassBuffer.clear();
    genThisPassCenters(rimsPassBuffer, m);
    VisualHelpers::ScaleRims2WorldDimension(rimsPassBuffer);
    VisualSetup* vs = VisualSetup::NewVisualSetup(owner, getRimSetup_Recyclable(rimsPassBuffer), texture, {});
    vs->isGameTunnelRim = true;
    finalVisualList.push_back(vs);
}

void VisualSetups::generateCornerRims(Logic_Base* owner, std::vector<VisualSetup*>& finalVisualList,
                                      const std::vector<ColorSet>& colors) {
    const RimCurve curve = QORHelpers::ExtensionsIList::RandomItemGame(possibleCornerTypes());
    ColorSet c{};
    if (!pickColor(colors, c)) return;
    const float m = CurveRimStripesStore::GetMinWidth(curve);
    const bool symmetric = CurveRimStripesStore::IsSymmetric(curve);
    const QORHelpers::QorTexture texture = TextureGenerator::GetTextureByColor4Type(c, curve);
    rimsPassBuffer.clear();
    // A symmetric curve puts all eight corner pieces into one setup. Any other curve gets two
    // setups of four pieces, each with its own colour and its own random lengths.
    if (symmetric) {
        genThisPassCorners(rimsPassBuffer, m, CornerCreationMode::AllSides);
        VisualSetup* vs =
            VisualSetup::NewVisualSetup(owner, getRimSetup_Recyclable(rimsPassBuffer), texture, {});
        vs->isGameTunnelRim = true;
        finalVisualList.push_back(vs);
        return;
    }
    genThisPassCorners(rimsPassBuffer, m, CornerCreationMode::SideTop_Bottom);
    VisualSetup* first =
        VisualSetup::NewVisualSetup(owner, getRimSetup_Recyclable(rimsPassBuffer), texture, {});
    first->isGameTunnelRim = true;
    finalVisualList.push_back(first);
    ColorSet c2 = c;
    // The result can be ignored: the first pick has shown that the list is not empty. The same
    // colour may come up twice.
    pickColor(colors, c2);
    // The other half takes the same curve: it is its own flipped kind.
    const QORHelpers::QorTexture texture2 = TextureGenerator::GetTextureByColor4Type(c2, curve);
    // Must wait until the first setup is built from the buffer, and must precede the next pass,
    // which would otherwise add to the first half and scale it a second time.
    rimsPassBuffer.clear();
    genThisPassCorners(rimsPassBuffer, m, CornerCreationMode::Top_SideBottom);
    VisualSetup* second =
        VisualSetup::NewVisualSetup(owner, getRimSetup_Recyclable(rimsPassBuffer), texture2, {});
    second->isGameTunnelRim = true;
    finalVisualList.push_back(second);
}

// --- pieces ---

void VisualSetups::genThisPassCenters(std::vector<RimVertex>& rimsOut, float /*minWidth*/) {
    // Pairs each creation flag with the piece it guards; the member pointer lets one loop both
    // test and set the flag.
    struct Piece {
        bool CreationInfo::*made;
        PrepareMode mode;
    };
    for (const Piece& piece : {Piece{&CreationInfo::sideCenter, PrepareMode::Sides},
                               Piece{&CreationInfo::topCenter, PrepareMode::Roof},
                               Piece{&CreationInfo::botCenter, PrepareMode::Floor}}) {
        // A piece made earlier is skipped, so a second call adds nothing until the flags are
        // cleared.
        if (creationInfo().*piece.made) continue;
        rimsLocalTemp.clear();
        createCenterRim(rimsLocalTemp, piece.mode);
        creationInfo().*piece.made = true;
        rimsOut.insert(rimsOut.end(), rimsLocalTemp.begin(), rimsLocalTemp.end());
    }
}

bool VisualSetups::createCenterRim(std::vector<RimVertex>& list, PrepareMode pmode) {
    // Half the length of the piece: 0.3 covers 0.6 of a side that is 2 long. Both side walls share
    // one draw and so match.
    const float h = QORMaths::QORRandoms::RandomRange(0.2f, 0.4f);
    switch (pmode) {
        case PrepareMode::Sides:
            edge(list, {1.0f, h}, {1.0f, -h});
            edge(list, {-1.0f, -h}, {-1.0f, h});
            break;
        case PrepareMode::Roof:
            edge(list, {-h, 1.0f}, {h, 1.0f});
            break;
        case PrepareMode::Floor:
            edge(list, {h, -1.0f}, {-h, -1.0f});
            break;
    }
    return true;
}

void VisualSetups::genThisPassCorners(std::vector<RimVertex>& rimsOut, float minWidth,
                                      CornerCreationMode cmode) {
    rimsLocalTemp.clear();
    createCornerRim(rimsLocalTemp, minWidth, cmode);
    // Recorded but not tested here, since the two halves of an asymmetric curve both have to pass
    // through this method.
    creationInfo().cornersCreated = true;
    rimsOut.insert(rimsOut.end(), rimsLocalTemp.begin(), rimsLocalTemp.end());
    // Scales the whole list, not just the new pieces, so rimsOut must be empty on entry. Centre
    // pieces differ: their generator does the scaling.
    VisualHelpers::ScaleRims2WorldDimension(rimsOut);
}

bool VisualSetups::createCornerRim(std::vector<RimVertex>& list, float minWidth, CornerCreationMode cmode) {
    // a is the length along roof and floor, b the length along the walls. With a = 0.3 the roof
    // pieces run from -1 to -0.7 and from 0.7 to 1. The limit of 0.45 leaves a gap of at least 1.1
    // between two pieces on one side.
    const float a = QORMaths::QORRandoms::RandomRange(minWidth, 0.45f);
    const float b = QORMaths::QORRandoms::RandomRange(minWidth, 0.45f);
    // AllSides enters both blocks and yields eight edges; either of the other modes enters one and
    // yields four.
    if (cmode == CornerCreationMode::AllSides || cmode == CornerCreationMode::Top_SideBottom) {
        // The top edge's two corner pieces and the lower corner pieces of the sides.
        edge(list, {-1.0f, 1.0f}, {a - 1.0f, 1.0f});
        edge(list, {1.0f - a, 1.0f}, {1.0f, 1.0f});
        edge(list, {1.0f, b - 1.0f}, {1.0f, -1.0f});
        edge(list, {-1.0f, -1.0f}, {-1.0f, b - 1.0f});
    }
    if (cmode == CornerCreationMode::AllSides || cmode == CornerCreationMode::SideTop_Bottom) {
        // The bottom edge's corner pieces and the upper corner pieces of the sides.
        edge(list, {1.0f, -1.0f}, {1.0f - a, -1.0f});
        edge(list, {a - 1.0f, -1.0f}, {-1.0f, -1.0f});
        edge(list, {1.0f, 1.0f}, {1.0f, 1.0f - b});
        edge(list, {-1.0f, 1.0f - b}, {-1.0f, 1.0f});
    }
    return true;
}

void VisualSetups::gen2ndPass(const std::vector<RimVertex>& origRims, std::vector<RimVertex>& rimsOut,
                              int pass) {
    // Later passes lie further out: the factor is 1.02 to 1.14 by default, about 1.12 to 1.25 for
    // pass 2 and 1.22 to 1.37 for pass 3. One draw serves all edges, so the copy keeps its
    // proportions.
    float s = QORMaths::QORRandoms::RandomRange(1.02f, 1.14f);
    if (pass == 3) {
        s *= 1.2f;
    } else if (pass == 2) {
        s *= 1.1f;
    }
    const float f = QORMaths::QORRandoms::RandomRange(0.8f, 1.2f);
    // origRims must be neither rimsOut nor rimsLocalTemp, because both are emptied before it is
    // read.
    rimsOut.clear();
    rimsLocalTemp.clear();
    // Two vertices make an edge. Writing the test as e + 1 < size copes with an empty list and
    // leaves out a lone last vertex.
    for (std::size_t e = 0; e + 1 < origRims.size(); e += 2) {
        const Vector2 q0 = origRims[e].point;
        const Vector2 q1 = origRims[e + 1].point;
        // Each edge is resized about its own middle by f, then moved away from the origin by s.
        // From (-0.3, 1) to (0.3, 1) with f = 1.2 and s = 1.1 it becomes (-0.396, 1.1) to (0.396,
        // 1.1).
        const Vector2 mc = (q0 + q1) * 0.5f;
        const Vector2 u = (q1 - q0).normalized();
        const float h = f * (q1 - q0).magnitude() / 2.0f;
        edge(rimsLocalTemp, (mc - u * h) * s, (mc + u * h) * s);
    }
    rimsOut.insert(rimsOut.end(), rimsLocalTemp.begin(), rimsLocalTemp.end());
}

// --- the point picker ---

void VisualSetups::checkMinSizesAndFit(std::vector<float>& ys, float minWidth) {
    if (ys.size() % 2 != 0)
        engine::Log::WarningOnce(
            engine::LogChannel::Render,
            "VisualSetups.checkMinSizesAndFit: an odd number of values; the last is left as it is");
    for (std::size_t i = 0; i + 1 < ys.size(); i += 2) {
        float top = ys[i];
        float bottom = ys[i + 1];
        // Values come in pairs, top before bottom. A pair that is too narrow grows about its
        // centre: 0.98 and 0.94 with minWidth 0.2 become 1.06 and 0.86, which the next step shifts
        // to 1.0 and 0.8.
        if (top - bottom < minWidth) {
            const float c = (top + bottom) / 2.0f;
            top = c + minWidth / 2.0f;
            bottom = c - minWidth / 2.0f;
        }
        if (top > 1.0f) {
            bottom -= top - 1.0f;
            top = 1.0f;
            // Takes effect only for a pair wider than the whole range, which ends up as 0 to 1
            // even if minWidth is larger.
            bottom = std::max(bottom, 0.0f);
        } else if (bottom < 0.0f) {
            top -= bottom;
            bottom = 0.0f;
            top = std::min(top, 1.0f);
        }
        ys[i] = top;
        ys[i + 1] = bottom;
    }
}

const std::vector<float>& VisualSetups::createNiceRandomPoints(int count) {
    centers.clear();
    freeRegions.clear();
    freeRegions.emplace_back(0.1f, 0.9f);
    for (int i = 0; i < count; ++i) {
        const Vector2 r = getRandomRegion(freeRegions);
        const float c = QORMaths::QORRandoms::RandomRange(r.x, r.y);
        centers.push_back(c);
        // The last point needs no cut, as nothing is drawn after it.
        if (i != count - 1) updateRegionsAndRemoveAllocatedRegion(c, freeRegions);
    }
    std::sort(centers.begin(), centers.end());
    return centers;
}

// Picks a region with a chance in proportion to its length. For 0.1 to 0.3 and 0.5 to 0.9 the
// total is 0.6; t = 0.25 is past the first sum, 0.2, and so selects the second. The caller then
// draws the position inside it.
Vector2 VisualSetups::getRandomRegion(const std::vector<Vector2>& regions) {
    float total = 0.0f;
    for (const Vector2& g : regions) total += g.y - g.x;
    const float t = QORMaths::QORRandoms::RandomRange(0.0f, total);
    float sum = 0.0f;
    for (const Vector2& g : regions) {
        sum += g.y - g.x;
        if (t <= sum) return g;
    }
    // With no region left the full range 0 to 1 is offered, without regard to earlier points.
    return regions.empty() ? Vector2(0.0f, 1.0f) : regions.back();
}

void VisualSetups::updateRegionsAndRemoveAllocatedRegion(float c, std::vector<Vector2>& regs) {
    const Vector2 cut(c - 0.1f, c + 0.1f);
    newRegs.clear();
    auto keep = [](Vector2 g) {
        // Leftovers no longer than 0.01 are dropped, so points are not squeezed into slivers.
        if (g.y - g.x > 0.01f) newRegs.push_back(g);
    };
    // The order of the regions is not preserved from call to call, and getRandomRegion does not
    // depend on it.
    for (auto it = regs.rbegin(); it != regs.rend(); ++it) {
        const Vector2 g = *it;
        if (cut.y < g.x || g.y < cut.x) {
            // Four cases: a region clear of the cut stays whole, one around it splits, one inside
            // it vanishes, and a partial overlap keeps the part outside. A cut at c = 0.5 turns
            // 0.1 to 0.9 into 0.6 to 0.9 and 0.1 to 0.4.
            keep(g);
        } else if (g.x <= cut.x && g.y >= cut.y) {
            keep({cut.y, g.y});
            keep({g.x, cut.x});
        } else if (!(g.x >= cut.x && g.y <= cut.y)) {
            if (g.x <= cut.y && cut.y <= g.y) {
                keep({cut.y, g.y});
            } else if (g.x <= cut.x && cut.x <= g.y) {
                keep({g.x, cut.x});
            }
        }
    }
    regs.assign(newRegs.begin(), newRegs.end());
}

// The working buffers need no reset, since their users clear them before filling.
void VisualSetups::ResetForTests() {
    _presetGroups.reset();
    creationInfo().Clear();
    tempCounter = 0;
}

}  // namespace Helixor
