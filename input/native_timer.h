#pragma once
// NativeTimer: the two reads of the platform's native clock, in its own unit (milliseconds here) and in
// nanoseconds. The clock is the framework's NativeClock and NativeClockNano (core/game_hooks.h), which
// the game clock's system-clock reads use too, so both always agree; on this platform that is the
// monotonic clock. While no clock is installed both reads return 0, and every read looks again.
// Main thread only.
#include <cstdint>

namespace QORCore::Plugins {

class NativeTimer {
public:
    // True when it has just become active; false when it already was, or no clock is installed.
    static bool init();
    static std::int64_t getAndroidClock();
    static std::int64_t getAndroidClockNano();
    static bool isActive() { return isActive_; }
    // Back to "not looked for yet" (tests).
    static void Reset() { isActive_ = false; }

private:
    static inline bool isActive_ = false;
};

}  // namespace QORCore::Plugins
