/*
 * Turns one MeshSettings into sizes, placements and active flags on an authored shape hierarchy,
 * then runs the modeller on it. SetupMeshCreation comes first: the wall classes look up their
 * parts by field name and give up before writing anything if one is missing, then write the
 * parameters, update the matrices and re-initialise the active shapes. CreateMesh then runs the
 * collector and frees the groups' working data. The hierarchy is shared and keeps its values
 * between builds, so a set-up has to write back whatever an earlier build may have changed.
 * AddShapeSetup picks the class from the authored name.
 */
#include "render/shape_setups.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace Helixor {

using engine::Vector2;
using engine::Vector3;
using QORShape::RegionFitMode;

namespace {
constexpr float kDeg2Rad = 0.017453292f;
}

// The whole game object goes, not just this component. ShapeSetup_Generic inherits this; the other
// derived classes override it.
void ShapeSetupBase::CanKillNow() { engine::World::Instance().Destroy(&gameObject()); }

// Ignores the settings: the shape is built as authored. ShapeSetup_Generic and
// ShapeSetup_WallBasicBlock use this version.
bool ShapeSetupBase::SetupMeshCreation(const MeshSettings&) { return shape != nullptr; }

bool ShapeSetupBase::CreateMesh(QORShape::ShapeCreationInfo& info,
                                const QORShape::ShapeRebuildSettings& flags) {
    QORShape::ShapeCollector* collector = shape ? shape->collector() : nullptr;
    if (collector == nullptr) return false;
    engine::Handle<engine::GameObject> first = collector->CreateRuntime(info, flags);
    // Runs before the result is judged, so the groups are freed after a build that made nothing
    // too.
    cleanAllProcessing_SLOW_GC();
    // Success needs both a first object and at least one mesh in info.
    return static_cast<bool>(first) && !info.resultMeshes.empty();
}

// Re-initialises the ShapeRaw shapes that are active together with all their ancestors; other
// kinds of shape are passed over. Set the active flags before calling this, since a part switched
// on afterwards is missed. A shape without a node counts as active.
void ShapeSetupBase::cleanAndCreateAll_SLOW_GC() {
    if (!shape) return;
    std::vector<QORShape::ShapeBase*> shapes;
    shape->AllShapes(shapes);
    for (QORShape::ShapeBase* s : shapes) {
        auto* r = dynamic_cast<QORShape::ShapeRaw*>(s);
        if (r != nullptr && (r->node == nullptr || shape->IsActiveInHierarchy(*r->node)))
            r->CleanAllAndReInit();
    }
}

// Follows the same activity rule as cleanAndCreateAll_SLOW_GC, applied to groups.
void ShapeSetupBase::cleanAllProcessing_SLOW_GC() {
    if (!shape) return;
    std::vector<QORShape::ShapeRawGroup*> groups;
    shape->AllGroups(groups);
    for (QORShape::ShapeRawGroup* g : groups)
        if (g->node == nullptr || shape->IsActiveInHierarchy(*g->node)) g->forceFreeAll();
}

QORShape::ShapeCollector_SingleMesh* ShapeSetupBase::single() const {
    return shape ? dynamic_cast<QORShape::ShapeCollector_SingleMesh*>(shape->collector()) : nullptr;
}

// One bad side replaces both: (5, 0) gives (3, 3), not (5, 3). The result is positive on both
// sides, which the set-ups rely on when they divide by it.
Vector2 ShapeSetupBase::sizeOf(const MeshSettings& m) {
    return (m.dim.x <= 0.0f || m.dim.y <= 0.0f) ? Vector2(3.0f, 3.0f) : m.dim;
}

// Finds the group by its node, not by its name. Null also when the object exists but no group sits
// on it.
QORShape::ShapeRawGroup* ShapeSetupBase::group(std::string_view field) const {
    QORShape::ShapeNode* node = shape ? shape->Part(field) : nullptr;
    if (node == nullptr) return nullptr;
    std::vector<QORShape::ShapeRawGroup*> groups;
    shape->AllGroups(groups);
    for (QORShape::ShapeRawGroup* g : groups)
        if (g->node == node) return g;
    return nullptr;
}

// Null when the object is missing, carries no shape, or carries one that is not a ShapeRaw.
QORShape::ShapeRaw* ShapeSetupBase::raw(std::string_view field) const {
    QORShape::ShapeNode* node = shape ? shape->Part(field) : nullptr;
    return node != nullptr ? dynamic_cast<QORShape::ShapeRaw*>(node->shape) : nullptr;
}

bool ShapeSetupBase::commonSteps(const MeshSettings& m) {
    QORShape::ShapeCollector_SingleMesh* c = single();
    QORShape::ShapeRawGroup* wall = group("wallGroup");
    // Both are tested before the first write, so a failed call leaves the hierarchy as it was.
    if (c == nullptr || wall == nullptr) {
        RenderLogLine(std::string(ClassName()) + ": the shape has no single-mesh collector or no wallGroup");
        return false;
    }
    c->globalScale = 1.0f;
    c->extrusionDistance = m.extrusionDepth;
    c->bevelZShift = m.CalcBevelZShift();
    wall->extrudeGlowSize = m.thicknessBevel;
    return true;
}

void ShapeSetupBase::RenderLogLine(const std::string& line) {
    // The shape's name is part of the text, so two shapes with the same problem each get their own
    // line.
    engine::Log::WarningOnce(engine::LogChannel::Render,
                             line + (shape ? " (\"" + std::string(shape->Name()) + "\")" : ""));
}

bool ShapeSetup_Helixor::SetupMeshCreation(const MeshSettings& m) {
    if (!commonSteps(m)) return false;
    cleanAndCreateAll_SLOW_GC();
    return true;
}

bool ShapeSetup_WallSquare::SetupMeshCreation(const MeshSettings& m) {
    QORShape::ShapeRaw* square = raw("squareWall");
    // squareWall is tested first, so that commonSteps has not yet written anything when it is
    // missing.
    if (square == nullptr || !commonSteps(m)) return false;
    square->radiusInnerOuter.y = 1.0f;
    square->preScale = {1.0f, 1.0f};
    // The size goes on the shape itself here; the circle and the hexagon put it on the wall group
    // instead.
    square->fitArea = sizeOf(m);
    square->fitType = RegionFitMode::FitCentered;
    shape->SetLocalPosition(*square->node, Vector3());
    shape->SetLocalRotationZ(*square->node, 0.0f);
    shape->UpdateMatrices();
    cleanAndCreateAll_SLOW_GC();
    return true;
}

// Does not use commonSteps: the extrusion comes from the bevel's reach z, not from extrusionDepth.
// The hull keeps unit scales and the wall group carries the size, so bevel lengths used inside the
// group are first divided by that size.
bool ShapeSetup_WallCircle::SetupMeshCreation(const MeshSettings& m) {
    QORShape::ShapeCollector_SingleMesh* c = single();
    QORShape::ShapeRawGroup* wall = group("wallGroup");
    QORShape::ShapeRaw* hull = raw("circleHull");
    QORShape::ShapeNode* rootTeeth = shape ? shape->Part("rootTeeth") : nullptr;
    QORShape::ShapeNode* rootSaw = shape ? shape->Part("rootSaw") : nullptr;
    QORShape::ShapeNode* halfSplit = shape ? shape->Part("teethHalfSplit") : nullptr;
    QORShape::ShapeRaw* teethUpper = raw("teethUpper");
    QORShape::ShapeRaw* teethLower = raw("teethLower");
    QORShape::ShapeNode* sawUpper = shape ? shape->Part("sawUpper") : nullptr;
    QORShape::ShapeNode* sawLower = shape ? shape->Part("sawLower") : nullptr;
    if (c == nullptr || wall == nullptr || hull == nullptr || rootTeeth == nullptr || rootSaw == nullptr ||
        halfSplit == nullptr || teethUpper == nullptr || teethLower == nullptr || sawUpper == nullptr ||
        sawLower == nullptr) {
        RenderLogLine("ShapeSetup_WallCircle: a part is missing");
        return false;
    }
    const Vector2 s = sizeOf(m);
    const float z = m.CalcBevelZShift();
    const float spacing = shape->Value("teethYSpacing", 0.4f);
    const float depth = shape->Value("teethDepth", 0.14f);
    const float thickness = shape->Value("teethThickness", 0.25f);
    c->globalScale = 1.0f;
    // With z = 0.1 the extrusion is 0.2, twice the bevel shift.
    c->extrusionDistance = 2.0f * z;
    c->bevelZShift = z;
    wall->extrudeGlowSize = z;
    hull->radiusInnerOuter.y = 1.0f;
    hull->finalScale = {1.0f, 1.0f};
    hull->preScale = {1.0f, 1.0f};
    hull->fitType = RegionFitMode::None;
    hull->fitArea = {1.0f, 1.0f};
    hull->subdivision = m.subdivisionCount;
    shape->SetLocalPosition(*hull->node, Vector3());
    shape->SetLocalRotationZ(*hull->node, 0.0f);
    wall->fitType = RegionFitMode::SimpleScale;
    wall->fitArea = s;
    // Both effects go off first, because the hierarchy may still have one on from an earlier
    // build. At most one comes back on; an effectIndex other than 1 or 2 leaves the plain circle.
    shape->SetActive(*rootTeeth, false);
    shape->SetActive(*rootSaw, false);
    // The bevel as a fraction of each side: z = 0.1 on a size of (4, 2) gives (0.025, 0.05).
    const Vector2 b(z / s.x, z / s.y);
    if (m.effectIndex == 2) {
        shape->SetActive(*rootSaw, true);
        shape->SetLocalRotationZ(*rootSaw, m.effectAngle);
        // The halves sit 2 * depth apart in x and are shifted together by -b.x. With depth 0.14
        // and b.x 0.025 they land at 0.115 and -0.165.
        shape->SetLocalPosition(*sawUpper, Vector3(depth - b.x, 0.0f, 0.0f));
        shape->SetLocalPosition(*sawLower, Vector3(-depth - b.x, -b.y, 0.0f));
    } else if (m.effectIndex == 1) {
        shape->SetActive(*rootTeeth, true);
        shape->SetLocalRotationZ(*rootTeeth, m.effectAngle);
        // The upper teeth grow and the lower ones shrink by 1.5 bevels around a common size. With
        // depth 0.14, thickness 0.25 and b = (0.025, 0.05), the upper scale is (0.2275, 0.325) and
        // the lower (0.1525, 0.175).
        teethUpper->preScale = {depth + 2.0f * b.x + 1.5f * b.x, thickness + 1.5f * b.y};
        teethLower->preScale = {depth + 2.0f * b.x - 1.5f * b.x, thickness - 1.5f * b.y};
        shape->SetLocalPosition(*halfSplit, Vector3(-b.x, 0.0f, 0.0f));
        shape->SetLocalPosition(*teethUpper->node, Vector3(0.0f, spacing, 0.0f));
        shape->SetLocalPosition(*teethLower->node, Vector3(0.0f, -spacing, 0.0f));
    }
    // Comes after the last placement, whichever branch ran, and before the shapes are
    // re-initialised.
    shape->UpdateMatrices();
    cleanAndCreateAll_SLOW_GC();
    return true;
}

bool ShapeSetup_WallHexagon::SetupMeshCreation(const MeshSettings& m) {
    QORShape::ShapeRawGroup* wall = group("wallGroup");
    QORShape::ShapeRaw* square = raw("squareWall");
    QORShape::ShapeNode* modifierNode = shape ? shape->Part("modifier") : nullptr;
    // The part has to carry a ShapeModifier; an object with another kind of shape counts as
    // missing.
    auto* modifier =
        modifierNode != nullptr ? dynamic_cast<QORShape::ShapeModifier*>(modifierNode->shape) : nullptr;
    QORShape::ShapeNode* rootTeeth = shape ? shape->Part("hideRootTeeth") : nullptr;
    QORShape::ShapeNode* rootSlice = shape ? shape->Part("hideRootSimpleSlice") : nullptr;
    QORShape::ShapeNode* halfSplit = shape ? shape->Part("teethHalfSplit") : nullptr;
    QORShape::ShapeRaw* teethUpper = raw("teethUpper");
    QORShape::ShapeRaw* teethLower = raw("teethLower");
    QORShape::ShapeNode* driller = shape ? shape->Part("simpleDriller") : nullptr;
    if (wall == nullptr || square == nullptr || modifier == nullptr || rootTeeth == nullptr ||
        rootSlice == nullptr || halfSplit == nullptr || teethUpper == nullptr || teethLower == nullptr ||
        driller == nullptr) {
        RenderLogLine("ShapeSetup_WallHexagon: a part is missing");
        return false;
    }
    // Called once the parts are known to be there, and wallGroup is one of them, so a failure here
    // means the collector is not a single-mesh one.
    if (!commonSteps(m)) return false;
    const Vector2 s = sizeOf(m);
    const float spacing = shape->Value("teethYSpacing", 0.4f);
    const float depth = shape->Value("teethDepth", 0.14f);
    const float thickness = shape->Value("teethThickness", 0.25f);
    square->radiusInnerOuter.y = 1.0f;
    square->preScale = {1.0f, 1.0f};
    square->fitType = RegionFitMode::None;
    square->fitArea = {1.0f, 1.0f};
    // Squeezes only when the height is less than 0.866 of the width: (4, 3) gives 0.866 - 0.75 =
    // 0.116, while (3, 3) would be negative and becomes 0.
    modifier->squeezeParameters.x = std::max(0.0f, 0.866f - s.y / s.x);
    wall->fitType = RegionFitMode::SimpleScale;
    wall->fitArea = s;
    shape->SetLocalPosition(*square->node, Vector3());
    shape->SetLocalRotationZ(*square->node, 0.0f);
    // Cleared for the same reason as in the circle: the last build's effect must not stay on.
    shape->SetActive(*rootSlice, false);
    shape->SetActive(*rootTeeth, false);
    shape->SetLocalPosition(*teethUpper->node, Vector3(0.0f, spacing, 0.0f));
    shape->SetLocalPosition(*teethLower->node, Vector3(0.0f, -spacing, 0.0f));
    // Taken from thicknessBevel, where the circle uses the bevel's reach z.
    const Vector2 b(m.thicknessBevel / s.x, m.thicknessBevel / s.y);
    if (m.effectIndex == 2) {
        shape->SetActive(*rootSlice, true);
        // The slice root stays unturned because the driller below takes the angle itself.
        shape->SetLocalRotationZ(*rootSlice, 0.0f);
        // Moves the driller by one bevel against the direction d. At effectAngle 0, d is (1, 0)
        // and the driller sits at (-b.x, 0); at 90, d is (0, -1) and it sits at (0, b.y), turned
        // by -90.
        const float a = (m.effectAngle + 90.0f) * kDeg2Rad;
        const Vector2 d(std::sin(a), std::cos(a));
        shape->SetLocalPosition(*driller, Vector3(-d.x * b.x, -d.y * b.y, 0.0f));
        shape->SetLocalRotationZ(*driller, -m.effectAngle);
    } else if (m.effectIndex == 1) {
        shape->SetActive(*rootTeeth, true);
        shape->SetLocalRotationZ(*rootTeeth, -m.effectAngle);
        teethUpper->preScale = {depth + 2.0f * b.x + 1.5f * b.x, thickness + 1.5f * b.y};
        teethLower->preScale = {depth + 2.0f * b.x - 1.5f * b.x, thickness - 1.5f * b.y};
        shape->SetLocalPosition(*halfSplit, Vector3(-b.x, 0.0f, 0.0f));
    }
    shape->UpdateMatrices();
    cleanAndCreateAll_SLOW_GC();
    return true;
}

// Works from the settings alone and touches no hierarchy, so it can be called without a shape. The
// width follows from the height: dim.x is only tested for being positive, and dim (9, 4) gives a
// fit area of about (4.503, 4).
ShapeSetup_WallTriangle::TriangleLayout ShapeSetup_WallTriangle::Layout(const MeshSettings& given) {
    MeshSettings m = given;
    float h = m.dim.y;
    if (m.dim.x <= 0.0f || m.dim.y <= 0.0f) {
        // An unusable size falls back to height 3 with a 1 by 1 hole at 360 degrees. The width is
        // then about 3.377, so the hole passes the test below and is drilled.
        h = 3.0f;
        m.holeSizing = {1.0f, 1.0f};
        m.effectAngle = 360.0f;
    }
    const float w = h * kWidthPerHeight;
    TriangleLayout layout;
    layout.fitArea = {w, h};
    // A negative angle means no hole. Neither side of the hole may exceed half the triangle's
    // width.
    layout.drilled = m.effectAngle >= 0.0f && m.holeSizing.y > 0.001f && m.holeSizing.y <= w / 2.0f &&
                     m.holeSizing.x <= w / 2.0f;
    if (!layout.drilled) return layout;
    // A full turn or more gets 64 subdivisions; a smaller angle such as 45 gets 4.
    layout.holeSubdivision = std::fabs(m.effectAngle) >= 360.0f ? 64 : 4;
    layout.holeSize = m.holeSizing;
    layout.holeRotation = -m.effectAngle;
    // (0.866, 0.5) is the unit direction at 30 degrees, so the hole moves out by exactly
    // thicknessBevel. For h = 4 and a bevel of 0.1 the position is about (3.464, 2.05).
    layout.holePosition =
        Vector3(0.75f * w + 0.8660254f * m.thicknessBevel, 0.5f * h + 0.5f * m.thicknessBevel, 0.0f);
    return layout;
}

bool ShapeSetup_WallTriangle::SetupMeshCreation(const MeshSettings& m) {
    QORShape::ShapeRaw* triangle = raw("triangleWall");
    QORShape::ShapeRaw* driller = raw("drillerBlock");
    if (triangle == nullptr || driller == nullptr) {
        RenderLogLine("ShapeSetup_WallTriangle: a part is missing");
        return false;
    }
    const TriangleLayout layout = Layout(m);
    if (!commonSteps(m)) return false;
    triangle->radiusInnerOuter = {0.0f, 1.0f};
    triangle->preScale = {1.0f, 1.0f};
    triangle->fitType = RegionFitMode::FitRectangle_OrigoToUpRight;
    triangle->fitArea = layout.fitArea;
    shape->SetLocalPosition(*triangle->node, Vector3());
    shape->SetLocalRotationZ(*triangle->node, 0.0f);
    // Written in both cases, so a hole from an earlier build goes away. When it is off, the
    // driller's old size and placement stay, but cleanAndCreateAll_SLOW_GC skips it.
    shape->SetActive(*driller->node, layout.drilled);
    if (layout.drilled) {
        driller->fitType = RegionFitMode::FitCentered;
        driller->fitArea = layout.holeSize;
        driller->subdivision = layout.holeSubdivision;
        driller->preScale = {1.0f, 1.0f};
        driller->radiusInnerOuter = {0.0f, 1.0f};
        shape->SetLocalRotationZ(*driller->node, layout.holeRotation);
        shape->SetLocalPosition(*driller->node, layout.holePosition);
    }
    shape->UpdateMatrices();
    cleanAndCreateAll_SLOW_GC();
    return true;
}

// Does not call the base, so the object survives its build; the call only leaves a line in the
// log.
void ShapeSetup_WallBasicBlock::CanKillNow() {
    engine::Log::Error(engine::LogChannel::Render, "CanKlllNow KEEP");
}

bool ShapeSetup_WallBasicBlock::CanWarmup() {
    engine::Log::Error(engine::LogChannel::Render, "Warmup SKIP ! this is dynamic");
    return false;
}

// The match is exact and case-sensitive. An empty or unknown name still yields a component, so
// callers can use the reference without a test; that base component destroys its object in
// CanKillNow. A new set-up class needs its own line here.
ShapeSetupBase& AddShapeSetup(engine::GameObject& object, std::string_view className) {
    if (className == "ShapeSetup_Helixor") return object.AddComponent<ShapeSetup_Helixor>();
    if (className == "ShapeSetup_WallSquare") return object.AddComponent<ShapeSetup_WallSquare>();
    if (className == "ShapeSetup_WallCircle") return object.AddComponent<ShapeSetup_WallCircle>();
    if (className == "ShapeSetup_WallHexagon") return object.AddComponent<ShapeSetup_WallHexagon>();
    if (className == "ShapeSetup_WallTriangle") return object.AddComponent<ShapeSetup_WallTriangle>();
    if (className == "ShapeSetup_WallBasicBlock") return object.AddComponent<ShapeSetup_WallBasicBlock>();
    if (className == "ShapeSetup_Generic") return object.AddComponent<ShapeSetup_Generic>();
    engine::Log::WarningOnce(engine::LogChannel::Render,
                             "no shape set-up class \"" + std::string(className) +
                                 "\"; the base set-up builds the shape as authored");
    return object.AddComponent<ShapeSetupBase>();
}

}  // namespace Helixor
