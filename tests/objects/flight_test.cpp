// A minute of flight through a straight tunnel with objects spawned on the far cursor: bounded live
// count, each object ending in the frame its rule fires, pools back to their warm-up size, identical
// records on a second run; and steady-state passes that allocate nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "objects/object_behaviour.h"
#include "tests/objects/objects_test_support.h"
#include "tests/support/allocation_counter.h"

namespace Helixor::objects_test {
namespace {

using engine::Vector3;

constexpr float kTick = 1.0f / 60.0f;
constexpr float kSpeed = 30.0f;
constexpr int kFrames = 60 * 60;

struct FrameRecord {
    int creationID;
    Vector3 pos;
    engine::Quaternion rot;
};

class Flight : public ObjectsFixture {
protected:
    void SetUp() override {
        farMeters = 105.0f;
        ObjectsFixture::SetUp();
        QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(true);
        LevelObject::Warmup(80);
        // More than the game's 30: a flight keeps up to 24 objects and their locators at once.
        Locators::Locator::Warmup(80);
        Locators::Locator_Mover::Warmup(80);
        QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(false);
        LevelObjectBase::FinishAllNewlyCreatedObjects();  // drops the warmed objects from the new list
    }

    struct Outcome {
        std::vector<FrameRecord> records;
        std::size_t maxLive = 0;
        int created = 0;
        int lateEnds = 0;
        std::vector<int> ids;
    };

    // Flies the player for kFrames; "coin" on the axis (collected), "star" off-axis (culled), "wall_bars"
    // with the player in its gap (culled), "event" (its trigger fires).
    Outcome Fly() {
        Outcome out;
        out.records.reserve(200000);
        float nextSpawn = world().FarLerper()->gameMeter_Norm + 25.0f;
        std::map<LevelObjectBase*, float> stars;  // star -> its z
        for (int f = 0; f < kFrames; ++f) {
            NextFrame();
            AdvanceCursors(kSpeed * kTick);
            Vector3 player = world().PlayerLerper()->Pos();
            game.MoveTo(player);
            game.center = player;
            while (world().FarLerper()->gameMeter_Norm >= nextSpawn) {
                nextSpawn += 25.0f;
                for (const char* kind : {"coin", "star", "wall_bars", "event"}) {
                    LevelObject* o = LevelObjectBase::CreateRootItem(kind, nullptr);
                    EXPECT_NE(o, nullptr);
                    out.ids.push_back(o->myCreationID);
                    ++out.created;
                    if (std::strcmp(kind, "star") == 0) {
                        o->SetPosUV(5.0f, 5.0f);
                        stars[o] = world().FarLerper()->Pos().z;
                    }
                }
            }
            RunPasses(kTick);
            out.maxLive = std::max(out.maxLive, LevelObjectBase::activeMoverItems().size());
            // A star ends in the first frame its whole box (0.29 m half depth) is behind the plane.
            for (auto it = stars.begin(); it != stars.end();) {
                bool live = IsActive(it->first);
                bool behind = player.z - it->second > 0.2887f;
                if (!live) {
                    if (!behind) ++out.lateEnds;
                    it = stars.erase(it);
                } else {
                    if (player.z - it->second > 0.2887f + kSpeed * kTick) ++out.lateEnds;
                    ++it;
                }
            }
            for (LevelObjectBase* o : LevelObjectBase::activeMoverItems()) {
                const auto& r = o->GetCurrentFrameData();
                out.records.push_back({o->myCreationID, r.lastEvaluatedWPos, r.lastOrientation});
            }
        }
        return out;
    }
};

TEST_F(Flight, AMinuteOfFlightStaysBoundedEndsObjectsOnTimeAndRepeatsBitForBit) {
    int spareObjects = LevelObject::PooledCount();
    int spareLocators = Locators::Locator::PooledCount();
    int spareMovers = Locators::Locator_Mover::PooledCount();

    Outcome first = Fly();
    EXPECT_GT(first.created, 250);
    EXPECT_LE(first.maxLive, 24u);
    EXPECT_EQ(first.lateEnds, 0);
    for (std::size_t i = 0; i < first.ids.size(); ++i) ASSERT_EQ(first.ids[i], static_cast<int>(i) + 1);
    // Every coin the player has passed was collected; the rest still wait ahead.
    std::size_t coinsAhead = 0;
    for (LevelObjectBase* o : LevelObjectBase::activeMoverItems())
        if (o->GetOrigObjectRefName() == "coin") ++coinsAhead;
    EXPECT_LE(coinsAhead, 5u);
    EXPECT_EQ(game.coins.size() + coinsAhead, static_cast<std::size_t>(first.created / 4));
    EXPECT_TRUE(game.damages.empty());

    // A stacked child on a last wall: force termination empties every registry.
    LevelObject* wall = LevelObjectBase::CreateRootItem("wall_bars", nullptr);
    LevelObjectBase::CreateAttachedItem("coin", nullptr, {}, {}, wall, QORMaths::Direction::ToUp,
                                        Vector3::zero());
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    LevelObjectBase::ForceTerminateAllObjects();
    EXPECT_TRUE(LevelObjectBase::activeMoverItems().empty());
    EXPECT_TRUE(LevelObjectBase::justCreated().empty());
    EXPECT_EQ(LevelObject::PooledCount(), spareObjects);
    EXPECT_EQ(Locators::Locator::PooledCount(), spareLocators);
    EXPECT_EQ(Locators::Locator_Mover::PooledCount(), spareMovers);
    EXPECT_EQ(meshes.live, 0);

    // The same flight again from a fresh tunnel and fresh counters.
    ObjectsFixture::TearDown();
    logic.Restart();
    logic.ForgetTurns();
    game = RecordingGame();
    ObjectsFixture::SetUp();
    Outcome second = Fly();
    ASSERT_EQ(first.records.size(), second.records.size());
    EXPECT_EQ(
        std::memcmp(first.records.data(), second.records.data(), first.records.size() * sizeof(FrameRecord)),
        0);
}

// A behaviour that turns its object about z at a fixed rate: enough to run the behaviour path.
class SpinBehaviour : public ObjectBehaviour {
public:
    void UpdateTick4Mover(LevelObjectBase*, float gameTick) override { angle += 30.0f * gameTick; }
    engine::Quaternion objectRotation() const override { return engine::Quaternion::Euler(0, 0, angle); }
    engine::Quaternion lerperRotation() const override { return engine::Quaternion::identity(); }
    engine::Vector2 aiUV_ResetOnEachFrame() const override { return {0.0f, 0.0f}; }
    void CallKillEvents(LevelObjectBase*, Locators::Locator_Mover*) override {}
    void AddGravityMove() override {}
    void Recycle() override { angle = 0.0f; }
    float angle = 0.0f;
};

TEST_F(Flight, SteadyPassesOverSixtyObjectsWithBehavioursAllocateNothing) {
    std::vector<SpinBehaviour> spins(60);
    const char* kinds[] = {"coin", "star", "wall_bars", "event"};
    for (int i = 0; i < 60; ++i) {
        LevelObject* o = LevelObjectBase::CreateRootItem(kinds[i % 4], nullptr);
        ASSERT_NE(o, nullptr);
        o->SetPosUV(i % 2 == 0 ? 3.0f : -3.0f, 2.0f);
        o->SetParentedBasePos({0, 0, -100.0f + static_cast<float>(i)});
        o->AttachAI(&spins[static_cast<std::size_t>(i)]);
    }
    // The player stands behind all of them, outside every box.
    game.MoveTo({0, 0, -200.0f});
    game.MoveTo({0, 0, -200.0f});
    game.center = {0, 0, -200.0f};
    RunPasses(kTick);
    ASSERT_EQ(LevelObjectBase::activeMoverItems().size(), 60u);
    helixor::testing::AllocationScope scope;
    for (int f = 0; f < 1000; ++f) {
        NextFrame();
        RunPasses(kTick);
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(LevelObjectBase::activeMoverItems().size(), 60u);
    EXPECT_NEAR(spins[0].angle, 30.0f * 1001.0f * kTick, 0.01f);
    // The behaviours belong to the test; detach them before the objects are recycled.
    for (LevelObjectBase* o : LevelObjectBase::activeMoverItems()) o->AI_recycle = nullptr;
}

}  // namespace
}  // namespace Helixor::objects_test
