#pragma once
// IAIObject: what a behaviour reads and writes on the level object it drives. The level object
// implements it (LevelObjectBase derives from it); tests drive behaviours through a fake. Every
// method is called on the main thread from inside AISetup::UpdateTick4Mover or a factory, never
// with the object recycled. Names follow the level object's own operations where one exists.
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/tunnel_size.h"

namespace Helixor {

class AISetup;

class IAIObject {
public:
    virtual ~IAIObject() = default;

    // The owned behaviour (the object's AI_recycle slot), or null.
    virtual AISetup* debugGetAI() = 0;
    // Takes ownership only when the object has no behaviour yet; a second one is left with the caller.
    virtual void AttachAI(AISetup* ai_recycled) = 0;
    // Ends the object and every item it carries (a boss structure's finale). May do nothing.
    virtual void ForceExplodeAllItemsBOSS() = 0;
    // Logic_Base::TriggerEventID(eventID, eventState) on the owning logic; nothing without one.
    // eventState: 0 None/Created, 1 EventFinished.
    virtual void TriggerOwnerLogicEvent(const std::string& eventID, int eventState) = 0;

    // The newest pose record has been written by an evaluation.
    virtual bool IsPositionInitialized() const = 0;
    // GetWorldDistance2Player / GetMeterDistance2Player with FailValue::MaxValue when
    // infiniteWhenUnknown, FailValue::Zero otherwise.
    virtual float AIWorldDistance2Player(bool infiniteWhenUnknown) const = 0;
    virtual float AIMeterDistance2Player(bool infiniteWhenUnknown) const = 0;
    // Signs (+1 for zero or more, -1 below) of the object's x and y in the player's local space.
    virtual float GetLeftRightSide2Player() const = 0;
    virtual float GetUpDownSide2Player() const = 0;

    // The mover's first locator: its stored tunnel size (freeTunnelDim) and its cross-section
    // position (currentUV).
    virtual TunnelSize AIFirstLocatorTunnelSize() const = 0;
    virtual engine::Vector2 GetPosUV() const = 0;
    // GetLastKnownPosition(EnemyEyeSightCenter / MassCenter, out rot).
    virtual engine::Vector3 AIEyeSightPosition(engine::Quaternion& rot) const = 0;
    virtual engine::Vector3 AIMassCenterPosition(engine::Quaternion& rot) const = 0;

    virtual engine::Quaternion BaseRot() const = 0;
    // ParentedLocalPos (set).
    virtual void SetParentedBasePos(engine::Vector3 localPos) = 0;
    virtual void SetFreeTransform(engine::Vector3 wpos, engine::Quaternion rot) = 0;
    // objectSummedInertia += delta.
    virtual void AIAddSummedInertia(engine::Vector3 delta) = 0;
    // ClampUV2TunnelByOOBB(this, curUV).
    virtual engine::Vector2 AIClampUV2TunnelByOOBB(engine::Vector2 curUV) const = 0;

    virtual bool IsAnyMyChildrenAlive(int structureID) const = 0;
    // The static IsAnyCousinOrMyChildrenAlive(structureID).
    virtual bool AIIsAnyCousinOrMyChildrenAlive(int structureID) const = 0;
    // GetAliveStructure(structureID): clears `into` and appends the live members (this object
    // included when it is one). `into` is the caller's reused list; filling it must not allocate
    // while its capacity suffices.
    virtual void AIGetAliveStructure(int structureID, std::vector<IAIObject*>& into) const = 0;
    // Locator_Mover::MarkLocatorsDead on the object's mover: it ends in this update.
    virtual void AIMarkLocatorsDead() = 0;
    // The object's volume laser (hackLaser): taken once from the laser manager in colour set Red
    // with clipping ClipAll, then set to run from p0 to p1 with both end values 1.
    virtual void AIShowVolumeLaser(engine::Vector3 p0, engine::Vector3 p1) = 0;
};

}  // namespace Helixor
