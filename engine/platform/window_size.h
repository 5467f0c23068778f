#pragma once
// The size the desktop window opens at. The game is laid out for a portrait phone, so without a size
// on the command line the window is portrait: 540 x 960 pixels, or, on a display too short for that,
// 9:16 at 90 % of the display's usable height. A width or height given alone keeps the 9:16 shape;
// both given are taken as they are. The UI keeps its 1080-unit height at any size.
#include <optional>

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
};

class WindowSizes {
public:
    // The sides the command line may ask for. Past 8192 no device this game meets draws a frame in
    // useful time (16384 x 16384 took 4.7 GB and 1.7 s a frame on the software GPU); a device with a
    // smaller limit refuses at its start (GraphicsDevice).
    static constexpr int kMinSide = 16;
    static constexpr int kMaxSide = 8192;
    static constexpr int kPortraitWidth = 540;
    static constexpr int kPortraitHeight = 960;
    // The share of the display's usable height a default window may take.
    static constexpr double kDisplayShare = 0.9;

    // displayHeight: the usable height of the display the window opens on (0 when unknown, headless).
    static WindowSize Choose(std::optional<int> width, std::optional<int> height, int displayHeight);
};

}  // namespace engine
