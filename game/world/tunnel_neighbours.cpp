#include "game/world/tunnel_neighbours.h"

namespace Helixor {

TunnelNeighbours& TunnelNeighbours::Get() {
    static TunnelNeighbours none;
    return _installed != nullptr ? *_installed : none;
}

}  // namespace Helixor
