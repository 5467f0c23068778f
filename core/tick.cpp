/*
 * Keeps one static set of clock values that OnTimeUpdate advances and the getters read. Each step
 * measures real time since lastRealTimeRecorded, clamps it, and derives the game delta from it
 * when the game runs unpaused. onFocusEvent changes the same state between steps, moving
 * lastRealTimeRecorded as well. InitNewApp has to run before focus changes reach this clock.
 */
#include "core/tick.h"

#include <cmath>

#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "core/qor_mathf.h"
#include "engine/scene/time.h"

namespace QORCore {

// While game logic runs or starts this is the game delta, so a pause makes it 0; otherwise it
// falls back to real time.
double Tick::dDeltaTunnelTick() {
    if (GameNeighbours::Get().IsGameInitialized() && GameNeighbours::Get().IsGameLogicRunningOrStarting())
        return dGameDeltaTime;
    return dUnpausedDeltaTime;
}

float Tick::deltaTimeUnscaled() { return engine::Time::unscaledDeltaTime(); }
double Tick::dRealtimeSinceStart() { return static_cast<double>(engine::Time::realtimeSinceStartup()); }
float Tick::fConstantDeltaFrameTime() { return GameNeighbours::Get().fFrameTimeForFPS(); }

// At 60 FPS, 0.5 seconds give 30 frames, 10 seconds give 600 and are cut to 500, and 0 seconds
// still give 1.
int Tick::FrameCountBySeconds(float seconds) {
    float frames = static_cast<float>(GameNeighbours::Get().CurrentFPS()) * seconds;
    return QORMathf::Clamp(QORMathf::FloorToInt(frames), 1, 500);
}

int Tick::AppRunningSeconds() {
    return static_cast<int>(std::nearbyint(static_cast<float>(summedAppActiveSeconds)));
}

std::int64_t Tick::GetSystemClock() { return SystemClock::NativeClock(); }
std::int64_t Tick::GetSystemClockNano() { return SystemClock::NativeClockNano(); }

bool Tick::IsGameRunning() { return GameNeighbours::Get().IsGameInitialized() && _pauseMode == AllRunning; }

void Tick::OnTimeUpdate() {
    // The advert state owns FocusLost from frame to frame.
    if (GameNeighbours::Get().IsADsCurrentlyShowing())
        SetPauseMode(FocusLost);
    else
        RemPauseMode(FocusLost);

    double delta = 0.0;
    if (IsAppRunning()) {
        delta = static_cast<double>(engine::Time::realtimeSinceStartup()) - lastRealTimeRecorded;
        lastRealTimeRecorded = engine::Time::realtimeSinceStartup();
        ++frameNum;
        if (delta < 0.0) delta = 0.0;
        if (delta > GameNeighbours::dMaxDeltaTimePerFrame) delta = GameNeighbours::dMaxDeltaTimePerFrame;
        dUnpausedDeltaTime = delta;
    }
    // The delta is fresh in this branch: IsGameRunning needs every pause flag clear, so
    // IsAppRunning was true above.
    if (IsGameRunning()) {
        dGameDeltaTime = delta * static_cast<double>(engine::Time::timeScale());
        dElapsedTime += dGameDeltaTime;
    } else {
        dGameDeltaTime = 0.0;
    }
    fGameDeltaTime = static_cast<float>(dGameDeltaTime);
    fUnpausedDeltaTime = static_cast<float>(dUnpausedDeltaTime);
}

// Focus gained at 10 s and lost at 25 s adds 15 s to the sum. The next OnTimeUpdate rewrites the
// FocusLost flag from the advert state.
void Tick::onFocusEvent(bool focus) {
    if (focus)
        RemPauseMode(FocusLost);
    else
        SetPauseMode(FocusLost);
    float now = engine::Time::realtimeSinceStartup();
    if (focus)
        lastFocusStartTime = now;
    else
        summedAppActiveSeconds += static_cast<double>(now - lastFocusStartTime);
    // Time spent away must not enter the next frame's delta.
    lastRealTimeRecorded = engine::Time::realtimeSinceStartup();
}

void Tick::InitNewApp() {
    // Guards against adding the listener again on a later call; run twice per loss, onFocusEvent
    // would count the same period twice.
    if (!callbackInitialized) {
        callbackInitialized = true;
        QORThreading2::ExecutionOrderPre::AddFocusListener(&Tick::onFocusEvent);
    }
    GameNeighbours::Get().OnReturnedToApp();
    lastFocusStartTime = engine::Time::realtimeSinceStartup();
    summedAppActiveSeconds = 0.0;
}

void Tick::Reset() {
    if (callbackInitialized) QORThreading2::ExecutionOrderPre::RemoveFocusListener(&Tick::onFocusEvent);
    _pauseMode = GamePaused;
    lastRealTimeRecorded = 0.0f;
    frameNum = 0;
    dUnpausedDeltaTime = dGameDeltaTime = dElapsedTime = summedAppActiveSeconds = 0.0;
    fUnpausedDeltaTime = fGameDeltaTime = lastFocusStartTime = 0.0f;
    callbackInitialized = false;
}

}  // namespace QORCore
