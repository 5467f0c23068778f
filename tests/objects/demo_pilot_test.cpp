// The demo's scripted pilot reads the walls' own collision outlines: it aims at the nearest roll angle
// whose sweep passes every wall ahead, says which side a finger must hold to get there, lifts once on
// it, and ignores what is no wall or lies outside its look-ahead.
#include <gtest/gtest.h>

#include <vector>

#include "tests/objects/objects_test_support.h"
#include "tools/demo/demo_pilot.h"

namespace Helixor::objects_test {
namespace {

using helixor_demo::CraftPose;
using helixor_demo::DemoPilot;

constexpr float kRadius = 4.0f;

class Pilot : public ObjectsFixture {
protected:
    void SetUp() override {
        farMeters = 30.0f;  // objects are made 25 m ahead of the player
        ObjectsFixture::SetUp();
    }
    // A wall of two bars either side of a 2 m gap, the gap turned to wallRoll (0: up and down).
    LevelObject* Wall(float wallRoll) {
        LevelObject* wall = LevelObjectBase::CreateRootItem("wall_bars", nullptr);
        EXPECT_NE(wall, nullptr);
        if (wall != nullptr) wall->SetRotation_Roll(wallRoll);
        RunPasses(0.0f);
        return wall;
    }
    static CraftPose Pose(float roll) {
        CraftPose pose;
        pose.axis = world().PlayerLerper()->Pos();
        pose.frame = world().PlayerLerper()->Rot();
        pose.radius = kRadius;
        pose.rollDegrees = roll;
        return pose;
    }
    DemoPilot pilot;
};

TEST_F(Pilot, AimsAtTheNearestAngleThroughTheGap) {
    const struct {
        float wallRoll;
        float craftRoll;
        int side;
        float minDelta;
        float maxDelta;
    } cases[] = {
        {0.0f, 0.0f, 0, 0.0f, 0.0f},     // already in the gap below
        {0.0f, 170.0f, 0, -2.5f, 2.5f},  // in the gap above, near enough
        {90.0f, 0.0f, 1, 75.0f, 90.0f},  // the gap is at the sides: the nearer way first
        {90.0f, -60.0f, -1, -30.0f, -15.0f}, {90.0f, 140.0f, -1, -65.0f, -35.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "wall " << c.wallRoll << " craft " << c.craftRoll);
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        Wall(c.wallRoll);
        EXPECT_EQ(pilot.SteerFor(Pose(c.craftRoll), LevelObjectBase::activeMoverItems()), c.side);
        EXPECT_EQ(pilot.wallsAhead(), 1);
        EXPECT_GE(pilot.targetDelta(), c.minDelta);
        EXPECT_LE(pilot.targetDelta(), c.maxDelta);
    }
}

TEST_F(Pilot, FlyingItsWayPassesTheWall) {
    LevelObject* wall = Wall(90.0f);
    CraftPose pose = Pose(0.0f);
    // Full power turns 2 degrees a frame here; the wall is 25 m ahead at 0.5 m a frame.
    for (int f = 0; f < 60; ++f) {
        pose.axis = world().PlayerLerper()->Pos();
        pose.rollDegrees +=
            2.0f * static_cast<float>(pilot.SteerFor(pose, LevelObjectBase::activeMoverItems()));
        AdvanceCursors(0.5f);
        RunPasses(1.0f / 60.0f);
    }
    const engine::Vector3 onWall =
        engine::Quaternion::AngleAxis(pose.rollDegrees, engine::Vector3::forward()) *
        engine::Vector3(0.0f, -kRadius, 0.0f);
    EXPECT_LT(std::fabs(onWall.y), 1.0f) << "the craft ends in the gap at roll " << pose.rollDegrees;
    (void)wall;
}

TEST_F(Pilot, IgnoresWhatIsNoWallAndWallsOutsideItsLookAhead) {
    LevelObjectBase::CreateRootItem("coin", nullptr);
    RunPasses(0.0f);
    EXPECT_EQ(pilot.SteerFor(Pose(0.0f), LevelObjectBase::activeMoverItems()), 0);
    EXPECT_EQ(pilot.wallsAhead(), 0);
    Wall(90.0f);
    CraftPose far = Pose(0.0f);
    far.axis = far.axis - far.frame * engine::Vector3::forward() * (DemoPilot::kLookAheadMeters + 10.0f);
    EXPECT_EQ(pilot.SteerFor(far, LevelObjectBase::activeMoverItems()), 0) << "too far ahead";
    CraftPose past = Pose(0.0f);
    past.axis = past.axis + past.frame * engine::Vector3::forward() * 40.0f;
    EXPECT_EQ(pilot.SteerFor(past, LevelObjectBase::activeMoverItems()), 0) << "behind";
    EXPECT_EQ(pilot.SteerFor(Pose(0.0f), LevelObjectBase::activeMoverItems()), 1);
}

}  // namespace
}  // namespace Helixor::objects_test
