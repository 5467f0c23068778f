#include "game/world/tunnel_neighbours.h"

#include "objects/level_object_base.h"

namespace Helixor {

TunnelNeighbours& TunnelNeighbours::Get() {
    static TunnelNeighbours none;
    return _installed != nullptr ? *_installed : none;
}

void TunnelNeighbours::ReAlignLevelObjects(engine::Vector3 offset) {
    LevelObjectBase::ReAlignAll2World(offset);
}

}  // namespace Helixor
