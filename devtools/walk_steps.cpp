/*
 * Plays a queue of steps against the running game. The derived walk queues its steps and calls
 * RunSteps from its Frame, which the end-of-frame hook calls; RunSteps hands the front step to Run
 * and drops it once it reports that it is done. framesIn_ counts the frames of the front step
 * alone, and time-outs, waits and taps are measured by it. pressed_ and pressedAt_ carry the
 * finger from one step to the next, so a Press can outlast its step.
 */
#include "devtools/walk_steps.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "app/startup/loaders.h"
#include "devtools/dev_scene_check.h"
#include "devtools/walk_queries.h"
#include "engine/platform/application.h"
#include "engine/platform/scripted_input.h"
#include "engine/scene/world.h"

namespace QORxDebugging {

WalkSteps::WalkSteps(int finger, std::string notReached)
    : finger_(finger), notReached_(std::move(notReached)) {}

void WalkSteps::StartOnGameChain(std::shared_ptr<WalkSteps> walk) {
    // The hook owns the walk and its own flag, hence mutable. Its first call only loads the game,
    // so the walk's first Frame comes one frame later.
    auto endOfFrame = [walk = std::move(walk), gameLoaded = false]() mutable {
        if (!gameLoaded) {
            gameLoaded = true;
            QORCore::Loader::GameLoader::Thin_LoadNewGame("helixor");
            return;
        }
        if (walk == nullptr || walk->Frame()) return;
        // The walk ended: it goes, and the hook stays idle (it may not remove itself while it runs).
        walk.reset();
    };
    engine::World::Instance().AddFrameHook(engine::FramePhase::EndOfFrame, std::move(endOfFrame));
}

void WalkSteps::Do(std::function<void()> run) {
    // The values follow the field order of Step: kind, what, run, until, each, frames. Moving a
    // field there means changing every one of these calls.
    steps_.push_back({Step::Kind::Do, "", std::move(run), {}, {}, 0});
}

void WalkSteps::Tap(std::string button) {
    steps_.push_back({Step::Kind::Tap, std::move(button), {}, {}, {}, 0});
}

void WalkSteps::Press(std::string button) {
    steps_.push_back({Step::Kind::Press, std::move(button), {}, {}, {}, 0});
}

void WalkSteps::Wait(int frames) { steps_.push_back({Step::Kind::Wait, "", {}, {}, {}, frames}); }

void WalkSteps::WaitUntil(std::string what, std::function<bool()> until, int timeout) {
    steps_.push_back({Step::Kind::WaitUntil, std::move(what), {}, std::move(until), {}, timeout});
}

void WalkSteps::EachFrame(std::function<bool(int frame)> step) {
    steps_.push_back({Step::Kind::EachFrame, "", {}, {}, std::move(step), 0});
}

bool WalkSteps::RunSteps() {
    // A step may queue more steps while it runs, as push_back on a deque leaves the reference to
    // the front valid. When a waiting step fails, this still returns true for that frame, and the
    // next call finds failed_ set and returns false.
    while (!steps_.empty() && !failed_) {
        if (!Run(steps_.front())) return true;
        steps_.pop_front();
        framesIn_ = 0;
    }
    return false;
}

void WalkSteps::Lift() {
    // The finger goes up where it went down, even if the button has moved since.
    if (pressed_) engine::ScriptedInput::FingerUp(finger_, pressedAt_);
    pressed_ = false;
}

void WalkSteps::Fail(const std::string& what) {
    Failed(what);
    failed_ = true;
}

void WalkSteps::EndRun() {
    // Flushed first, so the summary is out before the verdict and the request to quit.
    std::fflush(stdout);
    DevSceneCheck::Conclude();
    engine::Application::Quit();
}

bool WalkSteps::Run(const Step& step) {
    ++framesIn_;
    switch (step.kind) {
        case Step::Kind::Do:
            if (step.run) step.run();
            return true;
        case Step::Kind::Wait:
            // Wait(3) is unfinished in frames 1, 2 and 3 and done in frame 4; Wait(0) is done at
            // once.
            return framesIn_ > step.frames;
        case Step::Kind::WaitUntil:
            // Tested before the time-out, so a condition that comes true in the very frame the
            // limit is passed still counts. With 900 frames the failure falls in frame 901.
            if (step.until()) return true;
            if (framesIn_ > step.frames)
                Fail(step.what + " did not " + notReached_ + " within " + std::to_string(step.frames) +
                     " frames");
            return false;
        case Step::Kind::Tap:
            return RunTap(step);
        case Step::Kind::Press:
            return PutDown(step.what);
        case Step::Kind::EachFrame:
            return step.each(framesIn_);
    }
    return true;
}

// Down once the button is on the window, up two frames later.
bool WalkSteps::RunTap(const Step& step) {
    if (!pressed_) {
        if (PutDown(step.what)) pressFrame_ = framesIn_;
        return false;
    }
    // Pressed in the step's frame 5, the finger lifts in frame 7, so the game sees it held across
    // frames.
    if (framesIn_ - pressFrame_ < 2) return false;
    Lift();
    return true;
}

bool WalkSteps::PutDown(const std::string& button) {
    const std::optional<engine::Vector2> at = WalkQueries::CentreOf(button);
    if (!at) {
        if (framesIn_ > kShowFrames) Fail("the button " + button + " did not show");
        return false;
    }
    pressedAt_ = *at;
    engine::ScriptedInput::FingerDown(finger_, pressedAt_);
    pressed_ = true;
    return true;
}

}  // namespace QORxDebugging
