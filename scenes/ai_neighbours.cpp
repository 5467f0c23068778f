/*
 * Forwards the behaviours' questions to the level objects' static structure id and to the static
 * flare groups; the object keeps no state, so one function-local instance, built on the first
 * Install, can serve them all.
 */
#include "scenes/ai_neighbours.h"

#include "effects/flares/flare_groups.h"
#include "objects/level_object_base.h"

namespace helixor_scenes {

int AINeighbours::CurrentStructureCreationID() {
    return Helixor::LevelObjectBase::CurrentStructureCreationID;
}

// The vector is left as the caller passed it, so it must not be read after this false.
bool AINeighbours::TryPlayerPosition(engine::Vector3& /*out*/) { return false; }

bool AINeighbours::FlareGetIDOrUpdate(int& id, const Helixor::Flares::FlareUpdateSettings& settings) {
    return Helixor::Flares::FlareGroups::GetIDOrUpdate(id, settings);
}

void AINeighbours::FlareReleaseID(int& id, bool killImmediately) {
    Helixor::Flares::FlareGroups::ReleaseID(id, killImmediately);
}

void AINeighbours::Install() {
    static AINeighbours neighbours;
    Helixor::AINeighbours::Install(&neighbours);
}

}  // namespace helixor_scenes
