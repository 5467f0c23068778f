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
        {0.0f, 175.0f, 0, -2.5f, 2.5f},  // in the gap above, clear of its edges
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

TEST_F(Pilot, FlyingItsWayPassesTheWallWhereverItsGapIs) {
    for (const float wallRoll : {90.0f, 30.0f, -50.0f, 120.0f}) {
        SCOPED_TRACE(testing::Message() << "wall " << wallRoll);
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        LevelObject* wall = Wall(wallRoll);
        ASSERT_NE(wall, nullptr);
        CraftPose pose = Pose(0.0f);
        // Full power turns 2 degrees a frame here; the wall is 25 m ahead, 0.5 m a frame.
        for (int f = 0; f < 45; ++f) {
            pose.axis = world().PlayerLerper()->Pos();
            pose.rollDegrees +=
                2.0f * static_cast<float>(pilot.SteerFor(pose, LevelObjectBase::activeMoverItems()));
            AdvanceCursors(0.5f);
            RunPasses(1.0f / 60.0f);
        }
        // The wall's own test of a sweep through it at the roll reached.
        const engine::Vector3 onWall =
            engine::Quaternion::AngleAxis(pose.rollDegrees, engine::Vector3::forward()) *
            engine::Vector3(0.0f, -kRadius, 0.0f);
        const engine::Vector3 centre =
            wall->GetLastKnownPosition(LevelObjectBase::PositionType::CollisionMeshCenter);
        const engine::Vector3 from(onWall.x, onWall.y, centre.z - 3.0f);
        const engine::Vector3 to(onWall.x, onWall.y, centre.z + 3.0f);
        engine::Vector3 local;
        EXPECT_FALSE(wall->IsPlayerShapeCollision(from, to, local)) << "roll " << pose.rollDegrees;
    }
}

// Objects made 95 m ahead of the player.
class FarPilot : public Pilot {
protected:
    void SetUp() override {
        farMeters = 100.0f;
        ObjectsFixture::SetUp();
    }
};

TEST_F(FarPilot, AWallBeyondItsLookAheadDoesNotNarrowTheChoice) {
    Wall(90.0f);            // the gap at the sides
    AdvanceCursors(65.0f);  // now 30 m ahead
    Wall(0.0f);             // the gap up and down, 95 m ahead
    EXPECT_EQ(pilot.SteerFor(Pose(0.0f), LevelObjectBase::activeMoverItems()), 1);
    EXPECT_EQ(pilot.wallsAhead(), 1);
    EXPECT_EQ(LevelObjectBase::activeMoverItems().size(), 2u);
}

TEST_F(Pilot, ReadsWhichSideOfAOneSidedWallIsOpen) {
    // One bar only, over the left half of the wall: everything right of x = -1 is open.
    QORMesh::Raycast2D leftBar{1};
    QORMesh::Raycast2D::FaceGroup& g = leftBar.AddNewGroup(2);
    g.AddTriangle({-10.0f, -10.0f}, {-10.0f, 10.0f}, {-1.0f, 10.0f});
    g.AddTriangle({-10.0f, -10.0f}, {-1.0f, 10.0f}, {-1.0f, -10.0f});
    leftBar.CalcOOBB();
    LevelObject* wall = Wall(0.0f);
    ASSERT_NE(wall, nullptr);
    static_cast<TestMesh*>(wall->refClonedMeshInfo)->outline = &leftBar;
    const struct {
        float craftRoll;
        int side;
    } cases[] = {{0.0f, 0}, {90.0f, 0}, {-90.0f, 1}, {-60.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "craft " << c.craftRoll);
        EXPECT_EQ(pilot.SteerFor(Pose(c.craftRoll), LevelObjectBase::activeMoverItems()), c.side);
    }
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
