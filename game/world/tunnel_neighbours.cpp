#include "game/world/tunnel_neighbours.h"

#include "objects/level_object_base.h"
#include "objects/setpieces/projectiles.h"

namespace Helixor {

TunnelNeighbours& TunnelNeighbours::Get() {
    static TunnelNeighbours none;
    return _installed != nullptr ? *_installed : none;
}

void TunnelNeighbours::ReAlignLevelObjects(engine::Vector3 offset) {
    LevelObjectBase::ReAlignAll2World(offset);
}

void TunnelNeighbours::ReAlignProjectiles(engine::Vector3 offset) { Projectiles::ReAlign2WorldOrigo(offset); }

}  // namespace Helixor
