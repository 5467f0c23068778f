#pragma once
// Tick: the game clock all per-frame logic reads instead of the engine's time. Advanced exactly once per
// frame by the frame driver, before any phase runs. Two time bases:
//   - the unpaused delta: real time, clamped to [0, GameNeighbours::dMaxDeltaTimePerFrame], for interface
//     animation and everything that moves while the game is paused;
//   - the game delta: the unpaused delta times the time scale, zero whenever any pause flag is set or
//     the game is not initialised.
// It also counts frames, converts seconds into frame counts and sums the seconds the app had focus.
// Main thread only.
#include <cstdint>

namespace QORCore {

class Tick {
public:
    enum PauseModes : int { AllRunning = 0, GamePaused = 1, GameInvalid = 2, FocusLost = 4, ADsRunning = 8 };

    static float fDeltaUnpausedTick() { return fUnpausedDeltaTime; }
    static float fDeltaGameTick() { return fGameDeltaTime; }
    static double dDeltaTunnelTick();
    static float fElapsedGameTime() { return static_cast<float>(dElapsedTime); }
    static std::uint32_t FrameNumber() { return frameNum; }
    static float deltaTimeUnscaled();
    static double dRealtimeSinceStart();
    static float fConstantDeltaFrameTime();
    static float DeltaUnpausedTick(float speedModifierInSeconds) {
        return fUnpausedDeltaTime * (1.0f / speedModifierInSeconds);
    }
    static float SpeedTick(float deltaTick, float speedModifierInSeconds) {
        return (1.0f / speedModifierInSeconds) * deltaTick;
    }
    // floor(fps x seconds) with the framework's floor, clamped to 1..500.
    static int FrameCountBySeconds(float seconds);
    // Seconds of completed focus periods since the last InitNewApp, rounded to nearest (ties to even).
    static int AppRunningSeconds();
    static std::int64_t GetSystemClock();
    static std::int64_t GetSystemClockNano();

    static void SetPauseMode(PauseModes add) { _pauseMode = static_cast<PauseModes>(_pauseMode | add); }
    static void RemPauseMode(PauseModes add) { _pauseMode = static_cast<PauseModes>(_pauseMode & ~add); }
    static PauseModes pauseMode() { return _pauseMode; }
    static bool IsGameRunning();
    // False only while FocusLost and ADsRunning are both set.
    static bool IsAppRunning() { return !hasFlag(static_cast<PauseModes>(FocusLost | ADsRunning)); }

    // The per-frame step.
    static void OnTimeUpdate();
    // Called when the title screen starts: registers the focus listener once and restarts the sums.
    static void InitNewApp();
    // Back to the start-up state (tests).
    static void Reset();

private:
    static bool hasFlag(PauseModes mode) { return (_pauseMode & mode) == mode; }
    static void onFocusEvent(bool focus);

    static inline PauseModes _pauseMode = GamePaused;
    static inline float lastRealTimeRecorded = 0.0f;
    static inline std::uint32_t frameNum = 0;
    static inline double dUnpausedDeltaTime = 0.0;
    static inline float fUnpausedDeltaTime = 0.0f;
    static inline double dGameDeltaTime = 0.0;
    static inline float fGameDeltaTime = 0.0f;
    static inline double dElapsedTime = 0.0;
    static inline float lastFocusStartTime = 0.0f;
    static inline double summedAppActiveSeconds = 0.0;
    static inline bool callbackInitialized = false;
};

}  // namespace QORCore
