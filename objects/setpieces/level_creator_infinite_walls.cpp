/*
 * Sizes, creates, places and finally clamps one wall bar. The static settings are overwritten on
 * every call, so nothing set in them beforehand survives.
 */
#include "objects/setpieces/level_creator_infinite_walls.h"

#include "objects/level_object.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

LevelObject* LevelCreator_InfiniteWalls::createWall_VH(LevelCreator::LevelStepper* stepper, bool imVertical,
                                                       float wallWidth, float eventLerp) {
    const engine::Vector2 padR = SetPieces::PaddedRadius(stepper, 0.2f);
    meshSettings = MeshSettings::empty();
    // The dimensions are half extents: a wallWidth of 4 gives 2 on the thin axis, while the long
    // axis takes the padded section radius.
    meshSettings.dim =
        imVertical ? engine::Vector2(wallWidth / 2.0f, padR.y) : engine::Vector2(padR.x, wallWidth / 2.0f);
    visSettings = VisualSettings::DefaultWall(ColorSet::Gray);
    LevelObject* wall =
        SetPieces::Created(LevelObjectBase::CreateRootItem("wall_square", SetPieces::OwnerLogic(stepper),
                                                           meshSettings, visSettings),
                           "wall_square");
    if (wall == nullptr) return nullptr;
    const TunnelSize size = SetPieces::StepperTunnel(stepper);
    if (imVertical)
        wall->SetPosUV(size.CalcX4Lerp(eventLerp), 0.0f);
    else
        wall->SetPosUV(0.0f, size.CalcY4Lerp(eventLerp));
    // Must follow the placement, since it corrects the position just set; an eventLerp near either
    // end would otherwise leave the bar further outside.
    wall->ForceClampCurrentUVToTunnel(LevelObjectBase::ClampMode::CenterAxisWhenOverflow, -0.1f);
    return wall;
}

}  // namespace Helixor
