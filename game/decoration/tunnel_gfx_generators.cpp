/*
 * Builds each decoration in the stepper's currentRims and closes that list into one VisualSetup.
 * Slot generators describe a starting slot with baseIndexer and let TunnelGFX::Filler place edges
 * range by range, while duplicate generators append altered copies of existing edges and do not
 * call Filler. Lists scaled here or copied from earlier rims end with finishUnscaled, the others
 * with finish. Effects, material and brightness are set on the returned setup, so it must not be
 * null. The order of the seeded draws is part of the result, even where a drawn value is thrown
 * away.
 */
#include "game/decoration/tunnel_gfx_generators.h"

#include <cmath>

#include "engine/scene/log.h"
#include "game/decoration/visual_helpers.h"
#include "game/logic/logic_base.h"
#include "maths/random/qor_randoms.h"
#include "maths/vectors/qor_vectors.h"
#include "mesh/edge_mesh.h"

namespace Helixor {

using engine::Vector2;
using QORHelpers::ColorSet;
using QORHelpers::QorTexture;
using QORRendering::CurveRimStripesStore;
using QORRendering::TextureGenerator;
using Composite = VisualFactory::VisualComposite;
using Reserver = VisualFactory::Reserver;
using Config = TunnelGFX::Config;
using Range = SlotReserver::HelperRangeMode;

namespace {

// The indexer every slot generator starts from: arc 0, no offsets, no custom mode. resType comes
// from the stepper because VisualComposite::IsGloballyFreeSlot compares it with each reserver's
// kind; with another kind, slots held by reservers of this kind would not count as taken.
SlotReserver::Indexer baseIndexer(const Reserver& stepper, SlotReserver::SlotType type, int depth) {
    SlotReserver::Indexer si;
    si.Arc(0);
    si.Depth(depth);
    si.resType = stepper.myType();
    si.genType = type;
    si.customMode = SlotReserver::CustomMode::None;
    si.Xoffset = 0;
    si.angleOffset = 0.0f;
    return si;
}

// W: one Range01 draw, between the used pair's main falloff's minimum width and the configured width.
float randomWidth(const Config& config) {
    const auto& pair = config.Colors.GetColorPair(config.usedColorGroup);
    return config.RandomRimWidth(CurveRimStripesStore::GetMinWidth(pair.mainFalloff));
}

QorTexture texture1(const Config& config) { return config.Colors.GetTexture1(config.usedColorGroup); }
QorTexture texture2(const Config& config) { return config.Colors.GetTexture2(config.usedColorGroup); }

// Turns p about the origin, the centre of the cross-section. Positive degrees go counter-clockwise
// with y up: (1, 0) turned by 90 becomes (0, 1).
Vector2 turnedCounterClockwise(Vector2 p, float degrees) {
    const float a = degrees * QORMaths::QORVectors::kDeg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// The cast takes the number as the enum's underlying value, so renumbering ColorSet changes which
// colours can come up. This draw does not use the owner's seeded streams.
ColorSet engineRandomColor() { return static_cast<ColorSet>(QORMaths::QORRandoms::RandomRange(0, 11)); }

// Shared by the horizon and plasma generators, which differ in width, depth and effect value. Both
// fills go into the same currentRims, so the upper and lower planes become one setup with one
// texture.
VisualSetup* planes(Composite& composite, Reserver& stepper, const Config& config, int depth, float w,
                    float effectValue) {
    SlotReserver::Indexer si = baseIndexer(stepper, SlotReserver::SlotType::Plane, depth);
    TunnelGFX::Filler(composite, stepper, si, w, SlotReserver::HalfCircleRange,
                      SlotReserver::CustomMode::Plane_Top, nullptr);
    TunnelGFX::Filler(composite, stepper, si, w, SlotReserver::HalfCircleRange,
                      SlotReserver::CustomMode::Plane_Bot, nullptr);
    // The colours come from secPair directly, so usedColorGroup has no influence on the planes.
    const auto& sec = config.Colors.secPair;
    VisualSetup* vs =
        TunnelGFX::finish(config.ownerLogic, stepper,
                          TextureGenerator::GetTextureByColor4Type(sec.mainColor, sec.mainFalloff), {});
    vs->rimSetup_Shared()->SetEffectTransform(RimSetup::RimEffectType::Width, effectValue);
    vs->materialType = QORRendering::LumoMaterialType::InfinitePlane;
    return vs;
}

// Copies edges, pairs of vertices, and scales each about its own midpoint, so an edge changes
// length but keeps its place and direction. copy must be another list than stepper.currentRims:
// the loop rereads copy.size() on every pass and would not end if its own appends made that list
// grow.
VisualSetup* scaledClone(Logic_Base* owner, Reserver& stepper, const std::vector<QORMesh::RimVertex>& copy,
                         float effectValue, const QorTexture& second) {
    if (copy.size() % 2 != 0)
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "a decoration clone was given half an edge; its last vertex is left out");
    // Drawn once, before the loop, so all edges of a clone change by the same proportion.
    const float s = QORMaths::QORRandoms::RandomRange(0.9f, 1.1f);
    // Testing e + 1 rather than size() - 1 keeps an empty list from wrapping the unsigned size.
    // With 5 vertices e takes 0 and 2, and vertex 4 is skipped.
    for (std::size_t e = 0; e + 1 < copy.size(); e += 2) {
        QORMesh::RimVertex a = copy[e];
        QORMesh::RimVertex b = copy[e + 1];
        // For a = (0, 0), b = (2, 0) and s = 1.1 the midpoint is (1, 0) and the ends move to
        // (-0.1, 0) and (2.1, 0), so the length grows from 2 to 2.2.
        const Vector2 m = (a.point + b.point) * 0.5f;
        a.point = m + (a.point - m) * s;
        b.point = m + (b.point - m) * s;
        stepper.currentRims.push_back(a);
        stepper.currentRims.push_back(b);
    }
    // The points are passed on in the size they were given in; no scaling to the tunnel happens on
    // this path.
    VisualSetup* vs =
        TunnelGFX::finishUnscaled(owner, stepper,
                                  TextureGenerator::GetTextureByColor4Type(
                                      engineRandomColor(), CurveRimStripesStore::CurveType::Helixor1),
                                  second);
    vs->rimSetup_Shared()->SetEffectTransform(RimSetup::RimEffectType::Width, effectValue);
    vs->materialType = QORRendering::LumoMaterialType::InfinitePlane;
    return vs;
}

}  // namespace

// --- slot generators ---

VisualSetup* TunnelGFX_Centers::CreateTopBottom(Composite& composite, Reserver& stepper,
                                                const Config& config) {
    const float w = randomWidth(config);
    const SlotReserver::Indexer si = baseIndexer(stepper, SlotReserver::SlotType::Rim, config.GetDepth());
    // Both fills share the one width drawn above, so the top and bottom pieces match and the
    // seeded stream advances by a single draw.
    TunnelGFX::Filler(composite, stepper, si, w * 2.5f, Range::Center_Top, nullptr);
    TunnelGFX::Filler(composite, stepper, si, w * 2.5f, Range::Center_Bot, nullptr);
    return TunnelGFX::finish(config.ownerLogic, stepper, texture1(config), texture2(config));
}

VisualSetup* TunnelGFX_Centers::CreateSides(Composite& composite, Reserver& stepper, const Config& config) {
    // Has to stay ahead of the discarded draw below: both use the same stream, and swapping them
    // would give the width a different value.
    const float w = randomWidth(config);
    // Drawn and not used: the draw keeps the owner's Visual_2nd stream in step.
    config.ownerLogic->randomGenerators.Range01(QORMaths::RandomGenerator::Visual_2nd);
    const SlotReserver::Indexer si = baseIndexer(stepper, SlotReserver::SlotType::Rim, config.GetDepth());
    TunnelGFX::Filler(composite, stepper, si, w * 2.5f, Range::Center_Left, nullptr);
    // Scaling before mirroring touches just the left half's vertices, and the mirrored copies
    // inherit the world size. It must be done by hand because the list goes to finishUnscaled.
    VisualHelpers::ScaleRims2WorldDimension(stepper.currentRims);
    VisualHelpers::MirrorLeftRight(stepper.currentRims);
    VisualSetup* vs =
        TunnelGFX::finishUnscaled(config.ownerLogic, stepper, texture1(config), texture2(config));
    // When this runs inside a reserver's event, Step processes the lighting of the listed setups
    // once more after the callback, picking the mode from isGameTunnelRim.
    vs->rimSetup_Shared()->ProcessLightingData(RimSetup::RimShadowMode_OBSOLETE::NoShadowing);
    return vs;
}

VisualSetup* TunnelGFX_Corners::CreateCorners_A(Composite& composite, Reserver& stepper,
                                                const Config& config) {
    const float w = randomWidth(config);
    // si is const, so all four fills start from the same slot description and differ only in their
    // range.
    const SlotReserver::Indexer si = baseIndexer(stepper, SlotReserver::SlotType::Rim, config.GetDepth());
    for (Range corner : {Range::Corner_LB, Range::Corner_LT, Range::Corner_RT, Range::Corner_RB})
        TunnelGFX::Filler(composite, stepper, si, w, corner, nullptr);
    return TunnelGFX::finish(config.ownerLogic, stepper, texture1(config), texture2(config));
}

VisualSetup* TunnelGFX_Sides::CreateAllSidesFull(Composite& composite, Reserver& stepper,
                                                 const Config& config) {
    const float w = randomWidth(config);
    // Drawn once and captured by value, so the whole left side moves as one piece. The shift is in
    // unit coordinates and grows with the later scaling: 0.1 in a tunnel whose wh.y is 4 ends up
    // as 0.4.
    const float y0 = QORMaths::QORRandoms::RandomRange(-0.2f, 0.2f);
    const SlotReserver::Indexer si = baseIndexer(stepper, SlotReserver::SlotType::Rim, config.GetDepth());
    TunnelGFX::Filler(composite, stepper, si, w * 2.5f, SlotReserver::LeftFullSectorRange,
                      [y0](const SlotReserver::Indexer& at, Vector2 p) {
                          // The range also covers arcs that are not on the left side; their points
                          // stay where they are, so just the side itself shifts.
                          return SlotReserver::IsLeftSide(at.Arc()) ? Vector2(p.x, p.y + y0) : p;
                      });
    VisualHelpers::ScaleRims2WorldDimension(stepper.currentRims);
    // Comes after the shift has been applied, so the right side is moved by the same amount and
    // the two halves stay symmetrical.
    VisualHelpers::MirrorLeftRight(stepper.currentRims);
    VisualSetup* vs =
        TunnelGFX::finishUnscaled(config.ownerLogic, stepper, texture1(config), texture2(config));
    // VisualSetup::init leaves brightness at 1.0, so the lower value has to be written to the
    // finished setup. A later Reserver::SetGlobalBrightness replaces it.
    vs->globalBrightness = 0.8f;
    return vs;
}

VisualSetup* TunnelGFX_Spiral::CreateSpiral(Composite& composite, Reserver& stepper, const Config& config) {
    const float w = randomWidth(config);
    const float phi = QORMaths::QORRandoms::RandomRange(-1.0f, 1.0f);
    const SlotReserver::Indexer si = baseIndexer(stepper, SlotReserver::SlotType::Radial, config.GetDepth());
    // One delegate with one captured angle serves all ten fills below, so the pieces turn together
    // and keep their places relative to each other.
    const TunnelGFX::delegateEvaluatePoint turn = [phi](const SlotReserver::Indexer&, Vector2 p) {
        return turnedCounterClockwise(p, phi);
    };
    // Range modes -10 .. 8 in steps of 2: the negative ones all give the left-top corner, whose slots
    // the first of them takes.
    for (int n = -10; n <= 8; n += 2)
        TunnelGFX::Filler(composite, stepper, si, w, static_cast<Range>(n), turn);
    VisualSetup* vs = TunnelGFX::finish(config.ownerLogic, stepper, texture1(config), texture2(config));
    // The effect belongs to the rim, not to the setup, so it can be set only once finish has made
    // the rim.
    vs->rimSetup_Shared()->SetEffectTransform(RimSetup::RimEffectType::Splines, 1.0f);
    return vs;
}

VisualSetup* TunnelGFX_Horizon::_eventTunnel_4_Horizon(Composite& composite, Reserver& stepper,
                                                       const Config& config) {
    const float w = config.RandomRim(0.9f, 1.9f, 1.0f);
    return planes(composite, stepper, config, config.GetDepth(), w, 0.23f);
}

VisualSetup* TunnelGFX_Plasma::_eventTunnel_5_Plasma(Composite& composite, Reserver& stepper,
                                                     const Config& config) {
    const float w = config.RandomRim(0.7f, 1.4f, 0.5f);
    return planes(composite, stepper, config, SlotReserver::InfinityPlaneDepth, w, 0.25f);
}

// --- duplicates ---

VisualSetup* TunnelGFX_Duplicate::Duplicate2WavyEffect(Logic_Base* owner, Composite&, Reserver& stepper,
                                                       const Config& config) {
    // Reads the rims left by the previous creation, so this has to run after the generator it is
    // meant to copy. An empty list adds no edges, yet a setup is still made.
    VisualHelpers::DuplicateWithSmallOffset(QORMesh::EdgeMesh::tempPreviousCreatedRims, stepper.currentRims);
    VisualSetup* vs = TunnelGFX::finishUnscaled(owner, stepper, texture1(config), {});
    vs->materialType = QORRendering::LumoMaterialType::InfinitePlane;
    return vs;
}

VisualSetup* TunnelGFX_Duplicate::SpiralEffect(Logic_Base* owner, Composite&, Reserver& stepper,
                                               const Config&) {
    // v is a copy, so the shared list keeps its points for a later duplicate. Vertices are handled
    // one by one, and since each gets the same turn and scale, edges stay whole.
    for (QORMesh::RimVertex v : QORMesh::EdgeMesh::tempPreviousCreatedRims) {
        // The point (1, 0) turns to about (0.707, 0.707) and is then pushed out to about (0.721,
        // 0.721).
        v.point = turnedCounterClockwise(v.point, 45.0f) * 1.02f;
        stepper.currentRims.push_back(v);
    }
    const ColorSet color = engineRandomColor();
    // Drawn and not used: the draw keeps the owner's Visual_2nd stream in step.
    if (owner != nullptr) owner->randomGenerators.RangeInt1024(QORMaths::RandomGenerator::Visual_2nd);
    // Must follow the discarded draw: if the current streams are the owner's, picking the curve
    // first would give it another value. With a null owner the discarded draw is skipped and the
    // pick still happens.
    const auto curve = CurveRimStripesStore::Random(CurveRimStripesStore::RandomMode::AnySymmetric);
    VisualSetup* vs =
        TunnelGFX::finishUnscaled(owner, stepper, TextureGenerator::GetTextureByColor4Type(color, curve), {});
    vs->rimSetup_Shared()->SetEffectTransform(RimSetup::RimEffectType::Splines, 1.0f);
    vs->materialType = QORRendering::LumoMaterialType::InfinitePlane;
    return vs;
}

// The source list is a parameter here, so a caller can clone edges other than those created last.
VisualSetup* TunnelGFX_Duplicate::_clone_4_horizon(Logic_Base* owner, Composite&, Reserver& stepper,
                                                   const std::vector<QORMesh::RimVertex>& copy) {
    return scaledClone(owner, stepper, copy, 0.15f, {});
}

VisualSetup* TunnelGFX_Duplicate::_clone_5_plasma(Logic_Base* owner, Composite&, Reserver& stepper,
                                                  const std::vector<QORMesh::RimVertex>& copy) {
    return scaledClone(owner, stepper, copy, 0.32f, QorTexture::Null());
}

}  // namespace Helixor
