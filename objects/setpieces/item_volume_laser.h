#pragma once
// Item_VolumeLaser: a volume laser right across the tunnel at the far cursor, at one random height; it
// never touches the player. Its laser goes back to the laser manager with it.
#include "objects/level_object_neighbours.h"
#include "objects/setpieces/item_base.h"

namespace Helixor {

class Item_VolumeLaser : public PooledItem<Item_VolumeLaser> {
public:
    // Null without a world.
    static Item_VolumeLaser* CreateLaserVolume(VolumeLaserClipMode clipMode);
    // Never reports a contact with the player.
    void CallCollisionCheckPlayer(Locator_Mover*, float) override {}

    VolumeLaserID laser = 0;

protected:
    void clean() override;

private:
    // Takes a laser of a random colour set, running from p1 to p2 at full brightness.
    VolumeLaserID createVolume(engine::Vector3 p1, engine::Vector3 p2);
};

}  // namespace Helixor
