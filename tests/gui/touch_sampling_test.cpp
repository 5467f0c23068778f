// The touches the UI's input module reads: each native sample becomes one engine touch, a tap or a
// swipe within one fetch keeps only what the module needs, a quiet frame has none, the engine's own
// touches pass through without a plugin, and on the desktop the real shell's ring gives back the
// pixels of a scripted mouse press, move and release.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/platform/input.h"
#include "engine/platform/scripted_input.h"
#include "tests/engine/input_shell.h"
#include "tests/gui/touch_ring_fixture.h"
#include "tests/support/allocation_counter.h"

namespace gui_test {
namespace {

using engine::TouchPhase;
using QORCore::QORInput::AndroidNativeInput;
using QORCore::QORInput::Inputs;

// Copies the touches of the current read, so a test can keep them after the next ReadInput() has
// replaced them.
std::vector<engine::Touch> Touches() {
    std::vector<engine::Touch> touches;
    for (int i = 0; i < Inputs::touchCount(); ++i) touches.push_back(Inputs::GetTouch(i));
    return touches;
}

// The fixture hands over a freshly reset decoder, so set-up falls to the first read. The second
// read fetches again but must not initialise or enable again.
TEST_F(TouchRingTest, TheFirstReadInitialisesAndEnablesThePluginOnce) {
    Inputs::ReadInput();
    Inputs::ReadInput();
    EXPECT_EQ(plugin.inits, 1);
    EXPECT_EQ(plugin.enables, 1);
    EXPECT_EQ(plugin.fetches, 2);
    EXPECT_TRUE(Inputs::isNative());
}

TEST_F(TouchRingTest, EverySampleBecomesOneTouchWithItsPhaseAndPosition) {
    // The pointers skip 4, so an index used as the finger id would show up in the last touch.
    // Pointers 2 and 3 have no begin before them, and still their move and cancel become touches
    // at the places they report.
    plugin.Deliver({{kBegin, 1, 10, 20}, {kMove, 2, 30, 40}, {kCancel, 3, 50, 60}, {kBegin, 5, 70, 80}});
    Inputs::ReadInput();
    const std::vector<engine::Touch> touches = Touches();
    ASSERT_EQ(touches.size(), 4u);
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Canceled,
                                 TouchPhase::Began};
    const int fingers[] = {1, 2, 3, 5};
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const engine::Touch& t = touches[i];
        EXPECT_EQ(t.phase, phases[i]) << i;
        EXPECT_EQ(t.fingerId, fingers[i]) << i;
        EXPECT_EQ(t.position.x, 10.0f + 20.0f * i) << i;
        // The ring counts y from the top and touches count it from the bottom, in pixel rows: 20
        // from the top becomes 720 - 20 - 1 = 699. Without the - 1 the top row would land on 720,
        // one past the last row.
        EXPECT_EQ(t.position.y, kHeight - (20.0f + 20.0f * i) - 1.0f) << i;
        EXPECT_EQ(t.rawPosition.x, t.position.x);
        EXPECT_EQ(t.rawPosition.y, t.position.y);
        EXPECT_EQ(t.deltaPosition.x, 0.0f);
        EXPECT_EQ(t.deltaPosition.y, 0.0f);
        EXPECT_FLOAT_EQ(t.deltaTime, 1.0f / 60.0f);
        EXPECT_EQ(t.tapCount, 0);
        EXPECT_EQ(t.type, engine::TouchType::Direct);
        EXPECT_EQ(t.pressure, 0.0f);
        EXPECT_EQ(t.radius, 0.0f);
    }
    EXPECT_TRUE(AndroidNativeInput::samples().empty());  // used up
}

TEST_F(TouchRingTest, ATapInOneFetchIsABeganAndAnEndedAtTheSamePlace) {
    // The end reports (140, 260), but the finger was last seen at (100, 200). The ended touch
    // takes that last place, so both touches have x = 100 and y = 720 - 200 - 1 = 519.
    plugin.Deliver({{kBegin, 1, 100, 200}, {kEnd, 1, 140, 260}});
    Inputs::ReadInput();
    const auto touches = Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[1].position.x, 100.0f);
    EXPECT_EQ(touches[1].position.y, touches[0].position.y);
}

TEST_F(TouchRingTest, ABeginMoveAndEndInOneFetchEndAtTheMovedPlaceWithNoMovedTouch) {
    // The move gives no touch of its own because its finger both begins and ends in this fetch. It
    // still updates the last seen place, so the end lands on x = 150 and its own (0, 0) is
    // ignored.
    plugin.Deliver({{kBegin, 1, 100, 200}, {kMove, 1, 150, 200}, {kEnd, 1, 0, 0}});
    Inputs::ReadInput();
    const auto touches = Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].position.x, 100.0f);
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[1].position.x, 150.0f);
}

TEST_F(TouchRingTest, SeveralMovesOfAFingerInAFetchAreSeveralTouchesInOrder) {
    // The times run -5, -6, 7, so sorting by time would give x = 20, 10, 30. The touches must keep
    // the order of the ring, and moves of one finger are not merged into the last one.
    plugin.Deliver({{kMove, 1, 10, 0, -5}, {kMove, 1, 20, 0, -6}, {kMove, 1, 30, 0, 7}});
    Inputs::ReadInput();
    const auto touches = Touches();
    ASSERT_EQ(touches.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(touches[i].position.x, 10.0f * (i + 1));
}

TEST_F(TouchRingTest, AFrameWithoutNewEntriesHasNoTouchesWhileFingersRest) {
    plugin.Deliver({{kBegin, 1, 10, 10}, {kBegin, 2, 20, 20}});
    Inputs::ReadInput();
    EXPECT_EQ(Inputs::touchCount(), 2);
    // An empty delivery sets the read position equal to the write position, which means nothing
    // new. Both fingers are still down, yet they are not repeated as resting touches, so a reader
    // must remember held fingers itself.
    plugin.Deliver({});
    Inputs::ReadInput();
    EXPECT_EQ(Inputs::touchCount(), 0);
    EXPECT_EQ(Inputs::GetTouch(0).fingerId, 0);  // out of range: an all-zero touch
    EXPECT_EQ(Inputs::GetTouch(-1).position.x, 0.0f);
}

TEST_F(TouchRingTest, WithoutAPluginTheEnginesOwnTouchesPassThrough) {
    AndroidNativeInput::UsePlugin(nullptr);
    Inputs::ReadInput();
    EXPECT_FALSE(Inputs::isNative());
    // The engine's input is reset before and after the scripted press, so no earlier touch is
    // counted here and this one does not reach a later test.
    engine::Input::Reset();
    engine::Input::BeginFrame();
    engine::ScriptedInput::FingerDown(7, {300.0f, 400.0f});
    engine::Input::EndFrame();
    ASSERT_EQ(Inputs::touchCount(), engine::Input::touchCount());
    ASSERT_EQ(Inputs::touchCount(), 1);
    // The addresses are compared, not just the values: without a plugin GetTouch() hands out the
    // engine's own touch object.
    EXPECT_EQ(&Inputs::GetTouch(0), &engine::Input::GetTouch(0));
    EXPECT_EQ(Inputs::GetTouch(0).phase, TouchPhase::Began);
    engine::Input::Reset();
}

TEST_F(TouchRingTest, SteadyFramesOfTouchesAllocateNothing) {
    // Each frame gives four touches: two moves, and a began and an ended for finger 3, whose tap
    // fits into one fetch. Four entries a frame also carry the write position round the 100-entry
    // ring every 25 frames, so wrapping is covered.
    const auto frame = [&](int i) {
        const float x = static_cast<float>(i % 500);
        plugin.Deliver(
            {{kMove, 1, x, 100, i}, {kMove, 2, 500 - x, 300, i}, {kBegin, 3, x, x, i}, {kEnd, 3, 0, 0, i}});
        Inputs::ReadInput();
        return Inputs::touchCount();
    };
    // These frames let the buffers grow to their working size before allocations are counted. The
    // 1000 counted frames then give 4 x 1000 = 4000 touches.
    for (int i = 0; i < 10; ++i) frame(i);
    helixor::testing::AllocationScope scope;
    int touches = 0;
    for (int i = 0; i < 1000; ++i) touches += frame(i);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(touches, 4000);
}

// The real shell on a fixed step: a scripted mouse press, move and release go through the desktop
// ring and come back out of the decoder as touches of pointer 0, at their pixels.
class DesktopTouches : public ::testing::Test {
protected:
    void SetUp() override {
        AndroidNativeInput::Reset();  // the desktop ring is the plugin
        Inputs::Reset();
    }
    // The decoder and the touch sampling keep static state, so it is cleared again for the tests
    // that install a scripted ring.
    void TearDown() override {
        AndroidNativeInput::Reset();
        Inputs::Reset();
    }
};

TEST_F(DesktopTouches, AScriptedMousePressMoveAndReleaseComeBackAsTouchesAtTheirPixels) {
    std::map<std::int64_t, std::vector<engine::Touch>> seen;
    input_test::ShellRun run;
    run.width = 1280;
    run.height = 720;
    run.frames = 8;
    // Input scripted in frame n is seen by the input step of frame n + 1: the press of frame 2
    // arrives in frame 3, the move in frame 4 and the release in frame 5.
    run.script = [](std::int64_t frame) {
        if (frame == 2) engine::ScriptedInput::MouseButton(0, true, {200, 300});
        if (frame == 3) engine::ScriptedInput::MouseMove({250, 310});
        if (frame == 4) engine::ScriptedInput::MouseButton(0, false, {260, 320});
    };
    run.inputStep = [&](std::int64_t frame) {
        Inputs::ReadInput();
        // Frames without touches are left out of the map, so its size of 3 also proves that the
        // other frames of the run delivered nothing.
        if (Inputs::touchCount() > 0) seen[frame] = Touches();
    };
    ASSERT_EQ(input_test::Run(run), 0);
    ASSERT_TRUE(Inputs::isNative());
    ASSERT_EQ(seen.size(), 3u);
    ASSERT_EQ(seen[3].size(), 1u);
    EXPECT_EQ(seen[3][0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[3][0].fingerId, 0);
    EXPECT_FLOAT_EQ(seen[3][0].position.x, 200.0f);
    EXPECT_FLOAT_EQ(seen[3][0].position.y, 300.0f);
    ASSERT_EQ(seen[4].size(), 1u);
    EXPECT_EQ(seen[4][0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(seen[4][0].position.x, 250.0f);
    EXPECT_FLOAT_EQ(seen[4][0].position.y, 310.0f);
    ASSERT_EQ(seen[5].size(), 1u);
    EXPECT_EQ(seen[5][0].phase, TouchPhase::Ended);
    // An end is placed where the finger was last seen, not where the release was reported.
    EXPECT_FLOAT_EQ(seen[5][0].position.x, 250.0f);
    EXPECT_FLOAT_EQ(seen[5][0].position.y, 310.0f);
}

}  // namespace
}  // namespace gui_test
