/*
 * Turns a logic's colours and curves into tunnel rims and adds them to a reserver as visual
 * setups. A colour store names two colour and curve pairs, and the texture generator supplies the
 * texture for each half of a pair. The generators append edges to the stepper's currentRims, and a
 * finish step then passes those rims through an outline and a rim setup into a visual setup. The
 * slot fillers stop after adding edges, so their caller must still finish. Random choices advance
 * the Visual_2nd stream, so the number and order of draws must stay fixed for a seed to give the
 * same look.
 */
#include "game/decoration/tunnel_gfx.h"

#include <cmath>

#include "core/qor_mathf.h"
#include "engine/scene/log.h"
#include "game/decoration/visual_helpers.h"
#include "game/logic/logic_base.h"
#include "game/world/world_creator.h"
#include "maths/random/random_current.h"
#include "maths/vectors/qor_vectors.h"
#include "mesh/edge_mesh.h"

namespace Helixor {

using engine::Vector2;
using QORHelpers::QorTexture;
using QORRendering::TextureGenerator;
using CS = QORHelpers::ColorSet;
using RC = TunnelGFX::RimCurve;

// --- colour store ---

float TunnelGFX::ColorStore::ColorPair::GetMinWidth(int texIndex) const {
    // Index 0 means the main curve; any other value falls through to the secondary one.
    return QORRendering::CurveRimStripesStore::GetMinWidth(texIndex == 0 ? mainFalloff : secFalloff);
}

void TunnelGFX::ColorStore::SetPair_Main(ColorSet mainColor, RimCurve mainFalloff, ColorSet secColor,
                                         RimCurve secFalloff) {
    // The aggregate takes both curves before both colours, unlike the parameter list, so
    // reordering the fields of ColorPair would break this line. secPair keeps its earlier values.
    mainPair = {mainFalloff, secFalloff, mainColor, secColor};
}

// The group chooses the pair, and the 1 or 2 in the name chooses the half within it: SecPair here
// gives secPair's mainColor, not its secColor. The curve's type selects the Rims overload of the
// lookup.
QorTexture TunnelGFX::ColorStore::GetTexture1(ColorGroup group) const {
    const ColorPair& p = GetColorPair(group);
    return TextureGenerator::GetTextureByColor4Type(p.mainColor, p.mainFalloff);
}

QorTexture TunnelGFX::ColorStore::GetTexture2(ColorGroup group) const {
    const ColorPair& p = GetColorPair(group);
    return TextureGenerator::GetTextureByColor4Type(p.secColor, p.secFalloff);
}

TunnelGFX::RimCurve TunnelGFX::ColorStore::GetFalloff(ColorGroup group, int mainOrSec) const {
    const ColorPair& p = GetColorPair(group);
    return mainOrSec == 0 ? p.mainFalloff : p.secFalloff;
}

float TunnelGFX::ColorStore::GetMinWidth(int pair, int texIndex) const {
    return (pair == 0 ? mainPair : secPair).GetMinWidth(texIndex);
}

// --- configuration ---

TunnelGFX::Config TunnelGFX::Config::GetDefaultRimVisuals(Logic_Base* logic, const ColorStore& colorSet) {
    Config c;
    c.ownerLogic = logic;
    c.sizeMode = SizeMode::RelativeToSlotSize;
    c.absoluteWidth = c.absoluteHeight = 0.8f;
    c.extraMult = 1.0f;
    c.customDepth = 3;
    // The store is copied, so later changes to colorSet do not reach this config.
    c.Colors = colorSet;
    c.usedColorGroup = ColorStore::ColorGroup::MainPair;
    return c;
}

// Interpolates from minWidth to absoluteWidth, then applies extraMult. With minWidth 0.2, the
// default width 0.8, extraMult 1 and a draw of 0.5, the result is 0.2 + 0.6 x 0.5 = 0.5. A null
// owner throws before anything is drawn.
float TunnelGFX::Config::RandomRimWidth(float minWidth) const {
    if (ownerLogic == nullptr) throw std::logic_error("a rim width draw needs its owning logic");
    const float r = ownerLogic->randomGenerators.Range01(QORMaths::RandomGenerator::Visual_2nd);
    return (minWidth + (absoluteWidth - minWidth) * r) * extraMult;
}

// Takes both bounds and the scale from the caller; the config's own absoluteWidth and extraMult
// play no part.
float TunnelGFX::Config::RandomRim(float minWidth, float maxWidth, float scale) const {
    if (ownerLogic == nullptr) throw std::logic_error("a rim width draw needs its owning logic");
    return ownerLogic->randomGenerators.Range(QORMaths::RandomGenerator::Visual_2nd, minWidth, maxWidth) *
           scale;
}

// --- lists ---

const std::vector<RC>& TunnelGFX::FallOff_Corners() {
    static const std::vector<RC> list;
    return list;
}
const std::vector<RC>& TunnelGFX::FallOff_Walls() {
    static const std::vector<RC> list = {RC::Block_Basic, RC::Wall1, RC::Wall2, RC::Wall3};
    return list;
}
// ColorByIndex picks from these lists by position, so adding, removing or reordering entries
// changes the colour a given seed produces.
const std::vector<CS>& TunnelGFX::Base_Colors_Red() {
    static const std::vector<CS> list = {CS::Brown, CS::Pink, CS::Red};
    return list;
}
const std::vector<CS>& TunnelGFX::Base_Colors_Blue() {
    static const std::vector<CS> list = {CS::Blue, CS::Aqua, CS::Metallic};
    return list;
}
const std::vector<CS>& TunnelGFX::Base_Colors_Lime() {
    static const std::vector<CS> list = {CS::Lime, CS::Green, CS::Yellow};
    return list;
}
const std::vector<CS>& TunnelGFX::Base_Colors_Pink() {
    static const std::vector<CS> list = {CS::Pink, CS::Purple, CS::Red};
    return list;
}
const std::vector<CS>& TunnelGFX::Base_Colors_All() {
    static const std::vector<CS> list = {CS::Brown, CS::Yellow, CS::Green, CS::Lime,     CS::Aqua,
                                         CS::Blue,  CS::Pink,   CS::Red,   CS::Metallic, CS::Gray};
    return list;
}
const std::vector<CS>& TunnelGFX::Base_Colors_NonRed() {
    static const std::vector<CS> list = {CS::Yellow, CS::Green,  CS::Lime, CS::Aqua,
                                         CS::Blue,   CS::Purple, CS::Pink, CS::Metallic};
    return list;
}

// A real Gray texture from the Rims family, so calling this can trigger that family's build if no
// earlier lookup has.
QorTexture TunnelGFX::EmptyTexture() {
    return TextureGenerator::GetTextureByColor4Type(CS::Gray, RC::Helixor1);
}

// Scales currentRims in place, so the rims must still be at unit size; rims that are already
// scaled would be scaled twice.
VisualSetup* TunnelGFX::finish(Logic_Base* owner, VisualFactory::Reserver& stepper, const QorTexture& t1,
                               const QorTexture& t2) {
    VisualHelpers::ScaleRims2WorldDimension(stepper.currentRims);
    return finishUnscaled(owner, stepper, t1, t2);
}

// The returned pointer is the same setup the stepper has received, which lets a caller set flags
// on it afterwards, as CreateHelixorTube does.
VisualSetup* TunnelGFX::finishUnscaled(Logic_Base* owner, VisualFactory::Reserver& stepper,
                                       const QorTexture& t1, const QorTexture& t2) {
    RimSetup* rim = RimSetup::NewRimSetup();
    rim->EdgeMesh_Recycled(QORMesh::EdgeMesh::NewEdgeMesh_ClearRims(stepper.currentRims));
    VisualSetup* vs = VisualSetup::NewVisualSetup(owner, rim, t1, t2);
    stepper.AddSetup(vs);
    return vs;
}

// Works on the caller's rims_pool instead of currentRims, applies no scaling, and uses the same
// texture for both slots.
void TunnelGFX::Empty(Logic_Base* owner, VisualFactory::VisualComposite&, VisualFactory::Reserver& reserver,
                      std::vector<QORMesh::RimVertex>& rims_pool) {
    RimSetup* rim = RimSetup::NewRimSetup();
    rim->EdgeMesh_Recycled(QORMesh::EdgeMesh::NewEdgeMesh_ClearRims(rims_pool));
    reserver.AddSetup(VisualSetup::NewVisualSetup(owner, rim, EmptyTexture(), EmptyTexture()));
}

void TunnelGFX::Filler(VisualFactory::VisualComposite& composite, VisualFactory::Reserver& stepper,
                       SlotReserver::Indexer si, float width, SlotReserver::HelperRangeMode cc,
                       const delegateEvaluatePoint& onEvaluate) {
    Filler(composite, stepper, si, width, SlotReserver::RangeHelper(cc), onEvaluate);
}

// Both ends of the range are included, so -1 to 1 visits three offsets and x above y visits none.
// Slots that are taken or cannot be reserved are skipped, leaving a gap in the rim rather than
// stopping the loop.
void TunnelGFX::Filler(VisualFactory::VisualComposite& composite, VisualFactory::Reserver& stepper,
                       SlotReserver::Indexer si, float width, QORCore::Int2 range,
                       const delegateEvaluatePoint& onEvaluate) {
    const float k = WorldCreator::TunnelAspect();
    for (int a = range.x; a <= range.y; ++a) {
        // Each offset starts from a fresh copy of si; moving one indexer along would accumulate
        // the offsets.
        SlotReserver::Indexer at = si;
        at.Arc(a);
        // The free test comes first, so no reservation is attempted on a slot that is already
        // taken globally.
        if (!composite.IsGloballyFreeSlot(at) || !stepper.reserved.TryReserveSlot(at)) continue;
        Vector2 t;
        float w = 0.0f;
        const Vector2 c = SlotReserver::GetSlotCenterAndTangent(at, t, w);
        Vector2 d = t * w;
        // Only the half-edge is stretched by the aspect, not the centre. With t = (0, 1), w = 0.2
        // and k = 0.5, d becomes (0, 0.1).
        d.y *= k;
        Vector2 p0 = QORMaths::QORVectors::ScaleInsideFromCornerUnit(c - d, width, k);
        Vector2 p1 = QORMaths::QORVectors::ScaleInsideFromCornerUnit(c + d, width, k);
        // Calling an empty std::function throws, hence the test. The callback sees each end after
        // the inset, and its result replaces the point.
        if (onEvaluate) {
            p0 = onEvaluate(at, p0);
            p1 = onEvaluate(at, p1);
        }
        QORMesh::ExtensionsRimVertex::debugAddEdgeAndDefaultUV(stepper.currentRims, p0, p1);
    }
}

void TunnelGFX::Filler(VisualFactory::VisualComposite&, VisualFactory::Reserver& stepper,
                       SlotReserver::Indexer si, float width, QORCore::Int2 range,
                       SlotReserver::CustomMode side, const delegateEvaluatePoint&) {
    for (int a = range.x; a <= range.y; ++a) {
        SlotReserver::Indexer at = si;
        at.Arc(a);
        at.customMode = side;
        Vector2 t;
        float w = 0.0f;
        const Vector2 c = SlotReserver::GetSlotCenterAndTangent(at, t, w);
        // Here width shortens the edge about its centre instead of insetting it. With c = (0.3,
        // 1), t = (1, 0), w = 0.1 and width = 0.5, the ends are x = 0.25 and 0.35, stored as 0.5
        // and 0.7 once x is doubled below.
        const Vector2 d = t * (w * width);
        const Vector2 a0 = c - d, a1 = c + d;
        QORMesh::ExtensionsRimVertex::debugAddEdgeAndDefaultUV(stepper.currentRims, {2.0f * a0.x, a0.y},
                                                               {2.0f * a1.x, a1.y});
    }
}

// --- colour lists ---

const TextureGenerator::ColorInfo* TunnelGFX_Extensions::RandomColor(const std::vector<CS>& me) {
    // The streams come from the logic currently running, not from a parameter, so this throws
    // outside one. The draw happens even for an empty list, so the stream advances equally
    // whatever the list holds.
    if (QORMaths::RandomCurrent::generator == nullptr)
        throw std::logic_error("a random colour needs the running logic's streams");
    return ColorByIndex(
        me, QORMaths::RandomCurrent::generator->RangeInt1024(QORMaths::RandomGenerator::Visual_2nd));
}

const TextureGenerator::ColorInfo* TunnelGFX_Extensions::ColorByIndex(const std::vector<CS>& me, int index) {
    // The empty test also prevents a modulo by zero. Index 7 in a list of three gives entry 1,
    // which is Pink in Base_Colors_Red.
    const CS c =
        me.empty() ? CS::Brown
                   : me[static_cast<std::size_t>(QORCore::QORMathf::Mod(index, static_cast<int>(me.size())))];
    return TextureGenerator::GetColorInfo(c);
}

// --- the main tube ---

VisualSetup* TunnelGFX_Tube::CreateHelixorTube(VisualFactory::VisualComposite&,
                                               VisualFactory::Reserver& stepper,
                                               const TunnelGFX::Config& config) {
    const QorTexture t1 = config.Colors.GetTexture1(config.usedColorGroup);
    const QorTexture t2 = config.Colors.GetTexture2(config.usedColorGroup);
    // 360 degrees over 32 edges; this must change together with kTubeRimVertices or the ring will
    // not close exactly.
    constexpr float kStep = 11.25f;
    for (int k = 0; k < kTubeRimVertices / 2; ++k) {
        const int j = k % 8;
        // Sine goes to x and cosine to y, so the ring starts at (0, 1) and reaches (1, 0) after
        // eight edges. Edge 9 has j = 1 and spans 101.25 to 112.5 degrees, with v from 0.125 to
        // 0.25.
        const float a = static_cast<float>(k) * kStep * QORMaths::QORVectors::kDeg2Rad;
        const float b = (static_cast<float>(k) * kStep + kStep) * QORMaths::QORVectors::kDeg2Rad;
        const float s0 = std::clamp(static_cast<float>(j) / 8.0f, 0.0f, 1.0f);
        const float s1 = std::clamp(static_cast<float>(j) / 8.0f + 1.0f / 8.0f, 0.0f, 1.0f);
        // Neighbouring edges repeat their shared position because v may differ there: edge 7 ends
        // at v = 1 while edge 8 starts at v = 0. Vertices are appended, so anything already in
        // currentRims becomes part of the tube.
        stepper.currentRims.push_back(QORMesh::RimVertex::UVPoint({std::sin(a), std::cos(a)}, {1.0f, s0}));
        stepper.currentRims.push_back(QORMesh::RimVertex::UVPoint({std::sin(b), std::cos(b)}, {1.0f, s1}));
    }
    VisualSetup* vs = TunnelGFX::finish(config.ownerLogic, stepper, t1, t2);
    vs->isGameTunnelRim = true;
    return vs;
}

VisualSetup* TunnelGFX_Tube::MainTubeEvent(Logic_Base& logic, VisualFactory::VisualComposite& composite,
                                           VisualFactory::Reserver& stepper,
                                           const TextureGenerator::ColorInfo* colorInfo, float brightness) {
    const CS c = colorInfo != nullptr ? colorInfo->me : CS::Brown;
    // The triad is drawn and not used: the draw keeps the logic's Visual_2nd stream in step.
    if (colorInfo != nullptr) {
        colorInfo->RandomTriad();
    } else if (QORMaths::RandomCurrent::generator != nullptr) {
        // The same Bool draw that RandomTriad makes, so a null colorInfo advances the stream by
        // the same amount.
        QORMaths::RandomCurrent::generator->Bool(QORMaths::RandomGenerator::Visual_2nd, 50);
    }
    TunnelGFX::ColorStore colors = TunnelGFX::ColorStore::def();
    colors.SetPair_Main(c, RC::HelixorGradient, CS::Gray, RC::HelixorWB);
    TunnelGFX::Config config = TunnelGFX::Config::GetDefaultRimVisuals(&logic, colors);
    config.SetRimWidth(1.0f, 1.0f);
    config.usedColorGroup = TunnelGFX::ColorStore::ColorGroup::MainPair;
    VisualSetup* tube = CreateHelixorTube(composite, stepper, config);
    stepper.SetGlobalBrightness(brightness);
    return tube;
}

void TunnelGFX_Tube::WarmupOutlines(int count) {
    // Also keeps a negative count from becoming a huge size in the reserve below.
    if (count <= 0) return;
    std::vector<QORMesh::EdgeMesh*> taken;
    taken.reserve(static_cast<std::size_t>(count));
    std::vector<QORMesh::RimVertex> rims;
    for (int i = 0; i < count; ++i) {
        // Refilled on every pass, so each outline receives the full vertex count whatever the
        // previous call left in the vector.
        rims.assign(static_cast<std::size_t>(kTubeRimVertices), QORMesh::RimVertex{});
        taken.push_back(QORMesh::EdgeMesh::NewEdgeMesh_ClearRims(rims));
    }
    // Recycled only after all have been taken; giving each back inside the loop could hand the
    // same outline out again and leave the others without an array.
    for (QORMesh::EdgeMesh* mesh : taken) mesh->Recycle();
}

}  // namespace Helixor
