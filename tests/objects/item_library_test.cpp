// The special items: their placement, the rim swing of the laser walls, the ball's lasers, that the
// volume laser never touches the player, and that every hand-back returns what the item took.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/log.h"
#include "game/world/lerper.h"
#include "objects/locator.h"
#include "objects/locator_mover.h"
#include "objects/setpieces/item_demo_ball.h"
#include "objects/setpieces/item_lasers.h"
#include "objects/setpieces/item_mine.h"
#include "objects/setpieces/item_volume_laser.h"
#include "tests/objects/setpiece_test_support.h"

namespace Helixor::objects_test {
namespace {

using Locators::Locator;
using Locators::Locator_Mover;

// Shared by the item tests. Count takes a snapshot of the places an item draws from, Kill ends an
// item through the normal passes, and a test compares the snapshots from before and after a life
// to show that nothing was kept.
class ItemLibrary : public SetPieceFixture {
protected:
    // What an item holds while alive, counted where it comes from.
    struct Held {
        // The fields count in different directions. The three pool counts are spares and drop
        // while an item is alive, whereas realignable and lasers count things in use and rise. The
        // defaulted comparison covers all five, so a leak in one place can't be hidden by the
        // others.
        int locators, movers, lerpers, realignable, lasers;
        bool operator==(const Held&) const = default;
    };
    Held Count() const {
        return {Locator::PooledCount(), Locator_Mover::PooledCount(), Lerper::PooledCount(),
                World::activeRealignableLerpers().Count(), services.Live()};
    }
    // Ends an item the way the game does: its locators die, the next update terminates it.
    void Kill(LevelObjectBase* item) {
        // This marks the locators and leaves the item itself alive. It ends in the passes below,
        // so its status may be read as Recycled only after Kill returns.
        item->GetMover()->MarkLocatorsDead();
        NextFrame();
        RunPasses(1.0f / 60.0f);
    }
};

// One row per special item: how to make it, how many spares its own pool holds, and how many
// locators its mover must have straight after creation.
struct ItemKind {
    const char* name;
    std::function<LevelObjectBase*()> create;
    std::function<int()> spare;
    int locators;
};

// ItemsWithoutAWorldAreNotMade expects exactly six logged errors, one per row here, so a new row
// also needs that number raised.
const ItemKind kItems[] = {
    {"Item_DebugLaser", [] { return Item_DebugLaser::CreateWall(); },
     [] { return Item_DebugLaser::PooledCount(); }, 2},
    {"Item_LaserWall", [] { return Item_LaserWall::CreateWall(); },
     [] { return Item_LaserWall::PooledCount(); }, 2},
    {"Item_LaserStatic", [] { return Item_LaserStatic::CreateWall(); },
     [] { return Item_LaserStatic::PooledCount(); }, 2},
    {"Item_Mine", [] { return Item_Mine::CreateMine(); }, [] { return Item_Mine::PooledCount(); }, 1},
    {"Item_VolumeLaser", [] { return Item_VolumeLaser::CreateLaserVolume(VolumeLaserClipMode::ClipAll); },
     [] { return Item_VolumeLaser::PooledCount(); }, 2},
    {"Item_DemoBall", [] { return Item_DemoBall::CreateBall(); }, [] { return Item_DemoBall::PooledCount(); },
     1},
};

TEST_F(ItemLibrary, HundredCreateAndKillCyclesGiveBackEverything) {
    for (const ItemKind& k : kItems) {
        Kill(k.create());  // the first cycle fills the pools
        // Taken after one full life. Had a pool started empty, the first hand-back would leave it
        // one spare richer, and the comparison after the loop would fail although nothing leaked.
        const Held before = Count();
        const int spare = k.spare();
        for (int i = 0; i < 100; ++i) {
            LevelObjectBase* item = k.create();
            ASSERT_NE(item, nullptr) << k.name;
            EXPECT_EQ(item->GetMover()->LocCount(), k.locators) << k.name;
            EXPECT_TRUE(item->liveStatus == LevelObjectBase::ObjectLiveStatus::Live) << k.name;
            Kill(item);
            // The pointer is still good to read here because an ended item goes back to its pool
            // instead of being deleted. Its mover is gone by then, which is why the locator count
            // is checked before Kill.
            EXPECT_TRUE(item->liveStatus == LevelObjectBase::ObjectLiveStatus::Recycled) << k.name;
            EXPECT_EQ(item->GetMover(), nullptr) << k.name;
        }
        // Compared once after the hundred lives, so a single locator lost per life shows up as a
        // difference of 100.
        EXPECT_EQ(Count(), before) << k.name;
        EXPECT_EQ(k.spare(), spare) << k.name;
        EXPECT_TRUE(LevelObjectBase::activeMoverItems().empty()) << k.name;
    }
    EXPECT_EQ(services.badFrees, 0);
}

TEST_F(ItemLibrary, ForcedEndsGiveBackEverythingToo) {
    // All six live together here, which takes 2 + 2 + 2 + 1 + 2 + 1 = 10 locators at once, more
    // than the one-at-a-time test needs. This first round lets the pools grow to that size before
    // the baseline is taken.
    for (const ItemKind& k : kItems) k.create();
    LevelObjectBase::ForceTerminateAllObjects();  // the pools now hold enough for all six at once
    const Held before = Count();
    for (int round = 0; round < 3; ++round) {
        for (const ItemKind& k : kItems) k.create();
        // Makes sure the items really took something. Without it the equality after the forced end
        // would also hold if creation did nothing.
        EXPECT_NE(Count(), before);
        LevelObjectBase::ForceTerminateAllObjects();
        EXPECT_EQ(Count(), before);
    }
}

TEST_F(ItemLibrary, RimEndsTravelAroundAndBackEveryFifteenSecondsHalfATurnApart) {
    Item_LaserWall* wall = Item_LaserWall::CreateWall();
    ASSERT_NE(wall, nullptr);
    Locator_Mover& m = *wall->GetMover();
    const float h = m.locs[0]->freeTunnelDim.Height();
    const float w = m.locs[0]->freeTunnelDim.Width();
    // One metre either side of the far cursor, free of any cursor.
    EXPECT_EQ(m.locs[0]->lerper, nullptr);
    EXPECT_NEAR((m.locs[1]->freePos - m.locs[0]->freePos).magnitude(), 2.0f, 1e-4f);
    struct Step {
        float to;
        engine::Vector2 first;
    };
    // The first end is at the top at 0 s, at the bottom at 3.75 s and at the top again at 7.5 s,
    // so one turn takes 7.5 s. The second half of the 15 s is the way back. The other end is
    // expected at the negated position.
    const Step steps[] = {
        {0.0f, {0.0f, h}}, {3.75f, {0.0f, -h}}, {7.5f, {0.0f, h}}, {11.25f, {0.0f, -h}}, {15.0f, {0.0f, h}}};
    float at = 0.0f;
    for (const Step& s : steps) {
        // The tick takes elapsed time, not a point in time, so the difference to the last step is
        // passed: 0 first, then 3.75 s four times.
        m.TickAll_CallEvents_MarkKilled(s.to - at);
        at = s.to;
        EXPECT_NEAR(m.locs[0]->currentUV.x, s.first.x, 1e-3f) << s.to;
        EXPECT_NEAR(m.locs[0]->currentUV.y, s.first.y, 1e-3f) << s.to;
        EXPECT_NEAR(m.locs[1]->currentUV.x, -s.first.x, 1e-3f) << s.to;
        EXPECT_NEAR(m.locs[1]->currentUV.y, -s.first.y, 1e-3f) << s.to;
    }
    // These ticks add to the 15 s already run, giving 15.4, 16.7, 18.7 and 24.8 s. They fall
    // between the quarter marks, where the ends aren't simply at the top or bottom.
    for (float t : {0.4f, 1.3f, 2.0f, 6.1f}) {
        m.TickAll_CallEvents_MarkKilled(t);
        const engine::Vector2 a = m.locs[0]->currentUV;
        const engine::Vector2 b = m.locs[1]->currentUV;
        // Compared as shares of the section's width and height, so the tolerance means the same on
        // both axes even if the section isn't square.
        EXPECT_NEAR(a.x / w, -b.x / w, 1e-4f);
        EXPECT_NEAR(a.y / h, -b.y / h, 1e-4f);
    }
}

TEST_F(ItemLibrary, DebugLaserRidesAheadOfThePlayerAtNineTenthsOfItsSpeed) {
    // Must be set before the item is made: the speeds are read right after creation with no pass
    // in between. Nine tenths of 40 is the 36 expected below.
    services.playerSpeed = 40.0f;
    Item_DebugLaser* item = Item_DebugLaser::CreateWall();
    ASSERT_NE(item, nullptr);
    Locator* l = item->GetMover()->locs[0];
    ASSERT_NE(l->lerper, nullptr);
    EXPECT_NEAR(l->lerper->GetDistance2LerperInMeters(*world().PlayerLerper()), 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(l->zSpeed, 36.0f);
    // Both ends need the same speed, or the beam would slant as it flies.
    EXPECT_FLOAT_EQ(item->GetMover()->locs[1]->zSpeed, 36.0f);
}

TEST_F(ItemLibrary, VolumeLaserRunsAcrossTheTunnelAndNeverTouchesThePlayer) {
    Item_VolumeLaser* item = Item_VolumeLaser::CreateLaserVolume(VolumeLaserClipMode::ClipAll);
    ASSERT_NE(item, nullptr);
    // An id of 0 means the item got no laser. The id also serves as the index into the recorder's
    // list below.
    ASSERT_NE(item->laser, 0);
    const LaserRecordingGame::Laser& laser = services.lasers[static_cast<std::size_t>(item->laser)];
    EXPECT_TRUE(laser.live);
    EXPECT_EQ(laser.clip, VolumeLaserClipMode::ClipAll);
    EXPECT_EQ(laser.br0, 1.0f);
    EXPECT_EQ(laser.br1, 1.0f);
    Locator_Mover& m = *item->GetMover();
    const float w = m.locs[0]->freeTunnelDim.Width();
    EXPECT_EQ(m.locs[0]->currentUV.x, -w);
    EXPECT_EQ(m.locs[1]->currentUV.x, w);
    EXPECT_EQ(m.locs[0]->currentUV.y, m.locs[1]->currentUV.y);
    // The player sweeps straight through it.
    const engine::Vector3 at = m.locs[0]->CalcWPos();
    // The path runs from 1 m before the beam's end to 1 m behind it, and the test leaves it in
    // place, so the five passes keep testing a player who crosses the laser's depth.
    services.prev = at - engine::Vector3(0.0f, 0.0f, 1.0f);
    services.now = at + engine::Vector3(0.0f, 0.0f, 1.0f);
    for (int f = 0; f < 5; ++f) {
        NextFrame();
        RunPasses(1.0f / 60.0f);
    }
    EXPECT_TRUE(services.damages.empty());
    EXPECT_TRUE(IsActive(item));
    // Copied while the item is alive, so the check after its end doesn't depend on what the
    // recycled item still holds.
    const VolumeLaserID id = item->laser;
    Kill(item);
    EXPECT_FALSE(services.lasers[static_cast<std::size_t>(id)].live);
}

TEST_F(ItemLibrary, DemoBallHoldsTwentyThreeLasersUntilItsRecycle) {
    Item_DemoBall* ball = Item_DemoBall::CreateBall();
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(ball->lasers.size(), 23u);
    EXPECT_EQ(ball->spiralPos.size(), 23u);
    EXPECT_EQ(ball->rots.size(), 23u);
    EXPECT_EQ(services.Live(), 23);
    const LaserRecordingGame::Laser& first = services.lasers[static_cast<std::size_t>(ball->lasers[0])];
    EXPECT_EQ(first.clip, VolumeLaserClipMode::ClipAll);
    EXPECT_EQ(first.br0, 1.0f);
    EXPECT_EQ(first.br1, 0.5f);
    // No pass has run yet, so the laser's two end points still coincide.
    EXPECT_EQ(first.p0, first.p1);
    // The first spiral point lies at -1.7 * 1.4 = -2.38.
    EXPECT_NEAR(ball->spiralPos[0].y, -1.7f * 1.4f, 1e-4f);
    // The wobble stays within its share of the section.
    Locator_Mover& m = *ball->GetMover();
    const float w = m.locs[0]->freeTunnelDim.Width();
    // 200 ticks of 0.1 s cover 20 s of wobble. The limit is 0.5 * 0.3 = 0.15 of the width to
    // either side, plus a small rounding allowance.
    for (int f = 0; f < 200; ++f) {
        m.TickAll_CallEvents_MarkKilled(0.1f);
        EXPECT_LE(std::abs(m.locs[0]->currentUV.x), 0.5f * w * 0.3f + 1e-4f);
    }
    Kill(ball);
    EXPECT_EQ(services.Live(), 0);
    EXPECT_TRUE(ball->lasers.empty());
    EXPECT_TRUE(ball->spiralPos.empty());
    EXPECT_TRUE(ball->rots.empty());
}

TEST_F(ItemLibrary, ItemsKeepNoPoseSoNeitherTheCullPlaneNorTheFloatingOriginReadsOne) {
    // The cull plane through the player, facing along the tunnel: a mesh-less item would be judged by
    // an empty pose at the world origin, behind the player.
    services.center = world().PlayerLerper()->Pos();
    Item_Mine* mine = Item_Mine::CreateMine();
    Item_VolumeLaser* laser = Item_VolumeLaser::CreateLaserVolume(VolumeLaserClipMode::NoClipping);
    ASSERT_TRUE(mine && laser);
    for (int f = 0; f < 3; ++f) {
        NextFrame();
        RunPasses(1.0f / 60.0f);
    }
    EXPECT_TRUE(IsActive(laser));
    ASSERT_TRUE(IsActive(mine));
    // Read after the passes and directly before the shift, so the shift is the whole difference
    // between the two positions.
    const engine::Vector3 at = mine->GetMover()->locs[0]->freePos;
    LevelObjectBase::ReAlignAll2World({0.0f, 0.0f, -20.0f});
    EXPECT_EQ(mine->GetMover()->locs[0]->freePos, at + engine::Vector3(0.0f, 0.0f, -20.0f));
}

TEST_F(ItemLibrary, ItemsWithoutAWorldAreNotMade) {
    // The world pointer is shared by the tests and has to be put back. The checks in between are
    // EXPECTs, which carry on after a failure, so the restoring line is still reached.
    World* const kept = WorldCreator::world;
    WorldCreator::world = nullptr;
    const std::uint64_t errors = engine::Log::Count(engine::LogChannel::Objects);
    for (const ItemKind& k : kItems) EXPECT_EQ(k.create(), nullptr) << k.name;
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Objects), errors + 6);
    WorldCreator::world = kept;
}

}  // namespace
}  // namespace Helixor::objects_test
