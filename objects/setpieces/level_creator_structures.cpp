/*
 * Stands towers and laser ports on a border of the section, using the same two steps: orient and
 * align to the border, then choose the place along it. The wall direction decides which coordinate
 * runs along the border. Both creators rewrite the static visSettings but use the static
 * meshSettings as they find them, so a value written there from outside stays in force for later
 * towers and ports.
 */
#include "objects/setpieces/level_creator_structures.h"

#include "objects/behaviours/ai_setups.h"
#include "objects/level_object.h"
#include "objects/setpieces/level_creator_objects.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

using QORMaths::Direction;
using QORMaths::Direction_Extensions;

namespace {

bool alongSide(Direction wall) { return wall == Direction::ToLeft || wall == Direction::ToRight; }

// Stands o on the wall border, its up axis pointing away from that wall.
void standOnBorder(LevelObject& o, Direction wall) {
    // A stand on the ToLeft border has its up axis turned ToRight, into the tunnel.
    o.SetOrientationForYAlignedMesh(Direction_Extensions::Opposide(wall));
    o.SetPaddedPosUVAlignedToBorder(wall, 0.0f, LevelObjectBase::PositionReference::None);
}

// The coordinate along the wall: v on the left and right borders, u on the others.
void placeAlongBorder(LevelObject& o, Direction wall, const TunnelSize& size, float lerp) {
    // Called after standOnBorder, so the chosen lerp is the last value written on this axis. The
    // coordinate that touches the wall is left alone.
    if (alongSide(wall))
        o.SetPosV(size.CalcY4Lerp(lerp));
    else
        o.SetPosU(size.CalcX4Lerp(lerp));
}

}  // namespace

LevelObject* LevelCreator_Structures::createStructure_Tower(LevelCreator::LevelStepper* stepper,
                                                            Direction alignedToWall, float lerpPos) {
    visSettings = VisualSettings::DefaultEnemy(true, ColorSet::Metallic, false, ColorSet::Aqua);
    LevelObject* tower = SetPieces::Created(
        LevelObjectBase::CreateRootItem("stand", SetPieces::OwnerLogic(stepper), meshSettings, visSettings),
        "stand");
    if (tower == nullptr) return nullptr;
    standOnBorder(*tower, alignedToWall);
    placeAlongBorder(*tower, alignedToWall, SetPieces::StepperTunnel(stepper), lerpPos);
    return tower;
}

LevelObject* LevelCreator_Structures::createLaserPorts(const LevelCreator::Creator& me, bool imRoot,
                                                       bool closedAtPlayer, Direction alignedToWall,
                                                       float tunnelUVLerpPos01, bool doPingPong) {
    Lerper* cursor = SetPieces::StepperLerper(me);
    const TunnelSize size = SetPieces::StepperTunnel(me.myStepper);
    // Only the root port makes the trigger, so a pair needs exactly one root or it would get two
    // triggers or none. The trigger is not returned, and the port is still made when the trigger
    // could not be created.
    if (imRoot) {
        LevelObject* trigger =
            SetPieces::Created(LevelCreator_Objects::createEvent_Laser(me, false, size.Width()), "laserwall");
        if (trigger != nullptr)
            AISetups::init_LaserPort(trigger, cursor, AISetups::init_LaserPort_S(0, 30.0f, closedAtPlayer));
    }
    visSettings = VisualSettings::DefaultEnemy(true, ColorSet::Metallic, true, ColorSet::Brown);
    LevelObject* port =
        SetPieces::Created(LevelObjectBase::CreateRootItem("laserport", SetPieces::OwnerLogic(me.myStepper),
                                                           meshSettings, visSettings),
                           "laserport");
    if (port == nullptr) return nullptr;
    // Cleared before the port is put on the border, in the same order as for root objects in
    // createObject.
    port->IsClampedToTunnel_BROKEN4NonWalls = false;
    standOnBorder(*port, alignedToWall);
    const bool vertical = alongSide(alignedToWall);
    // A swinging port starts at the middle of its border and ignores tunnelUVLerpPos01. The
    // vertical flag makes it swing in v on the side borders and in u on the others, and
    // halfZMoveOffset01 is handed on from the creator.
    if (doPingPong) {
        if (vertical)
            port->SetPosV(0.0f);
        else
            port->SetPosU(0.0f);
        AISetups::init_VH_PingPong(
            port, cursor,
            AISetups::init_VH_PingPong_S(0, {-1.0f, 1.0f}, vertical, 3.0f, me.halfZMoveOffset01));
    } else {
        placeAlongBorder(*port, alignedToWall, size, tunnelUVLerpPos01);
    }
    return port;
}

}  // namespace Helixor
