// The tunnel manager's start and frame: cursor placement, stepping order, speed API and tunnel size.
#include <gtest/gtest.h>

#include "core/execution_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/level/level_creator.h"
#include "game/tunnel_size.h"
#include "tests/game/tunnel_test_support.h"

namespace Helixor::tunnel_test {
namespace {

using Manager = TunnelFixture;
using Stepper = LevelCreator::LevelStepper;

// A series of one course event due where it starts: the first world frame that ticks the level
// creators delivers it, whatever the speed.
Stepper* CountEventsOfAStepperDueAtOnce(int& events) {
    // The handler keeps a reference to the caller's counter, so the counter must outlive every
    // tick that can reach this stepper.
    return LevelCreator::newLevelStepper(
        [&events](Stepper::EventType type, LevelCreator::Creator) {
            if (type == Stepper::EventType::Event) ++events;
        },
        LevelCreator::Creator::NewCount(nullptr, 0.0f, 1));
}

// The start puts the player cursor 5 m past the near one and the far cursor 100 m past the player.
// One frame at 20 m/s for 0.05 s then moves each of them by 1 m.
TEST_F(Manager, StartPlacesTheCursorsAndOneFrameMovesThemBySpeedTimesTick) {
    StartTunnel();
    ASSERT_EQ(world().sortedLerpers.size(), 3u);
    EXPECT_EQ(world().NearLerper()->lerperType, Lerper::LerperType::Near);
    EXPECT_EQ(world().PlayerLerper()->lerperType, Lerper::LerperType::Player);
    EXPECT_EQ(world().FarLerper()->lerperType, Lerper::LerperType::Far);
    EXPECT_NEAR(world().NearLerper()->gameMeter_Norm, 0.0f, 1e-6f);
    EXPECT_NEAR(world().PlayerLerper()->gameMeter_Norm, 5.0f, 0.01f);
    EXPECT_NEAR(world().FarLerper()->gameMeter_Norm, 105.0f, 0.01f);
    // The far cursor's walk asked for the sections up to 105 m.
    EXPECT_GE(world().LastWorldBit()->endMeters_Norm, 105.0f);
    EXPECT_EQ(logic.activations, 1);
    EXPECT_FLOAT_EQ(player.cameraNearPlane, 0.2f);
    EXPECT_FLOAT_EQ(player.cameraFarPlane, 580.0f);

    SetSpeedNow(20.0f);
    manager->StepFrame(0.05);
    EXPECT_NEAR(world().NearLerper()->gameMeter_Norm, 1.0f, 0.01f);
    EXPECT_NEAR(world().PlayerLerper()->gameMeter_Norm, 6.0f, 0.01f);
    EXPECT_NEAR(world().FarLerper()->gameMeter_Norm, 106.0f, 0.01f);
    // The gap is held to a much tighter tolerance than the positions, because the player and far
    // cursors have to advance by the same step and not drift apart.
    EXPECT_NEAR(world().FarLerper()->gameMeter_Norm - world().PlayerLerper()->gameMeter_Norm, 100.0f, 1e-4f);
}

TEST_F(Manager, AtSpeedZeroNothingMovesOrIsRequestedButTheWorldFrameRuns) {
    StartTunnel();
    // The counts are taken after the start, which has already asked for sections, so that the
    // checks below see just what this one frame adds.
    int requests = logic.requests;
    float playerBefore = world().PlayerLerper()->gameMeter_Norm;
    int prepared = neighbours.rims.prepared;
    int events = 0;
    ASSERT_NE(CountEventsOfAStepperDueAtOnce(events), nullptr);
    manager->StepFrame(1.0 / 60.0);
    EXPECT_EQ(world().PlayerLerper()->gameMeter_Norm, playerBefore);
    EXPECT_EQ(logic.requests, requests);
    EXPECT_GT(neighbours.rims.prepared, prepared);
    EXPECT_GT(neighbours.rims.renders, 0);
    // The event is due at distance zero, so it arrives although no cursor moves. It would stay at
    // 0 if the frame skipped the level creators when the speed is zero.
    EXPECT_EQ(events, 1) << "the level creators were ticked";
    EXPECT_EQ(neighbours.uploads, 1);
    EXPECT_EQ(neighbours.skyBrightness, 0.0f);
}

TEST_F(Manager, TheStepUsesTheSpeedReadBeforeTheRampAdvances) {
    StartTunnel();
    CameraController::setSpeedByChangeSpeed(40.0f, 40.0f);  // from 0: the first frame moves nothing
    // The frame reads speed 0 and moves nothing, and then the ramp adds 40 * 0.5 = 20. The next
    // frame moves 20 * 0.5 = 10 m, from 5 to 15. Advancing the ramp first would already have moved
    // the player by 10 m here.
    manager->StepFrame(0.5);
    EXPECT_NEAR(world().PlayerLerper()->gameMeter_Norm, 5.0f, 0.01f);
    EXPECT_FLOAT_EQ(CameraController::CurSpeed(), 20.0f);
    manager->StepFrame(0.5);  // 20 m/s read, then the ramp reaches 40
    EXPECT_NEAR(world().PlayerLerper()->gameMeter_Norm, 15.0f, 0.01f);
    EXPECT_FLOAT_EQ(CameraController::CurSpeed(), 40.0f);
}

TEST_F(Manager, NearCursorFollowsThePlayerUntilItIsFiveMetresBehind) {
    StartTunnel();
    // Bring the near cursor right up to the player: it then moves by the player's own step.
    world().NearLerper()->StepAndCreateMore(4.0f);
    float nearBefore = world().NearLerper()->gameMeter_Norm;
    SetSpeedNow(10.0f);
    manager->StepFrame(0.1);
    // The near cursor was about 1 m behind the player, well inside the 5 m limit, so it advances
    // by the same 10 * 0.1 = 1 m and the gap does not change.
    EXPECT_NEAR(world().NearLerper()->gameMeter_Norm - nearBefore, 1.0f, 1e-4f);
    // Once the player is more than 5 m ahead, the near cursor closes up to exactly 5 m behind.
    world().PlayerLerper()->StepAndCreateMore(3.0f);
    // The near cursor is at about 5 m and the player, after the extra 3 m, at about 9. This frame
    // takes the player to 10, so the gap arrives right at the limit, where the near cursor no
    // longer copies the player's step.
    manager->StepFrame(0.1);
    EXPECT_NEAR(world().PlayerLerper()->gameMeter_Norm - world().NearLerper()->gameMeter_Norm, 5.0f, 1e-4f);
}

TEST_F(Manager, ImmediateStopHaltsTheCursorsInTheNextFrame) {
    StartTunnel();
    TunnelManager::SetNewGameSpeed_CancelRush(30.0f, TunnelManager::SpeedChangePresets::Immediate);
    EXPECT_EQ(CameraController::CurSpeed(), 30.0f);
    manager->StepFrame(0.1);
    float p = world().PlayerLerper()->gameMeter_Norm;
    // A frame moves by the speed it reads before the ramp advances, so the stop has to bring the
    // speed to zero at once. With a gradual stop the next frame would still move the player.
    TunnelManager::ForceStop_AtBoss();
    manager->StepFrame(0.1);
    EXPECT_EQ(world().PlayerLerper()->gameMeter_Norm, p);
}

TEST_F(Manager, SpeedApiSumsBaseAndRushAndRestoresWithoutRush) {
    TunnelManager::SetNewGameSpeed_CancelRush(40.0f, TunnelManager::SpeedChangePresets::Immediate);
    EXPECT_EQ(TunnelManager::GetOverSpeed(), 0.0f);
    // This keeps the base speed of 40 for the restore below, so it has to come before the base is
    // changed.
    TunnelManager::StoreCurrentBaseSpeed();
    TunnelManager::SetNewRushSpeed(17.0f);
    // The target is base plus rush, 40 + 17 = 57. The rush has its own rate of 41 per second, so
    // 0.2 s gives 8.2 over the base, which shows that GetOverSpeed follows the current speed and
    // not the target.
    EXPECT_EQ(CameraController::TargetSpeed(), 57.0f);
    EXPECT_EQ(CameraController::Direction(), 41.0);
    CameraController::OnTickAlways(0.2);
    EXPECT_NEAR(TunnelManager::GetOverSpeed(), 8.2f, 1e-4f);
    // The base rises to 50 while the rush of 17 stays in force, which makes 67.
    TunnelManager::AddBase2Speed(10.0f, TunnelManager::SpeedChangePresets::Slow);
    EXPECT_EQ(CameraController::TargetSpeed(), 67.0f);
    // The target returns to the stored 40, without the later 10 or the rush. The speed is still
    // 48.2, above that target, so the rate is negative.
    TunnelManager::RestoreLastRecordedSpeeds(TunnelManager::SpeedChangePresets::RushingEnds);
    EXPECT_EQ(CameraController::TargetSpeed(), 40.0f);
    EXPECT_EQ(CameraController::Direction(), -42.0);
    // The failsafe only ever raises the speed, over 0.6 s.
    TunnelManager::SetNewGameSpeed_CancelRush(10.0f, 500.0f);
    // A minimum of 5 lies below the current 10 and changes nothing. A minimum of 16 starts a ramp
    // of (16 - 10) / 0.6 = 10 per second.
    TunnelManager::resetToMinimumSpeedFailsafe_LogicEmpty(5.0f);
    EXPECT_EQ(CameraController::TargetSpeed(), 10.0f);
    TunnelManager::resetToMinimumSpeedFailsafe_LogicEmpty(16.0f);
    EXPECT_NEAR(CameraController::Direction(), 10.0, 1e-4);
}

TEST_F(Manager, WithoutAWarmTaskQueueTheTunnelStartsTwoSecondsLater) {
    // Init starts the tunnel at once only when the task queue is ready, so shutting the queue down
    // forces the delayed start.
    QORCore::QORThreading2::TaskQueue::Shutdown();
    ASSERT_FALSE(QORCore::QORThreading2::TaskQueue::IsInitialized());
    engine::World::Instance().Reset();
    engine::Time::Reset();
    // With the manual clock the wait is measured in the frame steps given below and not in real
    // time.
    engine::Time::UseManualClock(true);
    auto object = engine::GameObject::Create("Tunnel");
    TunnelManager& m = object->AddComponent<TunnelManager>();
    m.Init();
    EXPECT_FALSE(m.IsTunnelStarted());
    for (int i = 0; i < 60; ++i) engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_FALSE(m.IsTunnelStarted());
    // The first 60 frames cover one second. These 70 bring the total to 130 frames, about 2.17 s,
    // which passes the two-second delay with some frames to spare.
    for (int i = 0; i < 70; ++i) engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_TRUE(m.IsTunnelStarted());
    EXPECT_EQ(world().sortedLerpers.size(), 3u);
    TunnelManager::StopTheTunnelSystem();
    engine::World::Instance().Reset();
    engine::Time::UseManualClock(false);
}

TEST_F(Manager, OnAnEnabledObjectItRunsInTheFramesFirstPhase) {
    engine::World::Instance().Reset();
    // The reset comes before the component is created, because its registration has to survive
    // until the frames below.
    QORCore::QORThreading2::ExecutionManager::Reset();
    auto object = engine::GameObject::Create("Tunnel");
    TunnelManager& m = object->AddComponent<TunnelManager>();
    TunnelManager::set_instance(&m);
    m.Init();
    ASSERT_TRUE(m.IsTunnelStarted());
    int events = 0;
    ASSERT_NE(CountEventsOfAStepperDueAtOnce(events), nullptr);
    QORCore::QORThreading2::ExecutionManager::StartUpdatorForThisFrame();  // registration takes effect
    // StepFrame is not called by this test, so the event can only arrive through the execution
    // manager running the registered component.
    QORCore::QORThreading2::ExecutionManager::StartUpdatorForThisFrame();
    EXPECT_EQ(events, 1) << "the world frame ran";
    TunnelManager::StopTheTunnelSystem();
    engine::World::Instance().Reset();
    QORCore::QORThreading2::ExecutionManager::Reset();
}

TEST(TunnelWithoutNeighbours, MissingLogicSkyRimsAndPlayerDoNothing) {
    // This test has no fixture to prepare the queue. Without the warm-up, Init would put the start
    // off and the frames below would run without a tunnel.
    QORCore::QORThreading2::TaskQueue::PreWarmup();
    TunnelManager::StopTheTunnelSystem();
    {
        TunnelManager empty;
        TunnelManager::set_instance(&empty);
        empty.Init();  // no logic system: a world without sections
        CameraController::setSpeedByChangeSpeed(40.0f, 500.0f);
        for (int i = 0; i < 10; ++i) empty.StepFrame(1.0 / 60.0);
        EXPECT_TRUE(WorldCreator::world->worldBits_Recyclable.empty());
        // The manager is a local object whose address was given to set_instance, so the tunnel is
        // stopped while that object still exists.
        TunnelManager::StopTheTunnelSystem();
    }
    // Sections but no rim groups, sky or player installed: the flight goes on.
    TestLogicSystem logic;
    TunnelLogicNeighbours::Install(&logic);
    {
        TunnelManager m;
        TunnelManager::set_instance(&m);
        m.Init();
        CameraController::setSpeedByChangeSpeed(40.0f, 500.0f);
        for (int i = 0; i < 300; ++i) m.StepFrame(1.0 / 60.0);
        // The player starts at 5 m and flies 300 / 60 = 5 s at 40 m/s, which makes 5 + 200 = 205.
        EXPECT_NEAR(TunnelPlayer::Get().PlayerRealMeters(), 205.0, 1.0);
        EXPECT_TRUE(World::NeedsRendering().empty());
        TunnelManager::StopTheTunnelSystem();
    }
    // The logic system is local to this test, so it is uninstalled before it goes out of scope.
    TunnelLogicNeighbours::Install(nullptr);
    TunnelPlayer::Get().ResetLevelMeters();
}

TEST(WorldCreatorSettings, SceneFieldsBecomeTheDefaultsOnceAndLaterSectionsTakeANewSize) {
    engine::World::Instance().Reset();
    // The scene fields are copied only once until the settings are reset, so values left by an
    // earlier test would otherwise hide the 30 and 12 set here.
    WorldCreator::ResetSettings();
    auto object = engine::GameObject::Create("WorldCreator");
    WorldCreator& creator = object->AddComponent<WorldCreator>();
    creator.defaultBitLength = 30.0f;
    creator.defaultBitFadeMeters = 12.0f;
    engine::World::Instance().RunFrame(1.0 / 60.0);  // its start initialises the singleton
    EXPECT_TRUE(WorldCreator::IsInitialized());
    EXPECT_EQ(WorldCreator::DefaultBitLength(), 30.0f);
    EXPECT_EQ(WorldCreator::DefaultBitFadeMeters(), 12.0f);
    // Length zero asks for the default, which shows that the turn factory uses the copied value.
    TurnSetup* t = TurnSetup::NewTurnSetup(0, 0, 0, 0.0f);
    EXPECT_EQ(t->Length(), 30.0f);
    t->Recycle();
    creator.defaultBitLength = 40.0f;
    creator.initSingleton();
    EXPECT_EQ(WorldCreator::DefaultBitLength(), 30.0f) << "copied once";
    EXPECT_FALSE(WorldCreator::DoLazyRendering());

    // The new size has to be set before GenerateNextBit, since a section takes its dimensions when
    // it is made. The aspect is width over height, 8 / 4 = 2.
    WorldCreator::NewTunnelDim(8.0f, 4.0f);
    EXPECT_EQ(WorldCreator::TunnelAspect(), 2.0f);
    TestLogicSystem logic;
    WorldCreator::CreateWorld();
    WorldCreator::GenerateNextBit(logic.Next());
    EXPECT_EQ(WorldCreator::world->LastWorldBit()->bitDimensions.wh, engine::Vector2(8.0f, 4.0f));
    WorldCreator::DestroyWorld();
    WorldCreator::ResetSettings();
    engine::World::Instance().Reset();
}

TEST(TunnelSizeValues, RadialTenMapsNormalisedCoordinates) {
    TunnelSize s = TunnelSize::radial_10();
    engine::Vector4 a = s.RawArea_LB_RT();
    EXPECT_EQ(a.x, -10.0f);
    EXPECT_EQ(a.w, 10.0f);
    engine::Vector4 p = s.GetPaddedArea_LB_RT(1.0f);
    // The padding moves each side inwards by 1, from 10 to 9.
    EXPECT_EQ(p.x, -9.0f);
    EXPECT_EQ(p.y, -9.0f);
    EXPECT_EQ(p.z, 9.0f);
    EXPECT_EQ(p.w, 9.0f);
    EXPECT_EQ(s.CalcX4Lerp(0.25f), -5.0f);
    // CalcX4Lerp runs from the left side to the right: 0.25 gives -10 + 0.25 * 20 = -5, and inputs
    // above 1 stop at the right side. CalcX4Normalized11 measures from the centre and does not
    // clamp, so 2 gives 20.
    EXPECT_EQ(s.CalcX4Lerp(2.0f), 10.0f);
    EXPECT_EQ(s.CalcX4Normalized11(2.0f), 20.0f);
    EXPECT_EQ(s.WidthFull(), 20.0f);
    // The argument is the full width and height, so the sides lie at half of each: 4 across and 3
    // up.
    s.SetRawDiameter({8.0f, 6.0f});
    EXPECT_EQ(s.Top(), 3.0f);
    EXPECT_EQ(s.Left(), -4.0f);
}

}  // namespace
}  // namespace Helixor::tunnel_test
