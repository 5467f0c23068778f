// The craft on the tunnel wall: roll rate, pose on the player cursor, camera set-up, collision probe,
// last frame's pose and the floating origin.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/scene_searches.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "game/player/player.h"
#include "game/world/lerper.h"
#include "game/world/tunnel_player.h"
#include "game/world/world_bit.h"
#include "game/world/world_creator.h"
#include "player_test_support.h"
#include "tests/support/allocation_counter.h"
#include "tunnel_test_support.h"

namespace Helixor::player_test {
namespace {

using tunnel_test::TunnelFixture;

bool Near(engine::Vector3 a, engine::Vector3 b, float eps) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

// A running tunnel (the tunnel's test logic, 25 m turns) with the real craft in place of its stand-in.
class PlayerInTunnel : public TunnelFixture {
protected:
    void SetUp() override {
        TunnelFixture::SetUp();
        engine::World::Instance().Reset();
        PlayerNeighbours::Install(&playerNeighbours);
        rig = std::make_unique<Rig>();
        StartTunnel();
    }
    void TearDown() override {
        rig.reset();
        engine::World::Instance().Reset();
        PlayerNeighbours::Install(nullptr);
        TunnelFixture::TearDown();
    }
    Player& player() { return *rig->player; }
    // One frame as the game runs it: the tunnel first, the craft in the Last phase, then the pose kept.
    void Frame(float dt) {
        manager->StepFrame(dt);
        player().DoUpdateTick(dt, dt);
        player().StoreLastPosition(dt);
    }

    RecordingPlayerNeighbours playerNeighbours;
    std::unique_ptr<Rig> rig;
};

TEST_F(PlayerInTunnel, TheCraftReplacesTheTunnelsStandInUntilItIsDestroyed) {
    EXPECT_EQ(&TunnelPlayer::Get(), static_cast<TunnelPlayer*>(&player()));
    EXPECT_EQ(Player::instance(), &player());
    // The tunnel's start set the view camera up through the craft.
    EXPECT_EQ(playerNeighbours.cameraNear, TunnelManager::NEAR_CLIP);
    EXPECT_EQ(playerNeighbours.cameraFar, 500.0f + TunnelManager::SKY_FAR_MARGIN);
    EXPECT_EQ(playerNeighbours.laserCamera, rig->controller->viewCamTransform);
    // Speed changes of the tunnel reach the rig's ramp.
    TunnelManager::SetNewGameSpeed_CancelRush(40.0f, TunnelManager::SpeedChangePresets::Immediate);
    EXPECT_EQ(player().CurRawSpeed(), 40.0f);
    rig.reset();
    engine::World::Instance().Reset();
    EXPECT_EQ(Player::initialized(), false);
    EXPECT_EQ(dynamic_cast<Player*>(&TunnelPlayer::Get()), nullptr);
}

TEST_F(PlayerInTunnel, RollRateFollowsTheClampedSpeed) {
    struct Case {
        float speed;
        float power;
        bool flipped;
        float expectedDegrees;
    };
    const Case cases[] = {
        {100.0f, 1.0f, false, 4.0f},   {20.0f, 1.0f, false, 1.6f},   // clamped up to 40 m/s
        {300.0f, 1.0f, false, 8.0f},                                 // clamped down to 200 m/s
        {100.0f, -0.5f, false, -2.0f}, {100.0f, 1.0f, true, -4.0f},  // flipped controls roll the other way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        playerNeighbours.record.FlipControlsX(c.flipped ? 1 : 0);
        SetSpeedNow(c.speed);
        player().InitNewGameControls();
        player().UpdateMovement11(c.power);
        player().DoUpdateTick(0.02f, 0.02f);
        EXPECT_NEAR(player().CurrentPlayerRollDeg, c.expectedDegrees, 1e-5f);
    }
}

TEST_F(PlayerInTunnel, TheRigRidesTheWallAtTheRollAngleOnThePlayerCursor) {
    SetSpeedNow(40.0f);
    for (int i = 0; i < 30; ++i) Frame(1.0f / 60.0f);
    Lerper* cursor = Player::GetLerper();
    ASSERT_NE(cursor, nullptr);
    const float r = cursor->GetTunnelSize().Height() - player().playerThickness;  // 9 m in the default tube

    // No roll: at the bottom of the tube.
    player().InitNewGameControls();
    player().DoUpdateTick(0.0f, 0.0f);
    EXPECT_NEAR(player().current_UV_Pos.x, 0.0f, 1e-5f);
    EXPECT_NEAR(player().current_UV_Pos.y, -r, 1e-5f);

    // A quarter turn (power 1 at 40 m/s rolls 80 degrees a second) and a little more: the craft keeps
    // its distance from the axis, and the rig sits on the cursor's frame at that point.
    player().UpdateMovement11(1.0f);
    for (int i = 0; i < 3; ++i) player().DoUpdateTick(0.5f, 0.5f);
    EXPECT_NEAR(player().CurrentPlayerRollDeg, 120.0f, 1e-4f);
    EXPECT_NEAR(player().current_UV_Pos.magnitude(), r, 1e-4f);
    engine::Quaternion roll = engine::Quaternion::AngleAxis(120.0f, engine::Vector3::forward());
    engine::Vector3 onWall = roll * engine::Vector3(0.0f, -r, 0.0f);
    EXPECT_NEAR(player().current_UV_Pos.x, onWall.x, 1e-5f);
    EXPECT_NEAR(player().current_UV_Pos.y, onWall.y, 1e-5f);
    engine::Vector3 expected = cursor->Pos() + cursor->Rot() * engine::Vector3(onWall.x, onWall.y, 0.0f);
    EXPECT_TRUE(Near(player().Position(), expected, 1e-4f));
    EXPECT_TRUE(player().Orientation() == cursor->Rot() * roll);
    EXPECT_TRUE(Near(player().Forward(), cursor->Rot() * engine::Vector3::forward(), 1e-4f));
    // The crosshair sits at the craft's point, just beyond the near plane.
    EXPECT_EQ(playerNeighbours.crosshairUV, player().current_UV_Pos);
    EXPECT_FLOAT_EQ(playerNeighbours.crosshairDepth, TunnelManager::NEAR_CLIP + player().tinyOffset);
    EXPECT_GT(playerNeighbours.skyOffsets, 0);
    // The metres inside the section: the cursor's share of the section's length.
    ASSERT_NE(cursor->currentBit, nullptr);
    EXPECT_NEAR(player().PlayerBitMeters(), cursor->gameMeter_Norm - cursor->currentBit->startMeters_Norm,
                0.3);
    EXPECT_LE(player().PlayerBitMeters(), cursor->currentBit->LengthGameMeters());
}

TEST_F(PlayerInTunnel, TheCollisionProbeRunsFromLastFramesPoseAlongLastFramesForward) {
    SetSpeedNow(60.0f);
    player().UpdateMovement11(1.0f);
    for (int i = 0; i < 20; ++i) Frame(1.0f / 60.0f);
    engine::Vector3 prevPos = player().Position();
    engine::Quaternion prevRot = player().Orientation();
    manager->StepFrame(1.0f / 60.0f);
    player().DoUpdateTick(1.0f / 60.0f, 1.0f / 60.0f);
    ASSERT_FALSE(player().Orientation() == prevRot);  // the roll and the track turned the craft

    engine::Vector3 a, b;
    player().PositionsCollision(a, b);
    engine::Vector3 ahead = (prevRot * engine::Vector3::forward()) * TunnelManager::NEAR_CLIP;
    EXPECT_TRUE(Near(a, prevPos + ahead, 1e-4f));
    EXPECT_TRUE(Near(b, player().Position() + ahead, 1e-4f));
    EXPECT_TRUE(Near(player().Position_Previous(), prevPos, 0.0f));
    EXPECT_NEAR(player().PreviousMatrix()(0, 3), prevPos.x, 1e-5f);
    EXPECT_NEAR(player().PreviousMatrix()(2, 3), prevPos.z, 1e-5f);
    // The camera sits the near distance back in the rig: the collision centre is last frame's position.
    EXPECT_TRUE(Near(player().PlayerCollisionCenter(), prevPos, 1e-5f));
}

TEST_F(PlayerInTunnel, RealMetresAndLastFramesPoseStayContinuousAcrossTheFloatingOrigin) {
    const float dt = 1.0f / 60.0f;
    SetSpeedNow(90.0f);
    player().UpdateMovement11(0.3f);
    Frame(dt);
    double lastMeters = player().PlayerRealMeters();
    float maxStep = 0.0f;
    double maxMetreStep = 0.0;
    for (int i = 0; i < 900; ++i) {
        manager->StepFrame(dt);
        player().DoUpdateTick(dt, dt);
        maxStep = std::max(maxStep, (player().Position() - player().Position_Previous()).magnitude());
        player().StoreLastPosition(dt);
        double m = player().PlayerRealMeters();
        maxMetreStep = std::max(maxMetreStep, std::fabs(m - lastMeters));
        lastMeters = m;
    }
    // The world was shifted back many times (sections of 25 m were dropped) ...
    EXPECT_GT(player().levelTotalPreviousBitsSummedMeters, 500.0);
    EXPECT_LT(player().PlayerNormMeters(), 200.0);
    // ... while the real metres grew by the flown distance and no frame jumped.
    EXPECT_NEAR(lastMeters - 5.0, 901.0 * 90.0 / 60.0, 2.0);
    EXPECT_LT(maxMetreStep, 1.6);
    EXPECT_LT(maxStep, 2.5f);
    // The virtual position carries the absolute place: far from the shifted local one.
    EXPECT_GT((player().VirtualPosition() - engine::Vector3d(player().Position())).magnitude(), 500.0);
}

TEST_F(PlayerInTunnel, AfterWarmUpAFrameOfTheCraftAllocatesNothing) {
    const float dt = 1.0f / 60.0f;
    SetSpeedNow(60.0f);
    playerNeighbours.record.ShieldStorage(5);
    for (int i = 0; i < 120; ++i) Frame(dt);
    std::uint64_t allocations = 0;
    for (int i = 0; i < 600; ++i) {
        manager->StepFrame(dt);
        helixor::testing::AllocationScope scope;
        if (i % 200 == 0) player().TryRushing();
        if (i % 300 == 0) player().TryShielding();
        player().UpdateMovement11(i % 2 == 0 ? 1.0f : -0.5f);
        player().DoUpdateTick(dt, dt);
        engine::Vector3 a, b;
        player().PositionsCollision(a, b);
        player().StoreLastPosition(dt);
        allocations += scope.Count();
    }
    EXPECT_EQ(allocations, 0u);
}

class PlayerCamera : public PlayerFixture {};

TEST_F(PlayerCamera, ASearchThatFindsNoCraftIsRememberedUntilACraftWakesOrTheNextSceneLoad) {
    // The menus read the craft every frame and have none: one search, not one per read.
    const std::uint64_t searches = engine::SceneSearches::count();
    EXPECT_EQ(Player::instance(), nullptr);
    EXPECT_EQ(Player::instance(), nullptr);
    EXPECT_EQ(engine::SceneSearches::count(), searches + 1);
    // A craft that wakes is the instance without a search.
    auto first = std::make_unique<Rig>();
    EXPECT_EQ(Player::instance(), first->player);
    EXPECT_EQ(engine::SceneSearches::count(), searches + 1);
    // With two awake and the later one gone, a search finds the one that stays.
    auto second = std::make_unique<Rig>();
    EXPECT_EQ(Player::instance(), second->player);
    engine::World::Instance().DestroyImmediate(second->rigObject.Get());
    EXPECT_EQ(Player::instance(), first->player);
    // None again: remembered for this load only; the next load searches again.
    engine::World::Instance().DestroyImmediate(first->rigObject.Get());
    EXPECT_EQ(Player::instance(), nullptr);
    const std::uint64_t afterNone = engine::SceneSearches::count();
    EXPECT_EQ(Player::instance(), nullptr);
    EXPECT_EQ(engine::SceneSearches::count(), afterNone);
    engine::World::Instance().Reset();
    EXPECT_EQ(Player::instance(), nullptr);
    EXPECT_EQ(engine::SceneSearches::count(), afterNone + 1);
}

TEST_F(PlayerCamera, SetUpPlacesTheCameraInTheRigAndSizesTheNearPlaneRegion) {
    Rig rig;
    Player& p = *rig.player;
    // Before the set-up the region has its stand-in size.
    EXPECT_EQ(p.PlayerLocalCollisionRegion(), engine::Vector2(2.0f, 1.0f));
    EXPECT_FLOAT_EQ(p.PlayerLocal2NearPlane(), 0.1f);

    neighbours.aspect = 0.5f;
    p.SetupCamFov(0.2f, 580.0f);
    EXPECT_EQ(neighbours.cameraNear, 0.2f);
    EXPECT_EQ(neighbours.cameraFar, 580.0f);
    EXPECT_EQ(neighbours.cameraFov, 80.0f);
    engine::Transform& cam = rig.camObject->transform();
    EXPECT_EQ(cam.localPosition(), engine::Vector3(0.0f, 0.0f, -0.2f));
    EXPECT_TRUE(cam.localRotation() == engine::Quaternion::Euler(-10.0f, 0.0f, 0.0f));

    float hh = 0.2f * std::tan(40.0f * engine::Mathf::Deg2Rad);
    EXPECT_NEAR(p.PlayerLocalCollisionRegion().y, hh, 1e-6f);
    EXPECT_NEAR(p.PlayerLocalCollisionRegion().x, hh * 0.5f, 1e-6f);
    // The camera pivot (0.2 m back) cancels the near distance.
    EXPECT_NEAR(p.PlayerLocal2NearPlane(), 0.0f, 1e-6f);
    EXPECT_NEAR(p.PlayerAABB().Max.z, 0.2f, 1e-6f);
    EXPECT_NEAR(p.PlayerAABB().Min.z, -0.2f, 1e-6f);
    EXPECT_NEAR(p.PlayerAABB().Min.x, -hh * 0.5f, 1e-6f);
    EXPECT_NEAR(p.PlayerAABB().Max.y, hh, 1e-6f);
}

TEST_F(PlayerCamera, WithoutAWorldThePoseRestsAtTheRigsOrigin) {
    Rig rig;
    Player& p = *rig.player;
    rig.rigObject->transform().SetLocalPosition({3.0f, 4.0f, 5.0f});
    p.UpdateMovement11(1.0f);
    p.DoUpdateTick(0.1f, 0.1f);
    EXPECT_EQ(p.Position(), engine::Vector3::zero());
    EXPECT_TRUE(p.Orientation() == engine::Quaternion::identity());
    EXPECT_EQ(p.CurrentPlayerRollDeg, 0.0f);
    EXPECT_EQ(neighbours.skyAligns, 0);
    EXPECT_EQ(neighbours.crosshairs, 1);
}

TEST_F(PlayerCamera, StartCreatesTheHudStandInOnceAndControlsReportOnlyChanges) {
    Rig rig;
    Player& p = *rig.player;
    engine::World::Instance().RunFrame(1.0 / 60.0);
    engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_EQ(neighbours.hudObjects, 1);
    EXPECT_EQ(neighbours.cameraFov, 80.0f);

    rig.rigObject->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    EXPECT_FALSE(p.IsPlayerAliveAndActive());
    p.ActivateControls(true);
    p.ActivateControls(true);
    EXPECT_TRUE(p.IsPlayerAliveAndActive());
    EXPECT_EQ(neighbours.gameModes, std::vector<bool>({true}));
    // A change keeps the pose as last frame's, with the device's frame time.
    EXPECT_EQ(p.Position_Previous(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(p.PreviousTick(), 1.0f / 60.0f);
    p.ActivateControls(false);
    EXPECT_EQ(neighbours.gameModes, std::vector<bool>({true, false}));
}

}  // namespace
}  // namespace Helixor::player_test
