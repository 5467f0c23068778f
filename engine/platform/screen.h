#pragma once
// The screen as the game sees it: size in pixels, density, orientation, the sleep time-out, and
// listeners told when the window is resized. Filled and kept current by the app shell; with no
// window (before start-up, or when no video is available) it reports the configured size.
//
// Density: the system's reported DPI, or 160 when it reports none (offscreen and most desktop
// drivers): the baseline density of phone screens, which the game's touch sizes were made for.
#include <functional>
#include <vector>

namespace engine {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    static constexpr float kFallbackDpi = 160.0f;
    // Sleep time-out values, as the engine names them.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static bool dpiReported() { return dpiReported_; }
    // Desktop windows have no device orientation: the aspect decides (a square counts as portrait).
    static ScreenOrientation orientation() {
        return width_ > height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }

    static int sleepTimeout() { return sleepTimeout_; }
    // kNeverSleep keeps the screen on (the screensaver is inhibited); kSystemSetting gives it back.
    static void SetSleepTimeout(int timeout);

    using ResizeListener = std::function<void(int width, int height)>;
    static int AddResizeListener(ResizeListener listener);
    static void RemoveResizeListener(int id);

    // The shell's side: a new size (tells the listeners when it changed) and the density.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi, bool reported);
    static void ResetListeners();

private:
    struct Listener {
        int id;
        ResizeListener callback;
    };
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline float dpi_ = kFallbackDpi;
    static inline bool dpiReported_ = false;
    static inline int sleepTimeout_ = kSystemSetting;
    static inline int nextId_ = 1;
    static std::vector<Listener>& Listeners();
};

}  // namespace engine
