#pragma once
// DeviceInfo: the device profile, computed once when the framework's frame driver is created (from the
// platform's device inputs: model, memory, processor count, graphics memory, screen size and density),
// and the frame-rate control with the fixed frame times derived from it.
//
// A weak device (graphics memory of 999 MB or less) gets the lower shader level of detail, one bone per
// vertex and no vertical sync; a screen of at most 1280 x 720 clears the three high-quality switches.
// The engine here has no skinning-quality, queued-frame, reflection-probe or shader-LOD settings, so the
// profile keeps the values it would set (for the renderer to read) and sets what the engine has: the
// vertical-sync count and the target frame rate.
//
// Frame rate: CurrentFPS = n takes effect on the engine one frame later (the frame times at once, by
// recalcTickTimers). Everything is static and main-thread only.
#include <string>

#include "core/game_hooks.h"
#include "engine/platform/system_info.h"
#include "engine/render/camera.h"
#include "engine/scene/scheduler.h"

namespace QORCore {

class DeviceInfo {
public:
    enum class DeviceScreenSize { Small = 0, Phablet = 1, Tablet = 2 };

    static constexpr int MaximumFPSOnDevice = 60;
    static constexpr int BatterySaveFPSOnDevice = 30;
    // A device with at most this much graphics memory (MB) takes the weak path.
    static constexpr int WeakDeviceGraphicsMemoryMB = 999;
    static constexpr int WeakShaderLOD = 500;
    // Screens not larger than this in both directions lose the high-quality switches.
    static constexpr int HighQualityMinScreenWidth = 1280;
    static constexpr int HighQualityMinScreenHeight = 720;

    static inline std::string deviceName;
    static inline int memoryCPUAvailable = 0;  // MB
    static inline int memoryGPUAvailable = 0;  // MB
    static int numCores() { return _numCores; }
    static inline DeviceScreenSize ScreenSize = DeviceScreenSize::Small;
    static inline float physicalWidthCM = 5.0f;
    static inline float physicalHeightCM = 3.5f;
    static float physicalDiagCM();
    static float physicalDiagInch() { return physicalDiagCM() / 2.54f; }

    static bool IsIPHONEX() { return _isIPHONEX; }
    static bool isHighQualityFonts() { return _useHiqualityFontRendering; }
    static bool isHighQualityGUI() { return _useHiQualityGlows; }
    static bool isHighQualityTunnel() { return _useHiQualityTunnel; }
    static bool IsHugeTabletScreen() { return _isHugeTabletScreen; }
    static bool IsSuperTinyScreen() { return _isSuperTinyScreen; }
    static bool isTextureCoordsTopDown() { return false; }
    // Whether the device has a network (the engine's reading of the machine's interfaces).
    static bool IsConnected() { return engine::SystemInfo::networkReachable(); }
    // Every threaded path runs on the main thread on this platform.
    static MultiThreadingMode mtSplines() { return MultiThreadingMode::No; }
    static MultiThreadingMode mtWorld() { return MultiThreadingMode::No; }
    static MultiThreadingMode mtTextureGenerator() { return MultiThreadingMode::No; }
    static MultiThreadingMode mtQueue() { return MultiThreadingMode::No; }

    static inline bool vsyncIsPreferredForFastDevice = false;
    static inline int ShaderMaximumLODonThisPlatform = 1000;
    // Bones per vertex the renderer should skin with (4, or 1 on a weak device).
    static inline int SkinningBonesPerVertex = 4;
    static inline bool infoInitialized = false;

    // The fixed frame time of the current rate, and the clock's upper delta clamp (twice the frame
    // time of the full rate; never changed).
    static inline double dFrameTimeForFPS = 1.0 / 60.0;
    static inline float fFrameTimeForFPS = 1.0f / 60.0f;
    static inline double dMaxDeltaTimePerFrame = 2.0 * (1.0 / 60.0);

    // The rate last asked for; before any: the engine's target rate without vertical sync, else 60 for
    // a sync count of 1 and 30 for any other.
    static int CurrentFPS();
    // Asks for a rate; the engine takes it one frame later.
    static void CurrentFPS(int framesPerSecond);

    // Computes the profile once (later calls do nothing).
    static void InitInfoFromExecutionOrderInit();
    // Empty on this platform (the canvas camera set-up calls it).
    static void CalcZBufferDirection(engine::Camera*) {}

    // Back to the values of a new process; a pending rate change is dropped (tests).
    static void ResetForTests();

private:
    static void guessScreenSize();
    static void checkAndroidModel();
    static void applyPendingFrameRate();
    static void clearHighQualitySwitches();

    static inline int _numCores = 4;
    static inline bool _isIPHONEX = false;
    static inline bool _useHiqualityFontRendering = true;
    static inline bool _useHiQualityGlows = true;
    static inline bool _useHiQualityTunnel = true;
    static inline bool _isHugeTabletScreen = false;
    static inline bool _isSuperTinyScreen = false;
    static inline int _currentFrameRateSet = 0;
    static inline engine::ScheduleHandle _pendingRate;
};

}  // namespace QORCore
