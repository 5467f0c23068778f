/*
 * Reads the native clock, running init before each read and testing isActive_ afterwards, since
 * init also returns false for a clock that is already active.
 */
#include "input/native_timer.h"

#include "core/game_hooks.h"

namespace QORCore::Plugins {
namespace {
// One of the two functions alone does not count.
bool ClockInstalled() { return SystemClock::NativeClock && SystemClock::NativeClockNano; }
}  // namespace

bool NativeTimer::init() {
    if (isActive_ && ClockInstalled()) return false;
    isActive_ = ClockInstalled();
    return isActive_;
}

std::int64_t NativeTimer::getAndroidClock() {
    init();
    return isActive_ ? SystemClock::NativeClock() : 0;
}

std::int64_t NativeTimer::getAndroidClockNano() {
    init();
    return isActive_ ? SystemClock::NativeClockNano() : 0;
}

}  // namespace QORCore::Plugins
