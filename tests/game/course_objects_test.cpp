// The course with real level objects: flow hooks that leave CreateRootItem alone create the coins,
// stars, walls and triggers themselves, with their behaviours, and the course is laid exactly as with
// the recording stand-in (every seeded draw made in the same order).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/memory/object_pool.h"
#include "game/world/origin_shift.h"
#include "game/world/tunnel_neighbours.h"
#include "objects/level_object.h"
#include "objects/level_object_requests.h"
#include "objects/locator.h"
#include "objects/locator_mover.h"
#include "tests/game/flow_test_support.h"
#include "tests/objects/objects_fakes.h"

namespace Helixor::flow_test {
namespace {

// Records the track and the run's success only: object creation takes the program's own path.
class TrackOnlyFlow : public helixor_scenes::PlayFlow {
public:
    void TrackEventLaid(const TrackEventRecord& r) override { track.push_back(r); }
    BitSetup* EndGameSuccess_ImmediateLogicChange() override {
        ++successes;
        return helixor_scenes::PlayFlow::EndGameSuccess_ImmediateLogicChange();
    }
    std::vector<TrackEventRecord> track;
    int successes = 0;
};

// Counts what the program's path made, by kind.
struct Made {
    int coins = 0, stars = 0, walls = 0, rollingWalls = 0, triggers = 0, withoutBehaviour = 0;
};

class CourseObjects : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(true);
        LevelObject::Warmup(80);
        Locators::Locator::Warmup(80);
        Locators::Locator_Mover::Warmup(80);
        QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(false);
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        MeshPoolNeighbours::Install(&meshes);
    }
    void TearDown() override {
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectRequests::Reset();
        MeshPoolNeighbours::Install(nullptr);
        FlowFixture::TearDown();
    }
    // Flies stage 0 of level_stage; each frame the newly made objects are read before the objects'
    // own frame runs.
    void Fly(int frames, Made* made) {
        StartTunnel();
        StartLevel("level_stage", 0);
        for (int f = 0; f < frames; ++f) {
            Frame();
            if (made != nullptr) Count(*made);
            LevelObjectBase::FinishAllNewlyCreatedObjects();
            LevelObjectBase::UpdateAndDestroy_GameManager(static_cast<float>(kTick));
        }
    }
    static void Count(Made& m) {
        for (LevelObjectBase* o : LevelObjectBase::justCreated()) {
            const std::string& kind = o->GetOrigObjectRefName();
            if (o->debugGetAI() == nullptr && kind != "event") ++m.withoutBehaviour;
            if (kind == "coin") ++m.coins;
            if (kind == "star") ++m.stars;
            if (kind == "event") ++m.triggers;
            if (kind.rfind("wall_", 0) == 0) {
                ++m.walls;
                if (o->debugGetAI() != nullptr) ++m.rollingWalls;
            }
        }
    }

    objects_test::TestMeshPool meshes;
};

TEST_F(CourseObjects, DefaultHooksCreateRealObjectsOnTheSameCourse) {
    constexpr int kFrames = 60 * 40;
    Fly(kFrames, nullptr);
    const std::vector<TrackEventRecord> recorded = flow.track;
    long coinsAsked = 0, wallsAsked = 0, rollingAsked = 0, starsAsked = 0;
    for (const PlacedObject& o : flow.objects) {
        EXPECT_TRUE(o.onStepperCursor) << o.kind;  // the behaviours follow the stepper's cursor copy
        if (o.kind == "coin") ++coinsAsked;
        if (o.kind == "star") ++starsAsked;
        if (o.kind.rfind("wall_", 0) == 0) {
            ++wallsAsked;
            if (o.wallRollSpeed != 0.0f) ++rollingAsked;
        }
    }

    // The same flight with the default object creation.
    manager.reset();
    TunnelManager::StopTheTunnelSystem();
    Logic::Shutdown();
    Logic::InstallIntoTunnel();
    TunnelPlayer::Get().ResetLevelMeters();
    TrackOnlyFlow real;
    real.track.reserve(recorded.size() + 16);
    FlowNeighbours::Install(&real);
    Made made;
    Fly(kFrames, &made);

    ASSERT_GT(recorded.size(), 60u);
    ASSERT_EQ(real.track.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const TrackEventRecord& a = recorded[i];
        const TrackEventRecord& b = real.track[i];
        ASSERT_EQ(a.counter, b.counter) << i;
        ASSERT_EQ(a.coin, b.coin) << i;
        ASSERT_EQ(a.wallKind, b.wallKind) << i;
        ASSERT_EQ(a.wallRotates, b.wallRotates) << i;
        ASSERT_EQ(0, std::memcmp(&a.curAngle, &b.curAngle, sizeof a.curAngle)) << i;
    }
    // Every request became an object; items spin and align, rotating walls roll, the rest stand still.
    EXPECT_GT(coinsAsked, 0);
    EXPECT_GT(rollingAsked, 0);
    EXPECT_EQ(made.coins, coinsAsked);
    EXPECT_EQ(made.stars, starsAsked);
    EXPECT_EQ(made.walls, wallsAsked);
    EXPECT_EQ(made.rollingWalls, rollingAsked);
    EXPECT_EQ(made.withoutBehaviour, made.walls - made.rollingWalls);
    FlowNeighbours::Install(&flow);
}

TEST_F(CourseObjects, TheProgramsHookMakesNothingForAnUnknownKindAndARealCoinOtherwise) {
    helixor_scenes::PlayFlow plain;
    LevelObjectRequest r;
    r.kind = "no_such_kind";
    EXPECT_FALSE(plain.CreateRootItem(r));
    EXPECT_TRUE(LevelObjectBase::justCreated().empty());
    r.kind = "coin";
    r.spinAndAlign = true;
    ASSERT_TRUE(plain.CreateRootItem(r));
    ASSERT_EQ(LevelObjectBase::justCreated().size(), 1u);
    LevelObjectBase* coin = LevelObjectBase::justCreated()[0];
    EXPECT_EQ(coin->GetOrigObjectRefName(), "coin");
    EXPECT_NE(coin->debugGetAI(), nullptr);
}

// Sees each shift of the floating origin in the level objects' slot and passes it on to the objects.
class ShiftSpy {
public:
    ShiftSpy() : objects_(OriginShift::Listening(OriginShift::Rank::LevelObjects)) {
        spy_ = this;
        OriginShift::Join(OriginShift::Rank::LevelObjects, [](engine::Vector3 offset) {
            spy_->offsets.push_back(offset);
            if (spy_->objects_ != nullptr) spy_->objects_(offset);
        });
    }
    ~ShiftSpy() {
        OriginShift::Join(OriginShift::Rank::LevelObjects, objects_);
        spy_ = nullptr;
    }
    ShiftSpy(const ShiftSpy&) = delete;
    ShiftSpy& operator=(const ShiftSpy&) = delete;
    std::vector<engine::Vector3> offsets;

private:
    OriginShift::Listener objects_;
    static inline ShiftSpy* spy_ = nullptr;
};

TEST_F(CourseObjects, LiveObjectsMoveWithTheFloatingOrigin) {
    ShiftSpy spy;
    TrackOnlyFlow real;
    real.track.reserve(4096);
    FlowNeighbours::Install(&real);
    StartTunnel();
    StartLevel("level_stage", 0);
    int checked = 0;
    for (int f = 0; f < 60 * 60 && checked == 0; ++f) {
        std::map<int, engine::Vector3> before;
        for (LevelObjectBase* o : LevelObjectBase::activeMoverItems())
            before[o->myCreationID] = o->GetCurrentFrameData().lastEvaluatedWPos;
        const std::size_t shifts = spy.offsets.size();
        Frame();
        if (spy.offsets.size() != shifts) {
            const engine::Vector3 offset = spy.offsets.back();
            for (LevelObjectBase* o : LevelObjectBase::activeMoverItems()) {
                const auto it = before.find(o->myCreationID);
                if (it == before.end()) continue;
                const engine::Vector3 now = o->GetCurrentFrameData().lastEvaluatedWPos;
                EXPECT_EQ(now, it->second + offset) << o->GetOrigObjectRefName();
                ++checked;
            }
        }
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        LevelObjectBase::UpdateAndDestroy_GameManager(static_cast<float>(kTick));
    }
    TunnelNeighbours::Install(nullptr);
    FlowNeighbours::Install(&flow);
    EXPECT_GT(checked, 0);  // the origin moved with objects alive
}

// The goal's triggers fire by the player's real touch: the slow-down to 2 m/s, the speed restored,
// and the success that ends the stage at the next section request.
TEST_F(CourseObjects, TheGoalsTriggersFireWhenThePlayerFliesThroughThem) {
    objects_test::RecordingGame game;
    LevelObjectNeighbours::Install(&game);
    TrackOnlyFlow real;
    real.track.reserve(4096);
    FlowNeighbours::Install(&real);
    StartTunnel();
    StartLevel("level_stage", 0);
    float lowestTarget = 1000.0f;
    bool restoredAfterSlowDown = false;
    for (int f = 0; f < 60 * 90 && Logic::CurrentName() != "score"; ++f) {
        Frame();
        const engine::Vector3 at = world().PlayerLerper()->Pos();
        if (f == 0) game.MoveTo(at);
        game.MoveTo(at);
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        LevelObjectBase::UpdateAndDestroy_GameManager(static_cast<float>(kTick));
        const float target = TunnelPlayer::Get().GetRawTargetSpeed();
        if (lowestTarget == 2.0f && target > 2.0f) restoredAfterSlowDown = true;
        lowestTarget = std::min(lowestTarget, target);
    }
    LevelObjectNeighbours::Install(nullptr);
    FlowNeighbours::Install(&flow);
    EXPECT_EQ(lowestTarget, 2.0f);
    EXPECT_TRUE(restoredAfterSlowDown);
    EXPECT_EQ(Logic::CurrentName(), "score");
    EXPECT_EQ(real.successes, 1);
    EXPECT_EQ(LevelObjectRequests::PendingTriggers(), 0);
}

}  // namespace
}  // namespace Helixor::flow_test
