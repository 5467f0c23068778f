// The engine's input state through the real shell: the touch list, the mouse buttons, the order of the
// input phase against the frame driver, and allocation-free input frames.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/platform/desktop_touch_ring.h"
#include "engine/platform/input.h"
#include "engine/platform/scripted_input.h"
#include "engine/scene/world.h"
#include "tests/engine/input_shell.h"
#include "tests/engine/ring_reader.h"
#include "tests/engine/scene_test_world.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Input;
using engine::ScriptedInput;
using engine::Touch;
using engine::TouchPhase;

using InputTest = scene_test::SceneTest;

// The touch list of every frame in which it was not empty.
std::map<std::int64_t, std::vector<Touch>> TouchesOf(std::int64_t frames,
                                                     std::function<void(std::int64_t)> script) {
    // Frames get a key here only when a touch is stored, so the size of the returned map is the
    // number of frames that had touches.
    std::map<std::int64_t, std::vector<Touch>> seen;
    input_test::ShellRun run;
    run.frames = frames;
    run.script = std::move(script);
    run.inputStep = [&](std::int64_t frame) {
        // The subscript that creates the frame's entry sits inside the loop, so a frame with a
        // touch count of zero leaves no empty vector behind.
        for (int i = 0; i < Input::touchCount(); ++i) seen[frame].push_back(Input::GetTouch(i));
    };
    // EXPECT is needed because gtest's ASSERT macros return without a value and do not compile in
    // a function that returns a map.
    EXPECT_EQ(input_test::Run(run), 0);
    return seen;
}

// Input scripted in frame N shows up in the touch list of frame N + 1. The script is quiet in
// frame 3, so frame 4 has the finger resting, and the release scripted in frame 4 is seen in frame
// 5.
TEST_F(InputTest, AFingerBeginsMovesRestsAndEndsInTheTouchList) {
    auto seen = TouchesOf(8, [](std::int64_t frame) {
        if (frame == 1) ScriptedInput::FingerDown(5, {100, 200});
        if (frame == 2) ScriptedInput::FingerMove(5, {120, 180});
        if (frame == 4) ScriptedInput::FingerUp(5, {130, 170});
    });
    struct Expected {
        std::int64_t frame;
        TouchPhase phase;
        float x, y, dx, dy;
    };
    // Each delta is the step from the position listed one frame earlier: 120 - 100 = 20 and 180 -
    // 200 = -20 for the move, 130 - 120 = 10 and 170 - 180 = -10 for the release. The ending touch
    // therefore carries its own last movement.
    const Expected expected[] = {
        {2, TouchPhase::Began, 100, 200, 0, 0},
        {3, TouchPhase::Moved, 120, 180, 20, -20},
        {4, TouchPhase::Stationary, 120, 180, 0, 0},
        {5, TouchPhase::Ended, 130, 170, 10, -10},
    };
    // Four frames and no more: the finger is still listed in the frame where it ends and is gone
    // from frame 6 on.
    ASSERT_EQ(seen.size(), 4u);
    for (const Expected& e : expected) {
        // The subscript inserts an empty vector for a missing frame, so this size check must come
        // before element 0 is read.
        ASSERT_EQ(seen[e.frame].size(), 1u) << e.frame;
        const Touch& touch = seen[e.frame][0];
        // The scripted pointer is 5, but the list numbers fingers itself, starting from 0.
        EXPECT_EQ(touch.fingerId, 0);
        EXPECT_EQ(touch.phase, e.phase) << e.frame;
        EXPECT_NEAR(touch.position.x, e.x, 1e-3f) << e.frame;
        EXPECT_NEAR(touch.position.y, e.y, 1e-3f) << e.frame;
        EXPECT_NEAR(touch.deltaPosition.x, e.dx, 1e-3f) << e.frame;
        EXPECT_NEAR(touch.deltaPosition.y, e.dy, 1e-3f) << e.frame;
        EXPECT_EQ(touch.type, engine::TouchType::Direct);
        EXPECT_FLOAT_EQ(touch.deltaTime, 1.0f / 60.0f);
    }
}

// Both events are scripted in frame 1, yet a touch has one phase per frame. The end is held back:
// frame 2 lists Began at the press position, and frame 3 lists Ended at the release position.
// Without the delay a quick tap would lose one of its phases.
TEST_F(InputTest, ATapWithinOneFrameIsSeenAsBeganThenEnded) {
    auto seen = TouchesOf(5, [](std::int64_t frame) {
        if (frame == 1) {
            ScriptedInput::FingerDown(1, {10, 20});
            ScriptedInput::FingerUp(1, {12, 22});
        }
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[2][0].phase, TouchPhase::Began);
    EXPECT_NEAR(seen[2][0].position.x, 10.0f, 1e-3f);
    EXPECT_EQ(seen[3][0].phase, TouchPhase::Ended);
    EXPECT_NEAR(seen[3][0].position.x, 12.0f, 1e-3f);
    EXPECT_NEAR(seen[3][0].position.y, 22.0f, 1e-3f);
}

// Pointers 40 and 41 become fingers 0 and 1 in frame 2. Pointer 40 ends in frame 3, which frees id
// 0, so pointer 42 takes 0 in frame 4 instead of moving on to 2.
TEST_F(InputTest, FingersTakeTheLowestFreeIdFromZero) {
    auto seen = TouchesOf(6, [](std::int64_t frame) {
        if (frame == 1) {
            ScriptedInput::FingerDown(40, {10, 10});
            ScriptedInput::FingerDown(41, {20, 20});
        }
        if (frame == 2) ScriptedInput::FingerUp(40, {10, 10});
        if (frame == 3) ScriptedInput::FingerDown(42, {30, 30});
    });
    ASSERT_EQ(seen[2].size(), 2u);
    EXPECT_EQ(seen[2][0].fingerId, 0);
    EXPECT_EQ(seen[2][1].fingerId, 1);
    // The new finger stands before the older one, because id 0 comes first in the list although
    // finger 1 has been down longer.
    ASSERT_EQ(seen[4].size(), 2u);
    EXPECT_EQ(seen[4][0].fingerId, 0);
    EXPECT_EQ(seen[4][0].phase, TouchPhase::Began);
    EXPECT_NEAR(seen[4][0].position.x, 30.0f, 1e-3f);
    EXPECT_EQ(seen[4][1].phase, TouchPhase::Stationary);
}

TEST_F(InputTest, MouseButtonsReportHeldPressedAndReleasedPerFrame) {
    struct Seen {
        bool held[3], down[3], up[3];
        engine::Vector2 position;
    };
    std::map<std::int64_t, Seen> seen;
    input_test::ShellRun run;
    run.frames = 6;
    run.script = [](std::int64_t frame) {
        if (frame == 1) ScriptedInput::MouseButton(1, true, {30, 40});
        if (frame == 2) ScriptedInput::MouseButton(1, false, {31, 41});
        // Press and release in one frame must not cancel out. Frame 4 then reports button 2 as
        // both pressed and released but not held, and the position is that of the later move, (70,
        // 80), not the click's (50, 60).
        if (frame == 3) {
            ScriptedInput::MouseButton(2, true, {50, 60});
            ScriptedInput::MouseButton(2, false, {50, 60});
            ScriptedInput::MouseMove({70, 80});
        }
    };
    run.inputStep = [&](std::int64_t frame) {
        Seen& s = seen[frame];
        for (int b = 0; b < 3; ++b) {
            s.held[b] = Input::GetMouseButton(b);
            s.down[b] = Input::GetMouseButtonDown(b);
            s.up[b] = Input::GetMouseButtonUp(b);
        }
        s.position = Input::mousePosition();
    };
    ASSERT_EQ(input_test::Run(run), 0);
    EXPECT_TRUE(seen[2].held[1] && seen[2].down[1] && !seen[2].up[1]);
    EXPECT_FLOAT_EQ(seen[2].position.x, 30.0f);
    EXPECT_FLOAT_EQ(seen[2].position.y, 40.0f);
    EXPECT_TRUE(!seen[3].held[1] && !seen[3].down[1] && seen[3].up[1]);
    EXPECT_TRUE(!seen[4].held[2] && seen[4].down[2] && seen[4].up[2]);
    EXPECT_FLOAT_EQ(seen[4].position.x, 70.0f);
    EXPECT_FLOAT_EQ(seen[4].position.y, 80.0f);
    // The pressed and released flags last a single frame: with no new events, frame 5 has neither
    // of them left from frame 4.
    EXPECT_FALSE(seen[5].down[2] || seen[5].up[2] || seen[5].held[0]);
    // Button numbers outside the known range, above or below, answer false.
    EXPECT_FALSE(Input::GetMouseButton(3) || Input::GetMouseButtonDown(-1));
}

// The frame driver's update notes what the input step of the same frame saw.
struct Driver : engine::Component {
    // The test fills these pointers after AddComponent returns. Awake leaves them alone, but
    // Update dereferences them, so they must be set before the first frame's update.
    std::int64_t* stepFrame = nullptr;
    int* stepBegins = nullptr;
    std::vector<std::pair<std::int64_t, int>>* trace = nullptr;
    void Awake() override { engine::World::Instance().SetFrameDriver(*this); }
    void Update() override {
        // A pair is recorded only if the input step has already stored the current frame number.
        // If the driver ran first, stepFrame would still hold the frame before and the trace would
        // come out short.
        if (*stepFrame == engine::Time::frameCount()) trace->push_back({*stepFrame, *stepBegins});
    }
};

TEST_F(InputTest, InputModuleStepsRunAfterThePumpAndBeforeTheFrameDriver) {
    std::int64_t stepFrame = 0;
    int stepBegins = 0;
    int touchesInStep = 0;
    std::vector<std::pair<std::int64_t, int>> trace;
    input_test::ShellRun run;
    run.frames = 5;
    run.script = [](std::int64_t frame) {
        // One mouse press and one finger press make two entries in the ring, which the step of
        // frame 3 should count.
        if (frame == 2) {
            ScriptedInput::MouseButton(0, true, {1, 1});
            ScriptedInput::FingerDown(1, {2, 2});
        }
    };
    run.inputStep = [&](std::int64_t frame) {
        stepFrame = frame;
        // The ring is read inside the step, so a count of 2 in frame 3 shows that the pump had
        // already delivered the events by then.
        stepBegins =
            static_cast<int>(input_test::ReadRing(engine::DesktopTouchRing::GetAllSamples(), 720).size());
        // The whole condition is evaluated before the conditional operator, so this adds 1 or 0.
        // The count check comes first, which keeps GetTouch(0) from being called on an empty list.
        touchesInStep += Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began ? 1 : 0;
    };
    run.startup = [&] {
        auto object = engine::GameObject::Create("driver");
        auto& driver = object->AddComponent<Driver>();
        driver.stepFrame = &stepFrame;
        driver.stepBegins = &stepBegins;
        driver.trace = &trace;
    };
    ASSERT_EQ(input_test::Run(run), 0);
    // Every frame's driver update saw that frame's step, and the press of frame 3 was in it.
    ASSERT_EQ(trace.size(), 5u);
    // Frames are numbered from 1, so index 2 holds frame 3, with its two ring entries.
    EXPECT_EQ(trace[2], (std::pair<std::int64_t, int>{3, 2}));
    EXPECT_EQ(touchesInStep, 1);
}

TEST_F(InputTest, AModuleStepCanRemoveItselfWhileTheStepsRun) {
    int calls = 0;
    int id = 0;
    input_test::ShellRun run;
    run.frames = 4;
    run.startup = [&] {
        // The id is captured by reference because it is assigned only after AddModuleStep returns.
        // The step first runs in a later frame and then sees the real id.
        id = Input::AddModuleStep([&] {
            ++calls;
            Input::RemoveModuleStep(id);
        });
    };
    ASSERT_EQ(input_test::Run(run), 0);
    // One call in four frames: the removal takes effect from the next frame, and the list of steps
    // survives being changed while it is walked.
    EXPECT_EQ(calls, 1);
}

TEST_F(InputTest, InputFramesWithAFingerHeldAllocateNothing) {
    std::uint64_t atStart = 0;
    std::uint64_t atEnd = 0;
    int entries = 0;
    input_test::ShellRun run;
    // The measured window runs from frame 10 to frame 1010, so buffers that grow during the first
    // frames are not counted.
    run.frames = 1020;
    run.script = [&](std::int64_t frame) {
        if (frame == 2) {
            ScriptedInput::FingerDown(3, {300, 300});
            ScriptedInput::MouseButton(0, true, {400, 400});
        }
        if (frame > 2) {
            // The offset changes with each frame, x running from 300 to 349 and round again, so
            // every frame brings a real move and not a repeat of the old position.
            ScriptedInput::FingerMove(3, {300.0f + static_cast<float>(frame % 50), 300});
            ScriptedInput::MouseMove({400, 400.0f + static_cast<float>(frame % 30)});
        }
    };
    run.inputStep = [&](std::int64_t frame) {
        if (frame == 10) atStart = helixor::testing::ThreadAllocationCount();
        const auto& ring = engine::DesktopTouchRing::GetAllSamples();
        // The ring has 100 slots, and adding 100 before the remainder handles a write position
        // that has wrapped: read 98 and write 1 give (1 - 98 + 100) % 100 = 3 entries.
        entries += (ring.readWrite[1] - ring.readWrite[0] + 100) % 100;
        for (int i = 0; i < Input::touchCount(); ++i)
            entries += Input::GetTouch(i).phase == TouchPhase::Moved;
        if (frame == 1010) atEnd = helixor::testing::ThreadAllocationCount();
    };
    ASSERT_EQ(input_test::Run(run), 0);
    // This guards the allocation check below: the frames must have carried about two entries each,
    // or zero allocations would prove nothing.
    EXPECT_GT(entries, 2000);
    EXPECT_EQ(atEnd - atStart, 0u);
}

}  // namespace
