/*
 * Makes pairs of locators for the wall items and moves the two swinging kinds. Each factory checks
 * the world before it takes an item from the pool, so a failed call leaves the pool untouched. The
 * random start points last only until the first evaluation of a swinging item, because the rim
 * swing overwrites currentUV from the locator's age; the static item adds no evaluation of its
 * own.
 */
#include "objects/setpieces/item_lasers.h"

#include "core/lerpers.h"
#include "game/world/lerper.h"
#include "game/world/world.h"
#include "maths/random/qor_randoms.h"
#include "maths/vectors/qor_vectors.h"

namespace Helixor {

using Locators::Locator;

namespace {

void randomCrossSectionPoint(Locator& loc, const TunnelSize& size) {
    const float u = QORMaths::QORRandoms::RandomRange(-size.Width(), size.Width());
    const float v = QORMaths::QORRandoms::RandomRange(-size.Height(), size.Height());
    loc.currentUV = {u, v};
}

// Two static locators one metre either side of the cursor, at random points of its cross-section.
void placeStaticPair(ItemBase& item, Lerper& cursor) {
    Locator* l0 = Locator::GetStatic(cursor);
    Locator* l1 = Locator::GetStatic(cursor);
    l0->freePos = cursor.Pos() - cursor.Right();
    l1->freePos = cursor.Pos() + cursor.Right();
    randomCrossSectionPoint(*l0, l0->freeTunnelDim);
    randomCrossSectionPoint(*l1, l0->freeTunnelDim);
    item.ActivateLocator(l0, l1);
}

}  // namespace

// At a smoothed value of 0.25 locator 0 is at 90 degrees, so at (r.x, 0), while locator 1 is at
// 0.75, 270 degrees, so at (-r.x, 0). The two ends therefore stay opposite each other, and scaling
// each axis by its own radius makes the path an ellipse when the section is not round.
void ItemLasers::RimSwing(LevelObjectBase::Locator_Mover& mover) {
    const int n = mover.LocCount();
    for (int i = 0; i < n; ++i) {
        Locator* loc = mover.locs[static_cast<std::size_t>(i)];
        float s = QORMaths::Lerpers::SmoothStep01(QORMaths::Lerpers::PingPong(loc->lifeTime, 15.0f));
        if (i == 1) s += 0.5f;
        const engine::Vector2 dir = QORMaths::QORVectors::AngleToVectorXY(s * 360.0f);
        const engine::Vector2 r = loc->freeTunnelDim.RawRadius();
        loc->currentUV = {dir.x * r.x, dir.y * r.y};
    }
}

Item_DebugLaser* Item_DebugLaser::CreateWall() {
    World* world = worldFor("Item_DebugLaser.CreateWall");
    if (world == nullptr) return nullptr;
    Item_DebugLaser* item = take();
    Locator* l0 = Locator::GetAutoLerped(*world->PlayerLerper());
    Locator* l1 = Locator::GetAutoLerped(*world->PlayerLerper());
    l0->lerper->StepAndCreateMore(5.0f);
    l1->lerper->StepAndCreateMore(5.0f);
    // Read after the step, so the random points fit the section 5 m ahead and not the one at the
    // player.
    const TunnelSize size = l0->lerper->GetTunnelSize();
    randomCrossSectionPoint(*l0, size);
    randomCrossSectionPoint(*l1, size);
    item->ActivateLocator(l0, l1);
    // The pair is slower than the player and gets caught: at a raw speed of 20 it rides at 18, and
    // the 5 m lead is gone after 2.5 s.
    const float speed = 0.9f * LevelObjectNeighbours::Get().CurRawSpeed();
    l0->zSpeed = speed;
    l1->zSpeed = speed;
    return item;
}

void Item_DebugLaser::CallEvaluate(Locator_Mover* myMover, float) { ItemLasers::RimSwing(*myMover); }

Item_LaserWall* Item_LaserWall::CreateWall() {
    World* world = worldFor("Item_LaserWall.CreateWall");
    if (world == nullptr) return nullptr;
    Item_LaserWall* item = take();
    placeStaticPair(*item, *world->FarLerper());
    return item;
}

void Item_LaserWall::CallEvaluate(Locator_Mover* myMover, float) { ItemLasers::RimSwing(*myMover); }

Item_LaserStatic* Item_LaserStatic::CreateWall() {
    World* world = worldFor("Item_LaserStatic.CreateWall");
    if (world == nullptr) return nullptr;
    Item_LaserStatic* item = take();
    placeStaticPair(*item, *world->FarLerper());
    return item;
}

}  // namespace Helixor
