#pragma once
// What the screens check reads of the steering hint over the flight, on plain data: four frames of one
// moment (RGBA rows, as read back), with and without the hint and with and without the crosshair, and
// the pixels the hint draws. It gives
//   - near_white: the share of the hint's pixels (where the crosshair does not draw) whose three
//     channels all exceed 200 with the hint drawn: light added over a bright wall turns white;
//   - crosshair_hidden: the share of the crosshair's pixels (those standing out at 3:1 or better
//     against the frame without it, with no hint) that fall below 3:1 once the hint is drawn;
//   - how bright the flight is behind the hint (its mean relative luminance there, 0..1), so a reader
//     can tell a bright stretch of the tunnel from a dark one.
#include <cstdint>
#include <vector>

namespace QORxDebugging::HintReading {

inline constexpr int kNearWhite = 200;
inline constexpr double kCrosshairContrast = 3.0;
// What a player may meet at most: a twentieth of the hint white, a tenth of the crosshair lost in it.
inline constexpr double kMostNearWhite = 0.05;
inline constexpr double kMostCrosshairHidden = 0.10;

struct Frames {
    const std::vector<std::uint8_t>* shown = nullptr;        // hint and crosshair
    const std::vector<std::uint8_t>* noHint = nullptr;       // the crosshair alone
    const std::vector<std::uint8_t>* noCrosshair = nullptr;  // the hint alone
    const std::vector<std::uint8_t>* neither = nullptr;      // the flight alone
};

struct HintFigures {
    double nearWhite = 0.0;
    double crosshairHidden = 0.0;
    double behindLight = 0.0;
    int hintPixels = 0;
    int crosshairPixels = 0;
};

// `hintPixels` as y x width + x. Shares are 0 when there are no pixels to count.
HintFigures ReadHint(const std::vector<int>& hintPixels, const Frames& frames);

}  // namespace QORxDebugging::HintReading
