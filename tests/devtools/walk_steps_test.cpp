// The walks' step queue and their button lookup, on a bare canvas with one button and the input's touch
// list read after each frame of the walk: when a tap's finger goes down and up, that a time-out ends the
// walk with its message, and that a button off the window is not one to press.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devtools/walk_queries.h"
#include "devtools/walk_steps.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/devtools/dev_fixture.h"

namespace devtools_test {
namespace {

using engine::Input;
using engine::TouchPhase;
using QORxDebugging::WalkSteps;
namespace WalkQueries = QORxDebugging::WalkQueries;

constexpr int kFinger = 3;
constexpr const char* kButton = "Screen_Test/Button_A";

// A walk whose script the test writes; it keeps the failures it was told of.
class ScriptedWalk : public WalkSteps {
public:
    ScriptedWalk() : WalkSteps(kFinger, "show") {}
    using WalkSteps::Do;
    using WalkSteps::EachFrame;
    using WalkSteps::Lift;
    using WalkSteps::Press;
    using WalkSteps::Tap;
    using WalkSteps::Wait;
    using WalkSteps::WaitUntil;

    bool Frame() override { return RunSteps(); }
    std::vector<std::string> failures;

private:
    void Failed(const std::string& what) override { failures.push_back(what); }
};

// What one frame of the walk left: whether it still ran, and the finger of the touch list (if any).
struct Seen {
    bool running = false;
    std::optional<TouchPhase> phase;
    engine::Vector2 at;
};

class WalkStepsTest : public DevToolsTest {
protected:
    void SetUp() override {
        DevToolsTest::SetUp();
        Input::Reset();
        engine::Screen::SetSize(640, 480);
        screen = engine::GameObject::CreateWith<engine::RectTransform>("Screen_Test");
        screen->AddComponent<engine::Canvas>().renderMode = engine::RenderMode::ScreenSpaceOverlay;
        button = engine::GameObject::CreateWith<engine::RectTransform>("Button_A");
        auto& rect = static_cast<engine::RectTransform&>(button->transform());
        rect.SetParent(&screen->transform(), false);
        rect.SetSizeDelta({100, 40});
        rect.SetAnchoredPosition({300, 200});
    }
    void TearDown() override {
        Input::Reset();
        engine::Screen::SetSize(1280, 720);
        DevToolsTest::TearDown();
    }

    // The walk's frames 1..count (index 0 unused), each between the input's frame edges as the shell
    // runs them: the events a frame of the walk sends are in the touch list read after it.
    std::vector<Seen> Play(ScriptedWalk& walk, int count, const std::function<void(int frame)>& before = {}) {
        std::vector<Seen> seen(1);
        for (int frame = 1; frame <= count; ++frame) {
            if (before) before(frame);
            Input::BeginFrame();
            Seen now;
            now.running = walk.Frame();
            Input::EndFrame();
            if (Input::touchCount() > 0) {
                now.phase = Input::GetTouch(0).phase;
                now.at = Input::GetTouch(0).position;
            }
            seen.push_back(now);
        }
        return seen;
    }

    engine::Handle<engine::GameObject> screen;
    engine::Handle<engine::GameObject> button;
};

TEST_F(WalkStepsTest, ATapGoesDownOnceTheButtonShowsAndUpTwoFramesLaterBeforeTheNextStepRuns) {
    button->SetActive(false);
    ScriptedWalk walk;
    int nextRanIn = 0;
    int frame = 0;
    walk.Tap(kButton);
    walk.Do([&] { nextRanIn = frame; });
    const std::vector<Seen> seen = Play(walk, 8, [&](int f) {
        frame = f;
        if (f == 3) button->SetActive(true);
    });
    const std::optional<engine::Vector2> centre = WalkQueries::CentreOf(kButton);
    ASSERT_TRUE(centre.has_value());
    EXPECT_FALSE(seen[1].phase.has_value());
    EXPECT_FALSE(seen[2].phase.has_value());
    ASSERT_EQ(seen[3].phase, TouchPhase::Began);
    EXPECT_NEAR(seen[3].at.x, centre->x, 0.5f);
    EXPECT_NEAR(seen[3].at.y, centre->y, 0.5f);
    EXPECT_EQ(seen[4].phase, TouchPhase::Stationary);
    EXPECT_EQ(seen[5].phase, TouchPhase::Ended);
    EXPECT_EQ(nextRanIn, 5);
    EXPECT_TRUE(seen[4].running);
    EXPECT_FALSE(seen[5].running);
    EXPECT_TRUE(walk.failures.empty());
}

TEST_F(WalkStepsTest, APressStaysDownUntilLiftedAndAStepOfTheWalksOwnCountsItsFramesFromOne) {
    ScriptedWalk walk;
    std::vector<int> frames;
    walk.Press(kButton);
    walk.EachFrame([&](int frame) {
        frames.push_back(frame);
        if (frame == 4) walk.Lift();
        return frame >= 5;
    });
    walk.Wait(2);
    const std::vector<Seen> seen = Play(walk, 10);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(seen[1].phase, TouchPhase::Began);  // the press and the own step's first frame at once
    EXPECT_EQ(seen[3].phase, TouchPhase::Stationary);
    EXPECT_EQ(seen[4].phase, TouchPhase::Ended);
    // The wait begins in the frame the own step ends in (5) and is over in its third: the walk ends in 7.
    EXPECT_TRUE(seen[6].running);
    EXPECT_FALSE(seen[7].running);
}

TEST_F(WalkStepsTest, AWaitUntilPassesOnceItHoldsAndEndsTheWalkWithItsMessageAfterItsTimeOut) {
    ScriptedWalk walk;
    bool ready = false;
    bool lastRan = false;
    walk.WaitUntil(
        "the ready flag", [&] { return ready; }, 10);
    walk.WaitUntil(
        "the panel \"never\"", [] { return false; }, 5);
    walk.Do([&] { lastRan = true; });
    const std::vector<Seen> seen = Play(walk, 20, [&](int frame) { ready = frame >= 4; });
    // Passed in frame 4; the second waits frames 4..9 and fails in its sixth, the walk ends in the next.
    ASSERT_EQ(walk.failures, (std::vector<std::string>{"the panel \"never\" did not show within 5 frames"}));
    EXPECT_TRUE(seen[9].running);
    EXPECT_FALSE(seen[10].running);
    EXPECT_FALSE(lastRan);
}

TEST_F(WalkStepsTest, AButtonThatNeverShowsFailsTheTapAfterTheShowFrames) {
    button->SetActive(false);
    ScriptedWalk walk;
    walk.Tap(kButton);
    const std::vector<Seen> seen = Play(walk, WalkSteps::kShowFrames + 2);
    EXPECT_TRUE(seen[WalkSteps::kShowFrames].running);
    ASSERT_EQ(walk.failures,
              (std::vector<std::string>{std::string("the button ") + kButton + " did not show"}));
    EXPECT_FALSE(seen[WalkSteps::kShowFrames + 2].running);
    for (const Seen& frame : seen) EXPECT_FALSE(frame.phase.has_value());
}

TEST_F(WalkStepsTest, AButtonOffTheWindowHasACentreButNoneToPress) {
    const std::optional<engine::Vector2> onWindow = WalkQueries::CentreOf(kButton);
    ASSERT_TRUE(onWindow.has_value());
    auto& rect = static_cast<engine::RectTransform&>(button->transform());
    struct Case {
        engine::Vector2 shift;
        bool onTheWindow;
    };
    // The window is 640 x 480; the centre moves by the shift.
    const Case cases[] = {{{0, 0}, true},
                          {{-onWindow->x - 1, 0}, false},
                          {{640 - onWindow->x, 0}, false},
                          {{0, -onWindow->y - 1}, false},
                          {{0, 480 - onWindow->y}, false},
                          {{639 - onWindow->x, 479 - onWindow->y}, true}};
    for (const Case& c : cases) {
        rect.SetAnchoredPosition(engine::Vector2{300 + c.shift.x, 200 + c.shift.y});
        const std::optional<engine::Vector2> anywhere = WalkQueries::RectCentreOf(kButton);
        ASSERT_TRUE(anywhere.has_value());
        EXPECT_NEAR(anywhere->x, onWindow->x + c.shift.x, 0.01f);
        EXPECT_NEAR(anywhere->y, onWindow->y + c.shift.y, 0.01f);
        EXPECT_EQ(WalkQueries::CentreOf(kButton).has_value(), c.onTheWindow)
            << c.shift.x << ", " << c.shift.y;
    }
    button->SetActive(false);
    EXPECT_FALSE(WalkQueries::RectCentreOf(kButton).has_value());
    EXPECT_EQ(WalkQueries::FindByPath("Screen_Test"), &*screen);
    EXPECT_EQ(WalkQueries::FindByPath("Screen_Test/Button_A"), nullptr);
}

}  // namespace
}  // namespace devtools_test
