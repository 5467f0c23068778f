/*
 * Builds the aqua walls from one shared mesh request. A builder resets the static meshSettings,
 * fills in the members its shape needs and calls create, which turns the request into a root
 * object owned by the stepper's logic. The object is then placed in the section, for triangles and
 * hexagons from the size of the finished mesh, and the rollers also get their rotating behaviour.
 * Because the request is static, it describes the latest wall until the next builder resets it, so
 * values derived from it must be read before then. A failed creation is passed back as null before
 * the object is touched.
 */
#include "objects/setpieces/level_creator_walls.h"

#include "engine/scene/log.h"
#include "helpers/text/extensions_number.h"
#include "maths/geometry/primitive_grid_helpers.h"
#include "maths/vectors/qor_vectors.h"
#include "objects/behaviours/ai_setups.h"
#include "objects/level_object.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

using engine::Vector2;
using QORMaths::QORPrimitives::Helpers;

// Reads the static meshSettings, so a builder must finish its request before calling this. The
// colours are written afresh on every call, so a change made to visSettings from outside does not
// reach the next wall.
LevelObject* LevelCreator_Walls::create(LevelCreator::LevelStepper* stepper, const char* kind) {
    visSettings = VisualSettings::DefaultWall(ColorSet::Aqua);
    return SetPieces::Created(
        LevelObjectBase::CreateRootItem(kind, SetPieces::OwnerLogic(stepper), meshSettings, visSettings),
        kind);
}

LevelObject* LevelCreator_Walls::createWall_Triangle(LevelCreator::LevelStepper* stepper, float size,
                                                     Vector2 basePos, QORCore::Int2 gridPos,
                                                     TriangleAngle holeAngle, TriangleHoleSize holeSize) {
    // The request still holds the previous wall's values. Without the reset, a triangle made after
    // a block would inherit its thicknessBevel of 0.2, which is not assigned here.
    meshSettings = MeshSettings::empty();
    meshSettings.dim = {size, size};
    meshSettings.effectAngle = WallTriangleSettings::AngleHelper(holeAngle);
    meshSettings.holeSizing = WallTriangleSettings::HoleSizeHelper(holeSize);
    meshSettings.extrusionDepth = 0.1f;
    LevelObject* tri = create(stepper, "wall_triangle_holed");
    if (tri == nullptr) return nullptr;
    // The grid pitch comes from the box of the built mesh, not from the requested size, so the
    // object must exist before it can be placed.
    const engine::Vector3 raw = tri->GetMeshOOBB().RawSize();
    // The bevels of two neighbours (twice the extrusion depth) overlap at their shared edge.
    const Vector2 offset = Helpers::CalcTriangleGridPos(raw, 2.0f * meshSettings.extrusionDepth, gridPos);
    tri->SetPosUV(basePos + offset);
    // The door patterns pass columns -2 to 3, so negative columns reach this test too. In a pair
    // the odd column is the second triangle.
    if (QORHelpers::ExtensionsIntFloatDouble::IsOdd(gridPos.x)) tri->SetRotation(0.0f, 0.0f, 180.0f);
    return tri;
}

// The six parts differ only in angle, 60 degrees apart, and basePos is the shared centre.
LevelObject* LevelCreator_Walls::createWall_FreeTriangle(LevelCreator::LevelStepper* stepper, float size,
                                                         Vector2 basePos, int radialPart) {
    meshSettings = MeshSettings::empty();
    meshSettings.dim = {size, size};
    meshSettings.effectAngle = WallTriangleSettings::AngleHelper(TriangleAngle::Angle_22_5);
    meshSettings.holeSizing = {0.0f, 0.0f};
    meshSettings.extrusionDepth = 0.1f;
    LevelObject* tri = create(stepper, "wall_triangle_holed");
    if (tri == nullptr) return nullptr;
    const float z = meshSettings.CalcBevelZShift();
    const float h = tri->GetMeshOOBB().RawSize().y;
    const float angle = static_cast<float>(radialPart) * 60.0f;
    // The distance from the centre is the box height less two bevel shifts, which draws the parts
    // together by their bevels. Roll falls as the angle grows: part 1 stands at 60 degrees with
    // roll 120, part 5 at 300 with roll -120.
    tri->SetPosUV(basePos + QORMaths::QORVectors::AngleToVectorXY(angle) * (h - 2.0f * z));
    tri->SetRotation_Roll(180.0f - angle);
    return tri;
}

LevelObject* LevelCreator_Walls::createWall_Hexagon(LevelCreator::LevelStepper* stepper, double /*meterNow*/,
                                                    Vector2 hexagonSize, Vector2 basePos,
                                                    QORCore::Int2 gridPos) {
    meshSettings = MeshSettings::empty();
    meshSettings.dim = hexagonSize;
    meshSettings.extrusionDepth = 0.1f;
    LevelObject* hex = create(stepper, "wall_hexagon");
    if (hex == nullptr) return nullptr;
    const ClonedMeshInfo::StripLists& strips = hex->refClonedMeshInfo->stripListOfStripsOfPoints();
    // Tested from left to right, so the outline is reached only once both outer lists are known to
    // hold something. On failure the caller still gets a usable, unmoved object, not null.
    if (strips.empty() || strips[0].empty() || strips[0][0].size() < 6) {
        engine::Log::Error(
            engine::LogChannel::Objects,
            "hexagon wall mesh has no six-point outline; the hexagon stays at the section centre");
        return hex;
    }
    const engine::Vector3 raw = hex->GetMeshOOBB().RawSize();
    // The 0.1 repeats the extrusion depth requested above as a separate literal; changing one
    // leaves the other as it was.
    const engine::Vector3 size3 = Helpers::CalcHexagonSize(strips[0], 0.1f, Vector2(raw.x, raw.y));
    hex->SetPosUV(basePos + Helpers::CalcHexagonPos(size3, gridPos));
    return hex;
}

LevelObject* LevelCreator_Walls::createRoller_Plate(LevelCreator::LevelStepper* stepper, bool imVertical,
                                                    float initialRotationOffset, float randomX,
                                                    float randomY) {
    meshSettings = MeshSettings::empty();
    // The long side lies across the spin axis: an upright plate turns about y and is 4 wide in x.
    // The behaviour settings take the opposite flag, hence !imVertical below.
    meshSettings.dim = imVertical ? Vector2(4.0f, 2.0f) : Vector2(2.0f, 4.0f);
    meshSettings.extrusionDepth = 0.1f;
    LevelObject* plate = create(stepper, "wall_square");
    if (plate == nullptr) return nullptr;
    AISetups::init_Rotator_VorH(plate, SetPieces::StepperLerper(stepper),
                                AISetups::init_Rotator_VorH_S(0, !imVertical, 80.0f, initialRotationOffset));
    const TunnelSize size = SetPieces::StepperTunnel(stepper);
    plate->SetPosUV(size.CalcX4Lerp(randomX), size.CalcY4Lerp(randomY));
    return plate;
}

namespace {

// Shared ending of the bar and the block. It takes the result of create unchecked, so the null
// test here serves both.
LevelObject* flipOnceAt(LevelObject* wall, LevelCreator::LevelStepper* stepper, bool vertOrHorz,
                        int difficulty, float tunnelLerp) {
    if (wall == nullptr) return nullptr;
    AISetups::init_Rotator_VH_FlipOnce(
        wall, SetPieces::StepperLerper(stepper),
        AISetups::init_Rotator_VH_FlipOnce_S(difficulty, vertOrHorz, {30.0f, 40.0f}));
    const TunnelSize size = SetPieces::StepperTunnel(stepper);
    // The lerp moves the wall along its thin direction: an upright one shifts in x, a lying one in
    // y, and the other coordinate stays centred.
    if (vertOrHorz)
        wall->SetPosUV(size.CalcX4Lerp(tunnelLerp), 0.0f);
    else
        wall->SetPosUV(0.0f, size.CalcY4Lerp(tunnelLerp));
    return wall;
}

}  // namespace

LevelObject* LevelCreator_Walls::createRoller_Bar_VH(LevelCreator::LevelStepper* stepper, double /*meterNow*/,
                                                     bool vertOrHorz, float barWidth, int difficulty,
                                                     float tunnelLerp) {
    const Vector2 padR = SetPieces::PaddedRadius(stepper, 0.2f);
    meshSettings = MeshSettings::empty();
    meshSettings.dim = vertOrHorz ? Vector2(barWidth, padR.y) : Vector2(padR.x, barWidth);
    meshSettings.extrusionDepth = 0.1f;
    return flipOnceAt(create(stepper, "wall_square"), stepper, vertOrHorz, difficulty, tunnelLerp);
}

LevelObject* LevelCreator_Walls::createRoller_Block_VH(LevelCreator::LevelStepper* stepper, bool vertOrHorz,
                                                       float blockWidth, int difficulty, float tunnelLerp) {
    const Vector2 padR = SetPieces::PaddedRadius(stepper, 0.2f);
    meshSettings = MeshSettings::empty();
    meshSettings.dim = vertOrHorz ? Vector2(blockWidth, padR.y) : Vector2(padR.x, blockWidth);
    meshSettings.thicknessBevel = 0.2f;
    meshSettings.bevelAngle = static_cast<std::int32_t>(BevelTiltAngle::Degrees_45);
    // Depth follows the width, so a block 1.5 wide is 3 deep, where the other walls here use a
    // fixed 0.1.
    meshSettings.extrusionDepth = 2.0f * blockWidth;
    return flipOnceAt(create(stepper, "wall_square"), stepper, vertOrHorz, difficulty, tunnelLerp);
}

}  // namespace Helixor
