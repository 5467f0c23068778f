/*
 * Picks the window size from whichever sides were given, deriving a missing one at 9:16.
 */
#include "engine/platform/window_size.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// 9:16, rounded to whole pixels and never below the command line's smallest size.
int WidthFor(int height) {
    return std::max(WindowSizes::kMinSide, static_cast<int>(std::lround(height * 9.0 / 16.0)));
}
int HeightFor(int width) {
    return std::max(WindowSizes::kMinSide, static_cast<int>(std::lround(width * 16.0 / 9.0)));
}
}  // namespace

WindowSize WindowSizes::Choose(std::optional<int> width, std::optional<int> height, int displayHeight) {
    if (width && height) return {*width, *height};
    if (width) return {*width, HeightFor(*width)};
    if (height) return {WidthFor(*height), *height};
    int h = kPortraitHeight;
    // Rounded down to stay within the share: a usable height of 800 gives 720, and a width of 405.
    if (displayHeight > 0) h = std::min(h, static_cast<int>(std::floor(displayHeight * kDisplayShare)));
    // Keeps a tiny display from giving a side below the minimum.
    h = std::max(h, kMinSide);
    return {h == kPortraitHeight ? kPortraitWidth : WidthFor(h), h};
}

}  // namespace engine
