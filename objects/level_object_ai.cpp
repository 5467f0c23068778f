// What the behaviour engine reads and writes on a level object.
#include "game/logic/logic_base.h"
#include "objects/behaviours/ai_setup.h"
#include "objects/level_object.h"

namespace Helixor {

// The first behaviour attached wins: while one is held, a second call changes nothing and does not
// take over its argument. LevelObject::recycle hands the held one back and clears the field.
void LevelObjectBase::AttachAI(AISetup* ai_recycled) {
    if (AI_recycle == nullptr) AI_recycle = ai_recycled;
}

// eventState is cast unchecked, so callers must pass numbers of Logic_Base::EventState. Once the
// object is recycled ownerLogic is null and the event is dropped.
void LevelObjectBase::TriggerOwnerLogicEvent(const std::string& eventID, int eventState) {
    if (ownerLogic == nullptr) return;
    ownerLogic->TriggerEventID(eventID, static_cast<Logic_Base::EventState>(eventState));
}

float LevelObjectBase::AIWorldDistance2Player(bool infiniteWhenUnknown) const {
    return GetWorldDistance2Player(infiniteWhenUnknown ? FailValue::MaxValue : FailValue::Zero);
}

float LevelObjectBase::AIMeterDistance2Player(bool infiniteWhenUnknown) const {
    return GetMeterDistance2Player(infiniteWhenUnknown ? FailValue::MaxValue : FailValue::Zero);
}

TunnelSize LevelObjectBase::AIFirstLocatorTunnelSize() const {
    Locator* l = firstLocator();
    return l != nullptr ? l->freeTunnelDim : TunnelSize::zero();
}

engine::Vector3 LevelObjectBase::AIEyeSightPosition(engine::Quaternion& rot) const {
    return GetLastKnownPosition(PositionType::EnemyEyeSightCenter, rot);
}

engine::Vector3 LevelObjectBase::AIMassCenterPosition(engine::Quaternion& rot) const {
    return GetLastKnownPosition(PositionType::MassCenter, rot);
}

engine::Vector2 LevelObjectBase::AIClampUV2TunnelByOOBB(engine::Vector2 curUV) const {
    return ClampUV2TunnelByOOBB(curUV);
}

// Same filter as GetAliveStructure, but into the caller's own vector, which a later query does not
// overwrite.
void LevelObjectBase::AIGetAliveStructure(int structureID, std::vector<IAIObject*>& into) const {
    into.clear();
    for (LevelObjectBase* o : activeMoverItems())
        if (o->myStructureID == structureID && o->liveStatus == ObjectLiveStatus::Live) into.push_back(o);
}

// Only marks the locators; the termination itself is left to updateAndDestroy.
void LevelObjectBase::AIMarkLocatorsDead() {
    if (myMoveController != nullptr) myMoveController->MarkLocatorsDead();
}

void LevelObjectBase::AIShowVolumeLaser(engine::Vector3 p0, engine::Vector3 p1) {
    LevelObjectNeighbours& g = LevelObjectNeighbours::Get();
    // Handle 0 means no laser yet: the first call fetches one and sets its clip mode, later calls
    // only move it. LevelObjectBase::recycle frees it.
    if (hackLaser == 0) {
        hackLaser = g.GetRecycledVolumeLaser(ColorSet::Red);
        g.SetVolumeLaserClipMode(hackLaser, VolumeLaserClipMode::ClipAll);
    }
    g.SetNewCoords(hackLaser, p0, p1, 1.0f, 1.0f);
}

}  // namespace Helixor
