/*
 * Fills the static device profile once and turns frame-rate requests into engine settings.
 * InitInfoFromExecutionOrderInit reads the platform's values, lets guessScreenSize work out the
 * physical size, then lowers the detail settings when graphics memory is small. The vertical-sync
 * preference it sets decides which way applyPendingFrameRate later applies a rate.
 */
#include "app/startup/device_info.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/jobs/qor_threading_rx.h"
#include "core/screen_resizer.h"
#include "engine/platform/application.h"
#include "engine/platform/system_info.h"

namespace QORCore {

float DeviceInfo::physicalDiagCM() {
    return std::sqrt(physicalWidthCM * physicalWidthCM + physicalHeightCM * physicalHeightCM);
}

// Zero in _currentFrameRateSet stands for no request yet; any other value is reported at once, a
// frame before the engine takes it.
int DeviceInfo::CurrentFPS() {
    if (_currentFrameRateSet != 0) return _currentFrameRateSet;
    const int sync = engine::Application::vSyncCount();
    if (sync == 0) return engine::Application::targetFrameRate();
    return sync == 1 ? MaximumFPSOnDevice : BatterySaveFPSOnDevice;
}

void DeviceInfo::CurrentFPS(int framesPerSecond) {
    // The callback gets no argument and reads this field when it runs, so it finds the newest
    // rate.
    _currentFrameRateSet = framesPerSecond;
    // Several requests in one frame: the change applied is the last one asked for.
    _pendingRate = QORThreadingRx::InvokeFrameDelayed(1, &DeviceInfo::applyPendingFrameRate);
}

void DeviceInfo::applyPendingFrameRate() {
    if (!vsyncIsPreferredForFastDevice) {
        engine::Application::SetTargetFrameRate(_currentFrameRateSet);
        return;
    }
    // With vertical sync the count paces the frames: every refresh above the battery-save rate, every
    // second refresh at or below it; the target rate only has to stay out of the way.
    engine::Application::SetTargetFrameRate(2 * MaximumFPSOnDevice);
    // A request for 60 gives a count of 1 and one for 30 gives 2; 45 also gives 1, so the pace is
    // then the display's and not 45.
    engine::Application::SetVSyncCount(_currentFrameRateSet > BatterySaveFPSOnDevice ? 1 : 2);
}

void DeviceInfo::InitInfoFromExecutionOrderInit() {
    if (infoInitialized) return;
    infoInitialized = true;

    deviceName = engine::SystemInfo::deviceModel();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII letters.
    std::transform(deviceName.begin(), deviceName.end(), deviceName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    memoryCPUAvailable = engine::SystemInfo::systemMemorySize();
    // Kept within 2 to 4: a single-core machine counts as 2 and one with eight processors as 4.
    _numCores = std::clamp(engine::SystemInfo::processorCount(), 2, 4);
    GameNeighbours::SetNumCores(_numCores);
    memoryGPUAvailable = engine::SystemInfo::graphicsMemorySize();
    _isIPHONEX = false;

    guessScreenSize();

    // This test and checkAndroidModel can only clear the quality switches, never set them, so a
    // weak device with a 1920 x 1080 screen still loses them.
    const bool weak = memoryGPUAvailable <= WeakDeviceGraphicsMemoryMB;
    if (weak) {
        ShaderMaximumLODonThisPlatform = WeakShaderLOD;
        SkinningBonesPerVertex = 1;
        clearHighQualitySwitches();
    }
    vsyncIsPreferredForFastDevice = true;
    engine::Application::SetVSyncCount(weak ? 0 : 1);
}

void DeviceInfo::guessScreenSize() {
    const int dpi = ScreenResizer::DPI();
    // Without a known density the earlier physical size stays and the division by zero is avoided.
    // For 1920 pixels at 400 dpi the width is 4.8 inches, about 12.19 cm.
    if (dpi > 0) {
        physicalWidthCM =
            static_cast<float>(ScreenResizer::ScreenLandscapeWidth()) / static_cast<float>(dpi) * 2.54f;
        physicalHeightCM =
            static_cast<float>(ScreenResizer::ScreenLandscapeHeight()) / static_cast<float>(dpi) * 2.54f;
    }
    checkAndroidModel();
    // Every screen counts as a phone-sized one here, whatever its physical size.
    _isIPHONEX = false;
    _isSuperTinyScreen = false;
    _isHugeTabletScreen = false;
    ScreenSize = DeviceScreenSize::Phablet;
}

void DeviceInfo::checkAndroidModel() {
    // Both sides must be strictly larger: 1920 x 720 loses the switches just as 1280 x 720 does.
    if (!(ScreenResizer::screenWidth() > HighQualityMinScreenWidth &&
          ScreenResizer::screenHeight() > HighQualityMinScreenHeight))
        clearHighQualitySwitches();
}

void DeviceInfo::clearHighQualitySwitches() {
    _useHiqualityFontRendering = false;
    _useHiQualityGlows = false;
    _useHiQualityTunnel = false;
}

void DeviceInfo::ResetForTests() {
    // Dropped first, since a callback still waiting would otherwise hand the engine the zeroed
    // rate.
    _pendingRate.Dispose();
    deviceName.clear();
    memoryCPUAvailable = 0;
    memoryGPUAvailable = 0;
    _numCores = 4;
    ScreenSize = DeviceScreenSize::Small;
    physicalWidthCM = 5.0f;
    physicalHeightCM = 3.5f;
    _isIPHONEX = false;
    _useHiqualityFontRendering = true;
    _useHiQualityGlows = true;
    _useHiQualityTunnel = true;
    _isHugeTabletScreen = false;
    _isSuperTinyScreen = false;
    vsyncIsPreferredForFastDevice = false;
    ShaderMaximumLODonThisPlatform = 1000;
    SkinningBonesPerVertex = 4;
    infoInitialized = false;
    dFrameTimeForFPS = 1.0 / 60.0;
    fFrameTimeForFPS = 1.0f / 60.0f;
    _currentFrameRateSet = 0;
}

}  // namespace QORCore
