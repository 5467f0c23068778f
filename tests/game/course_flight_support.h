#pragma once
// A headless course flight with the real level objects, free of the test framework so benchmarks share
// it: the pools the tunnel and the objects warm at start-up, a player probe that rides the player
// cursor (the objects' collision sweep, their cull plane and the goal's triggers follow it; hits are
// only counted), and one frame in the game's order: the tunnel first, then the objects and the logic
// as the game manager runs them. The objects' meshes come from the box fakes of the objects' tests.
#include "core/jobs/task_queue.h"
#include "core/memory/object_pool.h"
#include "game/logic/logic.h"
#include "game/tunnel_manager.h"
#include "game/world/bit_setup.h"
#include "game/world/lerper.h"
#include "game/world/turn_setup.h"
#include "game/world/world.h"
#include "game/world/world_bit.h"
#include "game/world/world_creator.h"
#include "maths/spline/game_spline.h"
#include "maths/spline/spline.h"
#include "objects/behaviours/ai_setup.h"
#include "objects/level_object.h"
#include "objects/level_object_neighbours.h"
#include "objects/locator.h"
#include "objects/locator_mover.h"

namespace Helixor::course_flight {

inline void WarmupPools() {
    QORCore::QORThreading2::TaskQueue::PreWarmup();
    QORMaths::QORSpline::Spline::Warmup(20, 20);
    QORMaths::QORSpline::GameSpline::Warmup(20);
    BitSetup::Warmup(80);
    // Spare section requests keep their turn until they are given a new one, so turns come back to
    // their pool at any later time; a pool's spare list grows (allocates) when more come back than it
    // has held before. Warmed well past every turn that can exist at once, it never has to.
    TurnSetup::Warmup(200);
    WorldBit::Warmup(80);
    Lerper::Warmup(45);
    QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(true);
    LevelObject::Warmup(80);
    Locators::Locator::Warmup(80);
    Locators::Locator_Mover::Warmup(80);
    AISetup::Warmup(80);
    QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(false);
    LevelObjectBase::FinishAllNewlyCreatedObjects();
}

class CursorPlayer : public LevelObjectNeighbours {
public:
    void PositionsCollision(engine::Vector3& p, engine::Vector3& n) override {
        p = prev;
        n = now;
    }
    engine::Vector3 PlayerCollisionCenter() override { return now; }
    engine::Vector3 PlayerPosition() override { return now; }
    engine::Vector3 PlayerForward() override { return forward; }
    void PlayerDamage(DamageType, int) override { ++hits; }
    void GiveScore_CollectedCoin(LevelObject*) override { ++pickups; }
    void GiveScore_CollectedStar(LevelObject*) override { ++pickups; }

    // After the cursors have moved: the probe sweeps from last frame's place to this one.
    void Follow() {
        Lerper* cursor = WorldCreator::world != nullptr ? WorldCreator::world->PlayerLerper() : nullptr;
        if (cursor == nullptr) return;
        prev = now;
        now = cursor->Pos();
        forward = cursor->Forward();
    }

    engine::Vector3 prev{0.0f, 0.0f, 0.0f};
    engine::Vector3 now{0.0f, 0.0f, 0.0f};
    engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    long hits = 0;
    long pickups = 0;
};

inline void FlyFrame(TunnelManager& manager, CursorPlayer& player, double tick) {
    manager.StepFrame(tick);
    player.Follow();
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    Logic::UpdateTickCurrentLogic(static_cast<float>(tick));
    LevelObjectBase::UpdateAndDestroy_GameManager(static_cast<float>(tick));
    LevelObjectBase::UpdateHUDAndCalcLineOfSights();
}

// A run ended as the game manager ends it at a death: the logic and its objects stopped, then the
// score logic.
inline void EndRunToScore() {
    Logic::ForceStopCurrentLogic();
    LevelObjectBase::ForceTerminateAllObjects();
    if (Logic::CanChangeLogic(Logic::LogicName_Score)) Logic::SwitchLogic(Logic::LogicName_Score);
}

}  // namespace Helixor::course_flight
