// Shots at the player: their speed, aim, single hit, end behind the player's cursor, the once-per-pass
// tick while shots leave the set, the floating origin, and that ticking and shifting allocate nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "game/world/lerper.h"
#include "game/world/origin_shift.h"
#include "objects/setpieces/projectiles.h"
#include "tests/objects/setpiece_test_support.h"
#include "tests/support/allocation_counter.h"

namespace Helixor::objects_test {
namespace {

using engine::Vector3;
using Projectile = Projectiles::Projectile;

constexpr float kTick = 1.0f / 60.0f;

class ShotsAtThePlayer : public SetPieceFixture {
protected:
    void SetUp() override {
        SetPieceFixture::SetUp();
        // The player stands at its cursor, 5 m along the straight tunnel, looking along +z.
        services.playerCursor = world().PlayerLerper();
        services.now = services.playerCursor->Pos();
    }
    static int Active() { return Projectiles::activeProjectiles().Count(); }
};

TEST_F(ShotsAtThePlayer, BaseSpeedRisesFromThirtyToAHundredByDifficultyOne) {
    struct Case {
        float difficulty;
        float playerSpeed;
        float speed;
    };
    const Case cases[] = {{0.0f, 0.0f, 30.0f},  {0.5f, 0.0f, 65.0f},  {1.0f, 0.0f, 100.0f},
                          {3.0f, 0.0f, 100.0f}, {-1.0f, 0.0f, 30.0f}, {0.0f, 12.0f, 42.0f}};
    for (const Case& c : cases) {
        services.playerSpeed = c.playerSpeed;
        Projectile* p = Projectiles::ShootPlayerWithLaser(kTick, {0.0f, 0.0f, 40.0f}, c.difficulty);
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->speed, c.speed) << c.difficulty;
    }
}

TEST_F(ShotsAtThePlayer, AShotFliesAtThePlayerWithItsOwnLaser) {
    Projectile* p = Projectiles::ShootPlayerWithLaser(kTick, {0.0f, 0.0f, 45.0f}, 0.0f);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Active(), 1);
    EXPECT_EQ(p->curFlyingNormal, Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(p->curPos_HeadOfTheLaser, Vector3(0.0f, 0.0f, 44.5f));
    EXPECT_TRUE(p->iCanStillCauseDamage);
    const LaserRecordingGame::Laser& laser = services.lasers[static_cast<std::size_t>(p->volumeLaser)];
    ASSERT_TRUE(laser.live);
    Projectiles::UpdateTick(kTick, kTick);
    // The laser runs from the tail, half a metre behind the head, to the head, both ends lit.
    EXPECT_EQ(laser.p1, Vector3(0.0f, 0.0f, 44.0f));
    EXPECT_EQ(laser.p0, Vector3(0.0f, 0.0f, 44.5f));
    EXPECT_EQ(laser.br0, 1.0f);
    EXPECT_EQ(laser.br1, 1.0f);
    EXPECT_FLOAT_EQ(p->lifetime, kTick);
}

TEST_F(ShotsAtThePlayer, ASweepThroughTheBoxInSeveralFramesDamagesOnceAndTheShotGoesBehindThePlayer) {
    services.playerBox = MakeBox({-1.0f, -1.0f, 10.0f}, {1.0f, 1.0f, 11.0f});
    Projectile* p = Projectiles::ShootPlayerWithLaser(kTick, {0.0f, 0.0f, 30.0f}, 0.0f);
    ASSERT_NE(p, nullptr);
    const VolumeLaserID laser = p->volumeLaser;
    int framesInBox = 0;
    for (int f = 0; f < 120 && Active() > 0; ++f) {
        const float lastTail = p->lastFramePos_Tail.z;
        Projectiles::UpdateTick(kTick, kTick);
        // This frame's sweep, from last frame's tail to the new head, overlaps the box.
        if (lastTail >= 10.0f && p->curPos_HeadOfTheLaser.z <= 11.0f) ++framesInBox;
    }
    EXPECT_GE(framesInBox, 2);
    ASSERT_EQ(services.damages.size(), 1u);
    EXPECT_EQ(services.damages[0].first, DamageType::Collision_Laser);
    EXPECT_EQ(services.effects.size(), 1u);
    EXPECT_EQ(Active(), 0);
    EXPECT_FALSE(services.lasers[static_cast<std::size_t>(laser)].live);
    // It went once its tail had passed the player's cursor at 5 m, not before.
    EXPECT_LE(p->lastFramePos_Tail.z, 5.0f);
    EXPECT_GT(p->lastFramePos_Tail.z, 5.0f - 0.5f - 1e-3f);
}

TEST_F(ShotsAtThePlayer, EachShotTicksOnceWhileOneLeavesMidWalk) {
    for (int i = 0; i < 10; ++i)
        ASSERT_NE(Projectiles::ShootPlayerWithLaser(kTick, {0.0f, 0.0f, 60.0f + i}, 0.0f), nullptr);
    std::vector<Projectile*> shots(Projectiles::activeProjectiles().begin(),
                                   Projectiles::activeProjectiles().end());
    // The fifth in the walk's list is about to pass the player's cursor.
    shots[4]->curPos_HeadOfTheLaser = {0.0f, 0.0f, 4.9f};
    Projectiles::UpdateTick(kTick, kTick);
    EXPECT_EQ(Active(), 9);
    EXPECT_FALSE(Projectiles::activeProjectiles().Contains(shots[4]));
    for (std::size_t i = 0; i < shots.size(); ++i) EXPECT_FLOAT_EQ(shots[i]->lifetime, kTick) << i;
    // A shot no longer active is not removed twice, nor is a null one.
    const int freed = services.freed;
    Projectiles::Remove(shots[4]);
    Projectiles::Remove(nullptr);
    EXPECT_EQ(Active(), 9);
    EXPECT_EQ(services.freed, freed);
    EXPECT_EQ(services.badFrees, 0);
}

TEST_F(ShotsAtThePlayer, TheFloatingOriginMovesHeadsAndLastSegments) {
    Projectiles::UpdateTick(kTick, kTick);
    Projectiles::ReAlign2WorldOrigo({1.0f, 2.0f, 3.0f});
    Projectile* p = Projectiles::ShootPlayerWithLaser(kTick, {0.0f, 0.0f, 40.0f}, 0.0f);
    Projectiles::UpdateTick(kTick, kTick);
    const Vector3 head = p->curPos_HeadOfTheLaser;
    const Vector3 tail = p->lastFramePos_Tail;
    const Vector3 lastHead = p->lastFramePos_Head;
    Projectiles::ReAlign2WorldOrigo({0.0f, 0.0f, -100.0f});
    EXPECT_EQ(p->curPos_HeadOfTheLaser, head + Vector3(0.0f, 0.0f, -100.0f));
    EXPECT_EQ(p->lastFramePos_Tail, tail + Vector3(0.0f, 0.0f, -100.0f));
    EXPECT_EQ(p->lastFramePos_Head, lastHead + Vector3(0.0f, 0.0f, -100.0f));
    // The shots joined the tunnel's floating origin (the fixture's recorder holds their slot meanwhile).
    const OriginShift::Listener joined = neighbours.Joined(OriginShift::Rank::Projectiles);
    ASSERT_EQ(joined, &Projectiles::ReAlign2WorldOrigo);
    joined({0.0f, 0.0f, 100.0f});
    EXPECT_EQ(p->curPos_HeadOfTheLaser, head);
}

TEST_F(ShotsAtThePlayer, AimLeadsAMovingTargetAndFallsBackToItWithoutARealRoot) {
    // A target 10 m away moving 1 m per frame across, a shot of 2 m per frame: they meet at t = 10/sqrt(3).
    const Vector3 aim = Projectiles::calcPredictHitPos({0.0f, 0.0f, 0.0f}, 2.0f, {10.0f, 0.0f, 0.0f},
                                                       {0.0f, 1.0f, 0.0f}, 0.0f);
    const float t = 10.0f / std::sqrt(3.0f);
    EXPECT_NEAR(aim.x, 10.0f, 1e-4f);
    EXPECT_NEAR(aim.y, t, 1e-3f);
    EXPECT_NEAR(aim.magnitude(), 2.0f * t, 1e-3f);
    struct Case {
        float bullet;
        Vector3 velocity;
    };
    // A shot slower than a target crossing its line (no real root), and shots exactly as fast (a = 0).
    const Case none[] = {{1.0f, {0.0f, 2.0f, 0.0f}}, {2.0f, {2.0f, 0.0f, 0.0f}}, {0.0f, {0.0f, 0.0f, 0.0f}}};
    for (const Case& c : none) {
        const Vector3 p = Projectiles::calcPredictHitPos({0.0f, 0.0f, 0.0f}, c.bullet, {10.0f, 0.0f, 0.0f},
                                                         c.velocity, 0.0f);
        EXPECT_EQ(p, Vector3(10.0f, 0.0f, 0.0f)) << c.bullet;
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

TEST_F(ShotsAtThePlayer, NoShotWithoutThePlayersCursor) {
    services.playerCursor = nullptr;
    const std::uint64_t errors = engine::Log::Count(engine::LogChannel::Objects);
    EXPECT_EQ(Projectiles::ShootPlayerWithLaser(kTick, {0.0f, 0.0f, 40.0f}, 0.0f), nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Objects), errors + 1);
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(services.taken, 0);
}

TEST_F(ShotsAtThePlayer, TickingAndShiftingAllocateNothing) {
    for (int count : {0, 20}) {
        Projectiles::RemoveAll();
        for (int i = 0; i < count; ++i)
            ASSERT_NE(Projectiles::ShootPlayerWithLaser(kTick, {0.0f, 0.0f, 500.0f + i}, 0.0f), nullptr);
        helixor::testing::AllocationScope scope;
        for (int f = 0; f < 60; ++f) {
            Projectiles::UpdateTick(kTick, kTick);
            Projectiles::ReAlign2WorldOrigo({0.0f, 0.0f, f % 2 == 0 ? 0.5f : -0.5f});
        }
        EXPECT_EQ(scope.Count(), 0u) << count << " shots";
        EXPECT_EQ(Active(), count);
    }
}

TEST_F(ShotsAtThePlayer, WarmupMakesTheOneComponentFromItsTemplate) {
    engine::World::Instance().Reset();
    Projectiles::ResetSingleton();
    Projectiles::Warmup();
    ASSERT_TRUE(Projectiles::IsInitialized());
    Projectiles* first = Projectiles::instance();
    ASSERT_NE(first, nullptr);
    Projectiles::Warmup();
    EXPECT_EQ(Projectiles::instance(), first);
    std::vector<Projectiles*> all;
    engine::World::Instance().FindObjectsOfType<Projectiles>(all);
    EXPECT_EQ(all.size(), 1u);
    Projectiles::ResetSingleton();
    engine::World::Instance().Reset();
}

}  // namespace
}  // namespace Helixor::objects_test
