// The behaviour actions that change state, raise events or follow a structure: sight-driven state
// switches of turrets, the kill events of boss and door structures, and the beam between two ports.
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "objects/behaviours/ai_object.h"
#include "objects/behaviours/ai_setup.h"

namespace Helixor {
namespace {

using engine::Quaternion;
using engine::Vector3;

bool StructureHasLiveChildren(const AISetup::StateParameters& p) {
    const AICreationSettings& s = p.customValues;
    return s.MyChildrenOrCousin() ? p.myObject->IsAnyMyChildrenAlive(s.StructureID)
                                  : p.myObject->AIIsAnyCousinOrMyChildrenAlive(s.StructureID);
}

// Reused by every beam; reserved once so that filling it stays allocation-free.
std::vector<IAIObject*>& StructureMembers() {
    static std::vector<IAIObject*> members = [] {
        std::vector<IAIObject*> v;
        v.reserve(10);
        return v;
    }();
    return members;
}

}  // namespace

void AISetup::_WaitPlayerBecomeShootingDistance(StateParameters values) {
    if (values.myAI->canSeePlayer(values)) values.myAI->_curState = LogicState::CanSeePlayer;
}

void AISetup::_IdleWhenPlayerNotSeen(StateParameters values) {
    if (values.myAI->_curState != LogicState::Idle && !values.myAI->canSeePlayer(values))
        values.myAI->_curState = LogicState::Idle;
}

void AISetup::_RecognizerWait(StateParameters values) {
    if (values.myAI->timerGroup.actionTimer.TestAndReset())
        values.myAI->_curState = LogicState::WeaponPowerUp;
}

void AISetup::_Killed_ChildrenOrCousinKilled_SetEvent(StateParameters values) {
    if (values.customValues.StructureID == 0) return;
    if (StructureHasLiveChildren(values)) return;
    values.TriggerEvent(EventState_EventFinished);
    // Leave the list now, and once it has run, explode the structure's owner with all its items.
    HACKRemoveThisActionWhileIterating = true;
    HACKRemoveAllActionsFlyAwayAfterIterating = true;
}

void AISetup::_Killed_SelfDied_SetEvent(StateParameters values) {
    values.TriggerEvent(EventState_EventFinished);
}

void AISetup::_LaserBeamBetweenPorts(StateParameters values) {
    IAIObject* beam = values.myObject;
    std::vector<IAIObject*>& members = StructureMembers();
    beam->AIGetAliveStructure(values.customValues.StructureID, members);
    for (std::size_t i = members.size(); i-- > 0;) {
        if (members[i] == beam) members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (members.size() < 2) {
        // A port is gone: the beam ends in this update.
        beam->AIMarkLocatorsDead();
        members.clear();
        return;
    }
    IAIObject* port0 = members[0];
    IAIObject* port1 = members[1];
    members.clear();
    if (!port0->IsPositionInitialized() || !port1->IsPositionInitialized()) return;
    Quaternion r0;
    Quaternion r1;
    const Vector3 p0 = port0->AIMassCenterPosition(r0);
    const Vector3 p1 = port1->AIMassCenterPosition(r1);
    const Vector3 mid = (p0 + p1) / 2.0f;
    const Vector3 dir = (p1 - p0).normalized();
    const Vector3 fwd = r0 * Vector3(0.0f, 0.0f, 1.0f);
    beam->SetFreeTransform(mid, Quaternion::LookRotation(fwd, Vector3::Cross(fwd, dir)));
    beam->AIShowVolumeLaser(p0, p1);
}

}  // namespace Helixor
