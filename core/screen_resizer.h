#pragma once
// ScreenResizer: the screen's size and orientation, measured once at start-up, and the GUI space all
// interface layout uses: exactly guiHeight = 1080 units high, its width following the aspect. Also
// pixel <-> GUI conversions, the density and a quarter-inch finger size, and the sleep timeout.
// Until the measurement every cached value is the 1920 x 1080 landscape default; afterwards they
// describe the start-up screen for the rest of the process (a later resize changes only the live
// values). A screen reported 0 wide or high keeps the defaults and is logged once. Listeners are told
// once, at the measurement (the delayed ones one frame later); they are QORCore::Signal lists, so a
// listener that throws is logged and the others still run, and removal takes out the occurrence added
// last. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"

namespace QORCore {

class ScreenResizer {
public:
    enum class LumoOrientation { Unknown = 0, Landscape = 1, Portrait = 2 };
    enum class DeviceOrientation {
        Unknown,
        Portrait,
        PortraitUpsideDown,
        LandscapeLeft,
        LandscapeRight,
        FaceUp,
        FaceDown
    };
    using delegateScreenSizeChange = void (*)(int w, int h, LumoOrientation o);

    struct DeviceDPIs {
        std::string brandName;
        std::string modelName;
        int dpi;
    };

    // What the screen reports, read live: the engine's screen unless a test replaces it.
    struct Source {
        std::function<int()> width;
        std::function<int()> height;
        std::function<float()> dpi;
        std::function<DeviceOrientation()> deviceOrientation;
        // Sleep timeout: true means "never sleep", false the system setting.
        std::function<bool()> neverSleep;
        std::function<void(bool)> setNeverSleep;
        static Source Engine();
    };
    static Source& screen();

    static constexpr float guiHeight = 1080.0f;
    static constexpr float Aspect_43 = 1.3333334f;
    static constexpr float Aspect_iPhoneXS = 2.164251f;
    static inline float fingerYOffset = 0.0f;
    static const std::vector<DeviceDPIs>& deviceDPIs();

    // Cached values.
    static LumoOrientation orientation() { return _orientation; }
    static int screenWidth() { return _screenWidth; }
    static int screenHeight() { return _screenHeight; }
    static int screenBufferWidth() { return _screenWidth; }
    static int screenBufferHeight() { return _screenHeight; }
    static float guiWidth() { return _guiWidth; }
    static float gui2ScreenHeightScale() { return _guiHeightDiff; }
    static float ScreenAspect_WH_Usual() { return _screenAspect_WH_Usual; }
    static float ScreenAspect_HW_Inv() { return _screenAspect_HW_Inversed; }
    static bool IsIPHONEX_MegaWide() { return _IsIPHONEX_MegaWide; }

    // Live values.
    static int ScreenLandscapeWidth();
    static int ScreenLandscapeHeight();
    static LumoOrientation Orientation();
    static int DPI();
    static int DPI_GUI();
    static int FingerPixelSize() { return DPI() / 4; }
    static int FingerGUISize() { return DPI_GUI() / 4; }

    static engine::Vector2 ScreenPixelToGUI(engine::Vector2 screenPixel);
    static engine::Vector2 GUIPixelToScreen(engine::Vector2 guiPixel);
    // The size of one screen pixel in GUI units.
    static engine::Vector2 GUIPixelSize() { return {_guiWidthDiffInv, _guiHeightDiffInv}; }
    static engine::Vector2 ViewportRadius2Scaler(float radius) {
        return {ScreenAspect_HW_Inv() * radius, radius};
    }
    // The aspect mapped so that 4:3 gives 0 and the extra-wide phone aspect 1, unclamped.
    static float CalcLerp4Aspect_NarrowWide01();

    static void ScreenLit(bool lit);

    static void AddListener(delegateScreenSizeChange func);
    static void RemoveListener(delegateScreenSizeChange func);
    static void AddDelayedListener(delegateScreenSizeChange func);
    static void RemoveDelayedListener(delegateScreenSizeChange func);
    // Measures once; later calls do nothing.
    static void UpdateScreenResizing();

    // Back to the unmeasured defaults, listeners dropped (tests).
    static void Reset();

private:
    static LumoOrientation getRealOrientation();
    static void recalcValues();
    static void sendEvent();
    static int getApproxDPIFromResolution();
    static int getDeviceDPI();

    static inline LumoOrientation _orientation = LumoOrientation::Landscape;
    static inline bool _initialized = false;
    static inline int _screenWidth = 1920;
    static inline int _screenHeight = 1080;
    static inline float _guiWidth = 1920.0f;
    static inline float _screenAspect_WH_Usual = 1.7777778f;
    static inline float _screenAspect_HW_Inversed = 0.5625f;
    static inline float _guiWidthDiff = 1.0f;
    static inline float _guiHeightDiff = 1.0f;
    static inline float _guiWidthDiffInv = 1.0f;
    static inline float _guiHeightDiffInv = 1.0f;
    static inline bool _IsIPHONEX_MegaWide = false;
};

}  // namespace QORCore
