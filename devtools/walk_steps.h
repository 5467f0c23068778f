#pragma once
// WalkSteps: the queue of steps a scripted walk through the game's screens plays, one frame at a time,
// at the end of each frame: do something, tap a button (down once it is on the window, up two frames
// later), press one and keep the finger down, wait some frames, wait until something holds (a fault
// after a time-out), or a step of the walk's own run each frame until it says it is done. The finger
// goes through the ordinary input road (scripted input events). A walk derives from it, queues its
// script, reports the first failure its own way and, once the queue has run or failed, concludes.
// Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/vector2.h"

namespace QORxDebugging {

class WalkSteps {
public:
    // Frames a button or a screen awaited may take to show.
    static constexpr int kShowFrames = 900;

    virtual ~WalkSteps() = default;

    // Starts the game's chain and hooks the walk into the end of every frame from the next one on,
    // until its Frame returns false; the walk is then let go. The chain is loaded at the end of the
    // first frame, not here: this runs inside the build of the dev scene itself, and a single load now
    // would unload the scene still being built.
    static void StartOnGameChain(std::shared_ptr<WalkSteps> walk);

    // One frame of the walk, after the frame was drawn; false once it ended.
    virtual bool Frame() = 0;

protected:
    // finger: the id the walk's taps use; notReached: the verb of a time-out's message ("X did not
    // <notReached> within N frames").
    WalkSteps(int finger, std::string notReached);

    void Do(std::function<void()> run);
    void Tap(std::string button);
    // The finger goes down on the button and stays down until Lift.
    void Press(std::string button);
    // Done in the frame after that many frames.
    void Wait(int frames);
    void WaitUntil(std::string what, std::function<bool()> until, int timeout = kShowFrames);
    // A step of the walk's own, run each frame with the frames since it began (1 in its first) until it
    // returns true.
    void EachFrame(std::function<bool(int frame)> step);

    // Runs this frame's steps: each one done at once and then the next, up to one that still runs.
    // False once every step has run or one failed.
    bool RunSteps();
    // Lifts the finger if it is down.
    void Lift();
    // Reports the failure and ends the walk at the next frame.
    void Fail(const std::string& what);
    bool failed() const { return failed_; }
    // Ends the run once the walk has printed its summary: stdout flushed, the developer check's verdict
    // given, the program asked to quit.
    static void EndRun();

private:
    struct Step {
        enum class Kind { Do, Tap, Press, Wait, WaitUntil, EachFrame };
        Kind kind = Kind::Do;
        std::string what;  // the button or what is awaited
        std::function<void()> run;
        std::function<bool()> until;
        std::function<bool(int)> each;
        int frames = 0;  // Wait: frames; WaitUntil: the time-out
    };

    // How the walk reports a failure (a fault in its check and its summary).
    virtual void Failed(const std::string& what) = 0;
    // False while the step still runs.
    bool Run(const Step& step);
    bool RunTap(const Step& step);
    // The finger down on the button once it is on the window; false (and nothing pressed) until then.
    bool PutDown(const std::string& button);

    const int finger_;
    const std::string notReached_;
    std::deque<Step> steps_;
    int framesIn_ = 0;
    bool pressed_ = false;
    int pressFrame_ = 0;
    engine::Vector2 pressedAt_;
    bool failed_ = false;
};

}  // namespace QORxDebugging
