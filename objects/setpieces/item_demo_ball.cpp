/*
 * Builds a laser ball in two stages: a pooled item with one locator at the far cursor, then the
 * lasers placed on a spiral around it. The mover calls back into the evaluation, which derives the
 * locator's sideways drift from its age alone. The laser ids are owned by the item until its
 * clean-up frees them.
 */
#include "objects/setpieces/item_demo_ball.h"

#include "core/lerpers.h"
#include "game/world/world.h"
#include "maths/geometry/qor_space.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

using Locators::Locator;
using QORMaths::Lerpers;

Item_DemoBall* Item_DemoBall::CreateLaserVolume() {
    World* world = worldFor("Item_DemoBall.CreateLaserVolume");
    if (world == nullptr) return nullptr;
    Item_DemoBall* item = take();
    Locator* loc = Locator::GetAutoLerped(*world->FarLerper());
    // With no forward speed of its own the locator stands where the far cursor was.
    loc->zSpeed = 0.0f;
    item->ActivateLocator(loc);
    item->myMoveController->TickAll_CallEvents_MarkKilled(0.0f);
    return item;
}

Item_DemoBall* Item_DemoBall::CreateBall() {
    Item_DemoBall* item = CreateLaserVolume();
    if (item != nullptr) item->createBall();
    return item;
}

void Item_DemoBall::createBall() {
    spiralPos = QORMaths::QORSpiral::CreateSpiral(laserCount, 14, 3.4f);
    for (engine::Vector3& p : spiralPos) p = p * sphereScale;
    LevelObjectNeighbours& g = LevelObjectNeighbours::Get();
    Locator* first = myMoveController->locs[0];
    for (const engine::Vector3& p : spiralPos) {
        first->freeOrientation = engine::Quaternion::Euler(87.0f, 30.0f, 30.0f);
        const VolumeLaserID id = g.GetRecycledVolumeLaser(SetPieces::RandomColorSet());
        g.SetNewCoords(id, p, p, 1.0f, 0.5f);
        g.SetVolumeLaserClipMode(id, VolumeLaserClipMode::ClipAll);
        lasers.push_back(id);
        rots.push_back(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    }
    myMoveController->TickAll_CallEvents_MarkKilled(0.0f);
}

// Each axis swings about the section centre: a smoothed value from 0 to 1 less 0.5, times 0.3,
// keeps u within 0.15 of Width() either way, and v likewise within 0.1 of Height(). The unequal
// times, 8.2 and 9.4, keep the two axes out of step.
void Item_DemoBall::CallEvaluate(Locator_Mover* myMover, float) {
    const int n = myMover->LocCount();
    for (int i = 0; i < n; ++i) {
        Locator* loc = myMover->locs[static_cast<std::size_t>(i)];
        const TunnelSize& t = loc->freeTunnelDim;
        loc->currentUV.x =
            (Lerpers::SmoothStep01(Lerpers::PingPong(loc->lifeTime, 8.2f)) - 0.5f) * t.Width() * 0.3f;
        loc->currentUV.y =
            (Lerpers::SmoothStep01(Lerpers::PingPong(loc->lifeTime, 9.4f)) - 0.5f) * t.Height() * 0.2f;
    }
}

// The lists must end empty, or the next use of this pooled item would free old ids again. An item
// from CreateLaserVolume alone has no lasers and passes through unharmed.
void Item_DemoBall::clean() {
    LevelObjectNeighbours& g = LevelObjectNeighbours::Get();
    for (VolumeLaserID id : lasers)
        if (id != 0) g.FreeLaserVolume(id);
    lasers.clear();
    spiralPos.clear();
    rots.clear();
}

}  // namespace Helixor
