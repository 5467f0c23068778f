/*
 * Numbers the groups from one counter and keeps one flag per id in a map that is built on first
 * use.
 */
#include "game/level/collision_groups.h"

namespace Helixor {

std::unordered_map<int, bool>& CollisionGroups::alreadyDamagedPlayerAtMeter() {
    static std::unordered_map<int, bool> map = [] {
        std::unordered_map<int, bool> m;
        m.reserve(50);
        return m;
    }();
    return map;
}

void CollisionGroups::usingClassCollisionID::Dispose() {
    // From 0, opening gives id 1, closing moves the counter to 2 and the next group gets 3.
    counterCollisionCreationID += 1;
    CurrentCollisionCreationID = 0;
}

CollisionGroups::usingClassCollisionID& CollisionGroups::NewCollisionGroup() {
    static usingClassCollisionID singleton;
    usingClassCollisionID::counterCollisionCreationID += 1;
    CurrentCollisionCreationID = usingClassCollisionID::counterCollisionCreationID;
    alreadyDamagedPlayerAtMeter()[CurrentCollisionCreationID] = true;
    return singleton;
}

bool CollisionGroups::IsCollisionGroupAndReset(int groupIndex) {
    auto& map = alreadyDamagedPlayerAtMeter();
    auto it = map.find(groupIndex);
    // Id 0, current while no group is open, is not registered and so passes each time.
    if (it == map.end()) return true;
    bool flag = it->second;
    it->second = false;
    return flag;
}

// Unlike Reset, this leaves the counter alone, so later groups do not reuse the ids that existing
// objects carry.
void CollisionGroups::ForceStopLogic_ClearGroups() { alreadyDamagedPlayerAtMeter().clear(); }

void CollisionGroups::Reset() {
    alreadyDamagedPlayerAtMeter().clear();
    usingClassCollisionID::counterCollisionCreationID = 0;
    CurrentCollisionCreationID = 0;
}

}  // namespace Helixor
