#pragma once
// The laser-wall items: two locators whose ends travel around the tunnel rim and back every 15 s (the
// second half a turn ahead), riding ahead of the player (Item_DebugLaser) or standing at the far
// cursor (Item_LaserWall); and a static pair that does not move (Item_LaserStatic). None collides.
#include "objects/setpieces/item_base.h"

namespace Helixor {

class Item_DebugLaser : public PooledItem<Item_DebugLaser> {
public:
    // Two cursor copies 5 m ahead of the player's, at random cross-section points, riding at 0.9 of
    // the player's speed. Null without a world.
    static Item_DebugLaser* CreateWall();
    void CallEvaluate(Locator_Mover* myMover, float tick) override;
};

class Item_LaserWall : public PooledItem<Item_LaserWall> {
public:
    // Two static locators at the far cursor, one metre either side of it, at random cross-section points.
    static Item_LaserWall* CreateWall();
    void CallEvaluate(Locator_Mover* myMover, float tick) override;
};

class Item_LaserStatic : public PooledItem<Item_LaserStatic> {
public:
    // Placed as Item_LaserWall.
    static Item_LaserStatic* CreateWall();
};

namespace ItemLasers {
// The rim swing of both laser walls: locator i at SmoothStep01(PingPong(life, 15)) + i / 2 of a turn
// clockwise from straight up, on its section's rim.
void RimSwing(LevelObjectBase::Locator_Mover& mover);
}  // namespace ItemLasers

}  // namespace Helixor
