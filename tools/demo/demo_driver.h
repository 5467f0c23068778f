#pragma once
// DemoDriver: the test equipment that plays the demo on the running game. Hooked into the frame (after
// drawing), it waits for the main menu, taps its rush button (its stages button for the level "stage")
// to start a run through the ordinary input road (scripted SDL events), then flies the run for
// `runSeconds` of game time with the scripted pilot's finger, writes the drawn frame as a PNG every
// `shotEverySeconds` of game time from the first frame on (and one more 10 frames after the coin count
// first rises, showing the pick-up's screen effect), and ends the program when the run's time is up or
// the run ended (a death or the goal). A run that has not started within `startTimeoutSeconds` ends it
// as an error. It then reports one summary line (SummaryLine) with the run's figures as the score
// screen shows them, the look figures (look_figures.h) of the frames it read back in flight and the
// hitch figures (hitch_figures.h) of the frames from the menu's tap into the run.
// Main thread only.
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/platform/app_config.h"

#include "tools/demo/demo_pilot.h"
#include "tools/demo/hitch_figures.h"
#include "tools/demo/look_figures.h"

namespace helixor_demo {

struct DemoSettings {
    // The level the menu starts: "rush" (its rush button) or "stage" (its stages button).
    std::string level = "rush";
    double runSeconds = 60.0;
    double shotEverySeconds = 5.0;
    // While screenshots are written: a frame of the run read back for the look figures every this many
    // seconds of game time in flight with the HUD shown.
    double lookEverySeconds = 1.0;
    double startTimeoutSeconds = 60.0;
    std::string screenshotFolder;
};

class DemoDriver {
public:
    enum class End { None, Time, Died, Goal, Error };

    explicit DemoDriver(DemoSettings settings);
    // How the demo runs the game: offscreen at 540 x 960, a fixed 1/60 s step (unpaced), seeded, over
    // the given save folder.
    static engine::AppConfig Config(std::int64_t seed, const std::string& dataFolder);
    // Adds the driver's frame hook to the World (after the program's start-up callback ran).
    void Attach();
    // The frame hook's work: one frame of the demo.
    void Frame();

    End end() const { return _end; }
    // The run is being flown (from the frame the craft's controls came on to its end).
    bool flying() const { return _running && _end == End::None; }
    static const char* EndWord(End end);
    // "demo: frames=... end=... screenshots=..." for the figures gathered; wall seconds from the caller.
    std::string SummaryLine(std::int64_t frames, double wallSeconds) const;
    // The brightness of the screenshots taken in flight with the HUD shown ("look: ...").
    const LookFigures& look() const { return _look; }
    // The frames' wall times from the menu's tap into the run ("hitch: ...").
    const HitchFigures& hitch() const { return _hitch; }

private:
    void step();
    void tapMenu();
    void steer();
    void finish(End end);
    void captureFigures();
    void screenshot();
    void sampleLook();
    void coinScreenshot();

    DemoSettings _settings;
    DemoPilot _pilot;
    End _end = End::None;
    double _elapsed = 0.0;
    double _runElapsed = 0.0;
    double _nextShot = 0.0;
    double _nextLook = 0.0;
    int _shotIndex = 0;
    bool _running = false;
    bool _tapped = false;
    int _tapFrames = 0;
    int _fingerSide = 0;
    int _successesBefore = 0;
    // The run's figures, as last read while it was played.
    double _distance = 0.0;
    int _coins = 0;
    int _stars = 0;
    int _score = 0;
    LookFigures _look;
    HitchFigures _hitch;
    // When the driver's own work of the last frame ended: a frame's time runs from there to the start of
    // the driver's work in the next one, so screenshots, read-backs and the pilot are not counted.
    std::chrono::steady_clock::time_point _ownWorkEnded{};
    bool _ownWorkTimed = false;
    // Frames left until the picture of the first pick-up's screen effect (-1: none due).
    int _framesToCoinShot = -1;
    bool _coinShotTaken = false;
};

}  // namespace helixor_demo
