#pragma once
// HitchFigures: the wall time of each frame across the change from the main menu to a run, for the
// demo's `hitch:` line. The window opens with the frame that takes the menu's tap (the frame after the
// press was given) and closes kFramesIntoRun frames after the one the craft's controls came on: the
// menu's panels leaving, the run's first sections built, the HUD shown and the first two seconds of
// flight, where first-time work of a run would show. A new tap before the run starts opens the window
// again. The figures are the worst frame of the window (its time and its frame number) and the median.
// The frames are kept in storage reserved at construction; frames past kMaxFrames are not counted, so
// adding a frame never allocates. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace helixor_demo {

class HitchFigures {
public:
    static constexpr int kFramesIntoRun = 120;
    static constexpr std::size_t kMaxFrames = 4096;

    HitchFigures();

    // The tap was pressed in the frame numbered `frame`: the window starts with the frame after it.
    void Tapped(std::int64_t frame);
    // The craft's controls came on in the frame just added.
    void RunStarted();
    // One frame's wall milliseconds; counted while the window is open.
    void Add(std::int64_t frame, double milliseconds);

    bool open() const { return _open; }
    std::size_t frames() const { return _times.size(); }
    double worstMs() const { return _worstMs; }
    std::int64_t worstFrame() const { return _worstFrame; }
    double medianMs() const;
    // "hitch: worst_frame_ms=41.20 at=512 median_ms=6.10 ratio=6.75 frames=190 from=322"
    // ("hitch: none" when no frame was measured).
    std::string Line() const;

private:
    std::vector<double> _times;
    // Frames still to count once the run started (-1: the run has not started).
    int _framesLeft = -1;
    bool _open = false;
    std::int64_t _firstFrame = -1;
    std::int64_t _pendingFrom = -1;
    double _worstMs = 0.0;
    std::int64_t _worstFrame = -1;
};

}  // namespace helixor_demo
