/*
 * Measures one window of frame times per object. Tapped arms it, the first Add at or past the
 * armed frame opens it, and RunStarted, which does nothing unless the window is open, starts the
 * countdown that ends it. Once set, the countdown never goes back to -1, so later taps are
 * ignored.
 */
#include "tools/demo/hitch_figures.h"

#include <algorithm>
#include <cstdio>

namespace helixor_demo {

HitchFigures::HitchFigures() { _times.reserve(kMaxFrames); }

void HitchFigures::Tapped(std::int64_t frame) {
    // A tap once the run has started (or the window closed) is not the menu's.
    if (_framesLeft >= 0) return;
    _times.clear();
    _open = false;
    _firstFrame = -1;
    _pendingFrom = frame + 1;
    _worstMs = 0.0;
    _worstFrame = -1;
}

void HitchFigures::RunStarted() {
    if (_open && _framesLeft < 0) _framesLeft = kFramesIntoRun;
}

void HitchFigures::Add(std::int64_t frame, double milliseconds) {
    if (!_open && _pendingFrom >= 0 && frame >= _pendingFrom) {
        _open = true;
        _firstFrame = frame;
        _pendingFrom = -1;
    }
    if (!_open) return;
    // Zero is tested before the decrement, so a count of 120 admits 120 more frames and the next
    // one only closes the window.
    if (_framesLeft == 0) {
        _open = false;
        return;
    }
    if (_framesLeft > 0) --_framesLeft;
    // The countdown has already moved, so the window still closes when the storage is full.
    if (_times.size() == kMaxFrames) return;
    _times.push_back(milliseconds);
    if (_worstFrame < 0 || milliseconds > _worstMs) {
        _worstMs = milliseconds;
        _worstFrame = frame;
    }
}

double HitchFigures::medianMs() const {
    if (_times.empty()) return 0.0;
    std::vector<double> sorted = _times;
    // An even count takes the upper middle: of four times, the third smallest.
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

std::string HitchFigures::Line() const {
    if (_times.empty()) return "hitch: none";
    const double median = medianMs();
    char line[192];
    std::snprintf(line, sizeof line,
                  "hitch: worst_frame_ms=%.2f at=%lld median_ms=%.2f ratio=%.2f frames=%zu from=%lld",
                  _worstMs, static_cast<long long>(_worstFrame), median,
                  median > 0.0 ? _worstMs / median : 0.0, _times.size(), static_cast<long long>(_firstFrame));
    return line;
}

}  // namespace helixor_demo
