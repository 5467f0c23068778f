// A routine's wait for the end of the frame (after the render hooks, before the frame is shown), the
// capture frame rate that fixes each frame's delta, and the queued-frame setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "tests/engine/scene_test_world.h"

namespace {

using scene_test::SceneTest;

// Writes one "update N" line per frame while trace is set, which gives the tests a fixed point to
// place routine steps against. With startInUpdate set it also starts the stored routine from
// inside that frame's update.
struct Host : engine::Component {
    std::vector<std::string>* trace = nullptr;
    engine::Routine routine;
    bool startInUpdate = false;
    void Update() override {
        if (trace) trace->push_back("update " + std::to_string(engine::Time::frameCount()));
        if (startInUpdate) {
            // The flag drops before the start because StartRoutine receives the routine by move,
            // so a second pass would hand over a moved-from one.
            startInUpdate = false;
            StartRoutine(std::move(routine));
        }
    }
};

// Logs the frame number after each of count waits for a frame's end, then makes one ordinary wait.
// With count 2, started in frame 1, it gives "end 1", "end 2", "next 3".
engine::Routine EndOfFrames(std::vector<std::string>* trace, int count) {
    for (int i = 0; i < count; ++i) {
        co_yield engine::WaitForEndOfFrame();
        trace->push_back("end " + std::to_string(engine::Time::frameCount()));
    }
    co_yield engine::NextFrame();
    trace->push_back("next " + std::to_string(engine::Time::frameCount()));
}

class EndOfFrame : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The two hooks bracket the point under test: an "end" line has to fall between "render"
        // and "shown" of the same frame.
        world().AddFrameHook(engine::FramePhase::Render, [this] { trace.push_back("render"); });
        world().AddFrameHook(engine::FramePhase::EndOfFrame, [this] { trace.push_back("shown"); });
        object = engine::GameObject::Create("Host");
        host = &object->AddComponent<Host>();
        host->trace = &trace;
    }
    std::vector<std::string> trace;
    engine::Handle<engine::GameObject> object;
    Host* host = nullptr;
};

TEST_F(EndOfFrame, ARoutineStartedInAnUpdateResumesAfterTheDrawingOfThatFrameAndBeforeItIsShown) {
    host->routine = EndOfFrames(&trace, 2);
    host->startInUpdate = true;
    Frames(3);
    // Waiting again at "end 1" must not resume within frame 1. The ordinary wait that follows "end
    // 2" resumes in frame 3 after the update but before the render.
    const std::vector<std::string> expected = {
        "update 1", "render", "end 1",  "shown",  // same frame
        "update 2", "render", "end 2",  "shown",  // waits again: the next
        "update 3", "next 3", "render", "shown"};
    EXPECT_EQ(trace, expected);
}

TEST_F(EndOfFrame, ARoutineStartedOutsideAFrameWaitsForTheNextFramesEnd) {
    // The first step runs inside this call but logs nothing before its wait, so the trace is still
    // empty.
    host->StartRoutine(EndOfFrames(&trace, 1));
    EXPECT_TRUE(trace.empty());
    Frames(1);
    const std::vector<std::string> expected = {"update 1", "render", "end 1", "shown"};
    EXPECT_EQ(trace, expected);
}

TEST_F(EndOfFrame, ARoutineStartedAtTheEndOfAFrameWaitsForTheNext) {
    // The lambda object dies with this statement while the coroutine lives on, so host and trace
    // go in as parameters, which are copied into the coroutine frame, and not as captures.
    host->StartRoutine([](Host* h, std::vector<std::string>* t) -> engine::Routine {
        co_yield engine::WaitForEndOfFrame();
        h->StartRoutine(EndOfFrames(t, 1));
    }(host, &trace));
    Frames(2);
    // The inner routine begins its wait while frame 1's end is being served, and that pass must
    // not pick it up: "end 2" appears and "end 1" does not.
    const std::vector<std::string> expected = {"update 1", "render", "shown", "update 2",
                                               "render",   "end 2",  "shown"};
    EXPECT_EQ(trace, expected);
}

TEST_F(EndOfFrame, AStoppedWaitNeverResumes) {
    engine::RoutineHandle handle = host->StartRoutine(EndOfFrames(&trace, 1));
    host->StopRoutine(handle);
    Frames(2);
    // rfind with position 0 returns 0 just when the line begins with "end ", so this is a
    // starts-with test.
    for (const std::string& line : trace) EXPECT_NE(line.rfind("end ", 0), 0u) << line;
}

using CaptureRate = SceneTest;

TEST_F(CaptureRate, EachFrameAdvancesByExactlyOneOverTheRateWhateverTheRealTime) {
    const double realStart = engine::Time::realtimeSinceStartupAsDouble();
    engine::Time::SetCaptureFramerate(25);
    // A rate of 25 gives 1 / 25 = 0.04 s, though this frame really took 0.5 s. Nine more frames of
    // 0.001 s bring the game clock to 10 * 0.04 = 0.4, while the real clock moves 0.509.
    Frames(1, 0.5);
    EXPECT_DOUBLE_EQ(engine::Time::unscaledDeltaTimeAsDouble(), 0.04);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.04f);
    Frames(9, 0.001);
    EXPECT_NEAR(engine::Time::timeAsDouble(), 0.4, 1e-12);
    EXPECT_NEAR(engine::Time::unscaledTimeAsDouble(), 0.4, 1e-12);
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - realStart, 0.5 + 9 * 0.001, 1e-9)
        << "real time stays real";
    engine::Time::SetTimeScale(0.5f);
    Frames(1, 0.2);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.02f) << "scaled like any delta";
    engine::Time::SetCaptureFramerate(0);
    Frames(1, 0.2);
    // Read unscaled because the time scale is still 0.5 here.
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.2f) << "off again";
    engine::Time::SetCaptureFramerate(-3);
    EXPECT_EQ(engine::Time::captureFramerate(), 0);
    engine::Time::SetCaptureFramerate(30);
    engine::Time::Reset();
    EXPECT_EQ(engine::Time::captureFramerate(), 0) << "a reset turns it off";
}

TEST(QueuedFrames, ASettingKeptAsGivenNeverBelowZero) {
    EXPECT_EQ(engine::Application::maxQueuedFrames(), 2);
    engine::Application::SetMaxQueuedFrames(0);
    EXPECT_EQ(engine::Application::maxQueuedFrames(), 0);
    engine::Application::SetMaxQueuedFrames(-4);
    EXPECT_EQ(engine::Application::maxQueuedFrames(), 0);
    // There is no fixture to restore this static setting, so the test puts back the 2 it found.
    engine::Application::SetMaxQueuedFrames(2);
}

}  // namespace
