#pragma once
// Drives headless code on an exact frame step, so runs repeat bit for bit.
#include <cstdint>
#include <functional>

namespace helixor::testing {

struct FixedStep {
    double secondsPerFrame = 1.0 / 60.0;
    std::int64_t frames = 0;
};

// Calls frame(index, dt) for each frame; stops early when frame returns false.
// Returns the number of frames run.
std::int64_t RunFixedFrames(const FixedStep& step, const std::function<bool(std::int64_t, double)>& frame);

}  // namespace helixor::testing
