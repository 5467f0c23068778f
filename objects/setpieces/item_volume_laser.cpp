/*
 * Takes a pooled item, sets two locators on opposite sides of the section and borrows one volume
 * laser for it. The laser id is the only resource the class adds, and it must be freed exactly
 * once per use.
 */
#include "objects/setpieces/item_volume_laser.h"

#include "game/world/lerper.h"
#include "game/world/world.h"
#include "maths/random/qor_randoms.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

using Locators::Locator;

Item_VolumeLaser* Item_VolumeLaser::CreateLaserVolume(VolumeLaserClipMode clipMode) {
    World* world = worldFor("Item_VolumeLaser.CreateLaserVolume");
    if (world == nullptr) return nullptr;
    Item_VolumeLaser* item = take();
    Locator* l0 = Locator::GetAutoLerped(*world->FarLerper());
    Locator* l1 = Locator::GetAutoLerped(*world->FarLerper());
    const TunnelSize size = l0->lerper->GetTunnelSize();
    // One height is drawn and shared by both ends, which keeps the pair level.
    const float v = QORMaths::QORRandoms::RandomRange(-size.Height(), size.Height());
    l0->currentUV = {-size.Width(), v};
    l1->currentUV = {size.Width(), v};
    item->ActivateLocator(l0, l1);
    item->laser = item->createVolume(l0->lerper->Pos(), l1->lerper->Pos());
    LevelObjectNeighbours::Get().SetVolumeLaserClipMode(item->laser, clipMode);
    item->myMoveController->TickAll_CallEvents_MarkKilled(0.0f);
    return item;
}

VolumeLaserID Item_VolumeLaser::createVolume(engine::Vector3 p1, engine::Vector3 p2) {
    LevelObjectNeighbours& g = LevelObjectNeighbours::Get();
    const VolumeLaserID id = g.GetRecycledVolumeLaser(SetPieces::RandomColorSet());
    g.SetNewCoords(id, p1, p2, 1.0f, 1.0f);
    return id;
}

// Id 0 stands for no laser. Resetting to it keeps a reused item from freeing a laser that may by
// then belong to another object.
void Item_VolumeLaser::clean() {
    if (laser != 0) LevelObjectNeighbours::Get().FreeLaserVolume(laser);
    laser = 0;
}

}  // namespace Helixor
