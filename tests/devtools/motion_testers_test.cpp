// The motion testers: the sway's swing, the scrollers' random phases and wave kinds, the two rotators
// with the game running and paused, and the ping-pong's start at the far corner of its ranges.
#include <gtest/gtest.h>
#include <optional>

#include <cmath>
#include <functional>

#include "core/game_hooks.h"
#include "core/tick.h"
#include "devtools/motion_testers.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "tests/core/game_neighbours_double.h"
#include "tests/devtools/dev_fixture.h"

namespace {

using namespace QORxDebugging;
using engine::Quaternion;

// Each test puts a tester on a new game object through On, steps it with the base fixture's
// Frames, then recomputes the expected pose from the tester's own clock and phase fields. The
// comparison therefore checks the motion formula, and where the clock matters it is checked apart
// against a sixtieth of a second per frame. Only the rotator test needs the game clock's gate, so
// RunTheGame is called there and not in a common set-up.
class MotionTesters : public devtools_test::DevToolsTest {
protected:
    void TearDown() override {
        // The gate goes first, while the base fixture still stands. Resetting an empty optional
        // does nothing, so tests that never called RunTheGame pass through here too.
        gate_.reset();
        DevToolsTest::TearDown();
    }
    // The game clock's gate, as the start-up installs it, open.
    void RunTheGame() {
        gate_.emplace().isGameInitialized = [] { return true; };
        // The pause mode is reached through static calls and belongs to no fixture object, so it
        // is cleared here rather than assumed to be clear.
        QORCore::Tick::RemPauseMode(QORCore::Tick::GamePaused);
    }
    std::optional<helixor::testing::GameNeighboursDouble> gate_;
    template <class T>
    T& On(const char* name, bool rect = false) {
        // The kind of transform is fixed when the object is created, so a tester that moves an
        // anchored position must ask for the RectTransform here. The handle is local; the returned
        // reference stays usable after it goes.
        engine::Handle<engine::GameObject> object =
            rect ? engine::GameObject::CreateWith<engine::RectTransform>(name)
                 : engine::GameObject::Create(name);
        return object->AddComponent<T>();
    }
};

TEST_F(MotionTesters, TheSwaySwingsFiftyDegreesEitherWayOnRealTime) {
    auto& sway = On<CameraSway>("Sway");
    // Set before the first frame, so the sway takes this tilt as its base. The expected value
    // multiplies base by swing in that order; the other order would turn about the untilted axis
    // and give another rotation.
    sway.transform().SetLocalRotation(Quaternion::Euler(10.0f, 0.0f, 0.0f));
    // 19 frames are 0.3167 s, and times 5 that is 1.583 radians, just past the quarter turn at
    // 1.571, so the sine is almost 1 and the swing about 50 degrees.
    Frames(19);
    const float swing = std::sin(sway.t * 5.0f) * 50.0f;
    EXPECT_NEAR(sway.t, 19.0f / 60.0f, 1e-5f);
    const Quaternion expected = Quaternion::Euler(10.0f, 0.0f, 0.0f) * Quaternion::Euler(0.0f, swing, 0.0f);
    EXPECT_LT(Quaternion::Angle(sway.transform().localRotation(), expected), 0.01f);
    EXPECT_GT(std::fabs(swing), 49.0f) << "near the top of the swing after a quarter period";
}

TEST_F(MotionTesters, TwoScrollersMoveOutOfStepAndEachWaveKindMovesItsOwnWay) {
    // A fixed seed makes the phases the same on each run, so the check that two of them differ
    // does not hang on chance.
    engine::Random::InitState(5);
    auto& a = On<debug_ButtonBackgroundScroller>("A", true);
    auto& b = On<debug_ButtonBackgroundScroller>("B", true);
    auto& still = On<debug_ButtonBackgroundScroller>("Still", true);
    still.waveMode = debug_ButtonBackgroundScroller::ButtonWaveDirection::Vertical;
    auto& turning = On<debug_ButtonBackgroundScroller>("Turning", true);
    turning.waveMode = debug_ButtonBackgroundScroller::ButtonWaveDirection::Rotating;
    Frames(30);
    EXPECT_NE(a.randomPhase, b.randomPhase);
    EXPECT_GE(a.randomPhase, 0.0f);
    EXPECT_LE(a.randomPhase, 1000.0f);
    // The phase is added to the time before the factor 0.6, so it counts in seconds. One wave
    // lasts 2π / 0.6, about 10.5 s, and phases a whole number of waves apart would still move in
    // step; that is why the positions are compared below as well as the phases.
    const float wa = std::cos((a.tim + a.randomPhase) * 0.6f) * 28.0f;
    const float wb = std::cos((b.tim + b.randomPhase) * 0.6f) * 28.0f;
    EXPECT_NEAR(a.me->anchoredPosition().x, wa, 1e-3f);
    EXPECT_NEAR(b.me->anchoredPosition().x, wb, 1e-3f);
    EXPECT_NE(a.me->anchoredPosition().x, b.me->anchoredPosition().x);
    EXPECT_EQ(still.me->anchoredPosition(), engine::Vector2(0, 0)) << "the vertical wave moves nothing";
    EXPECT_EQ(still.transform().localRotation(), Quaternion::identity());
    // The same wave is read here as degrees about z, so the object rocks at most 28 degrees either
    // way.
    const float wt = std::cos((turning.tim + turning.randomPhase) * 0.6f) * 28.0f;
    EXPECT_LT(Quaternion::Angle(turning.transform().localRotation(), Quaternion::Euler(0, 0, wt)), 0.01f);
}

TEST_F(MotionTesters, WhileTheGameIsPausedTheSimpleRotatorTurnsAndThePauseRotatorStands) {
    RunTheGame();
    auto& simple = On<debug_SimpleRotator>("Simple");
    auto& paused = On<debugGamePauseRotator>("Paused");
    Frames(10);
    const Quaternion simpleRunning = simple.transform().localRotation();
    const Quaternion pausedRunning = paused.transform().localRotation();
    EXPECT_GT(Quaternion::Angle(pausedRunning, Quaternion::identity()), 1.0f) << "the game runs: both turn";
    EXPECT_LT(Quaternion::Angle(simpleRunning, pausedRunning), 0.5f) << "at about the same pace";
    QORCore::Tick::SetPauseMode(QORCore::Tick::GamePaused);
    Frames(10);
    EXPECT_GT(Quaternion::Angle(simple.transform().localRotation(), simpleRunning), 1.0f);
    // One frame's turn is tolerated after the pause is set. The standstill itself is proved by the
    // second snapshot below, taken after that frame, where exact equality must hold.
    EXPECT_LT(Quaternion::Angle(paused.transform().localRotation(), pausedRunning), 0.6f)
        << "at most the frame the pause began in";
    const Quaternion pausedNow = paused.transform().localRotation();
    Frames(10);
    EXPECT_EQ(paused.transform().localRotation(), pausedNow);
}

TEST_F(MotionTesters, ThePingPongStartsHalfAScreenPastTheTopRightAndFollowsItsCamera) {
    engine::Handle<engine::GameObject> cameraObject = engine::GameObject::Create("Camera");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 20.5f;
    auto& ping = On<debug_ViewportPingPong>("Ping");
    ping.refCamera = engine::HandleOf(camera);
    // At time 0 both x and y are 1.5, half a viewport beyond the edge at 1. The depth range keeps
    // 0.1 inside each clip plane, 0.6 to 20.4, so the start depth is 0.6 + 19.8 * 0.5 = 10.5.
    const engine::Vector3 start = ping.ViewportAt(0.0f);
    EXPECT_FLOAT_EQ(start.x, 1.5f);
    EXPECT_FLOAT_EQ(start.y, 1.5f);
    EXPECT_FLOAT_EQ(start.z, 0.6f + (20.4f - 0.6f) * 0.5f) << "the depth at the far end of its range, 50 %";
    // π / 0.4 is about 7.85 s, half a swing, which brings the depth to its other end: 0.6 + 19.8 *
    // 0.03 = 1.194.
    const engine::Vector3 low = ping.ViewportAt(3.14159265f / 0.4f);
    EXPECT_NEAR(low.z, 0.6f + (20.4f - 0.6f) * 0.03f, 1e-3f) << "3 % at the near end";
    Frames(5);
    EXPECT_NEAR(ping.timer, 5.0f / 60.0f, 1e-6f);
    const engine::Vector3 expected = camera.ViewportToWorldPoint(ping.ViewportAt(ping.timer));
    EXPECT_LT((ping.transform().position() - expected).magnitude(), 1e-4f);
}

}  // namespace
