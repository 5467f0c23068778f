// A finger on the steering area rolls the craft in the frame it touches: the native sample is read
// in the frame's input step, the touch module presses the steering area, and the craft's tick in the
// Last phase of that same frame rolls by power x 2 x clamp(speed, 40, 200) x 1/60 s.
#include "game/camera_controller.h"
#include "game/tunnel_manager.h"
#include "tests/game/tunnel_test_support.h"
#include "touch_scene_fixture.h"

namespace gui_test {
namespace {

class SteeringRollTest : public TouchSceneTest {
protected:
    void SetUp() override {
        TouchSceneTest::SetUp();
        QORCore::QORThreading2::TaskQueue::PreWarmup();
        Helixor::TunnelManager::StopTheTunnelSystem();
        Helixor::TunnelLogicNeighbours::Install(&logic);
        Helixor::TunnelNeighbours::Install(&tunnelNeighbours);
        tunnel = std::make_unique<Helixor::TunnelManager>();
        Helixor::TunnelManager::set_instance(tunnel.get());
        tunnel->Init();
        ASSERT_TRUE(tunnel->IsTunnelStarted());
        // The craft's tick, as the game manager runs it in the Last phase.
        driver->afterEachLast = [this] {
            const float tick = QORCore::Tick::fDeltaUnpausedTick();
            player->DoUpdateTick(tick, tick);
        };
    }
    void TearDown() override {
        driver->afterEachLast = nullptr;
        tunnel.reset();
        Helixor::TunnelManager::StopTheTunnelSystem();
        Helixor::TunnelLogicNeighbours::Install(nullptr);
        Helixor::TunnelNeighbours::Install(nullptr);
        TouchSceneTest::TearDown();
    }

    Helixor::tunnel_test::TestLogicSystem logic;
    Helixor::tunnel_test::RecordingNeighbours tunnelNeighbours;
    std::unique_ptr<Helixor::TunnelManager> tunnel;
};

TEST_F(SteeringRollTest, AFingerAtTheLeftRollsTheCraftInTheFrameOfItsTouch) {
    struct Case {
        float speed;
        bool mirrored;
        float degreesPerFrame;
    };
    const Case cases[] = {{100.0f, false, -2.0f * 100.0f / 60.0f},
                          {20.0f, false, -2.0f * 40.0f / 60.0f},
                          {300.0f, false, -2.0f * 200.0f / 60.0f},
                          {100.0f, true, 2.0f * 100.0f / 60.0f}};
    int finger = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        neighbours.record.FlipControlsX(c.mirrored ? 1 : 0);
        Helixor::CameraController::setSpeedByChangeSpeed(c.speed, 500.0f);
        TouchFrame({});
        const float before = player->CurrentPlayerRollDeg;
        TouchFrame({{kBegin, finger, 100.0f, 100.0f}});
        EXPECT_NEAR(player->CurrentPlayerRollDeg - before, c.degreesPerFrame, 1e-3f);
        // A second finger on the right cancels it from its own frame on.
        const float held = player->CurrentPlayerRollDeg;
        TouchFrame({{kBegin, finger + 1, 1000.0f, 100.0f}});
        EXPECT_NEAR(player->CurrentPlayerRollDeg, held, 1e-5f);
        TouchFrame({{kEnd, finger, 100.0f, 100.0f}, {kEnd, finger + 1, 1000.0f, 100.0f}});
        steering->Reset();
        finger += 2;
    }
}

}  // namespace
}  // namespace gui_test
