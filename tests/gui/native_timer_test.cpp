// The native timer reads the platform's clock that the game clock reads too: milliseconds and
// nanoseconds of one monotonic clock; without an installed clock both reads give 0, and every read
// looks for the clock again.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/game_hooks.h"
#include "core/tick.h"
#include "input/native_timer.h"

namespace {

using QORCore::SystemClock;
using QORCore::Plugins::NativeTimer;

// Swaps the clock functions in SystemClock and checks what NativeTimer reads through them. Both
// keep static state that outlives a test, so each test starts from a reset timer, and the teardown
// puts the default monotonic functions back before it resets the timer again.
class NativeTimerTest : public ::testing::Test {
protected:
    void SetUp() override { NativeTimer::Reset(); }
    void TearDown() override {
        SystemClock::NativeClock = &QORCore::game_hooks_defaults::MonotonicMilliseconds;
        SystemClock::NativeClockNano = &QORCore::game_hooks_defaults::MonotonicNanoseconds;
        NativeTimer::Reset();
    }
};

TEST_F(NativeTimerTest, ItReadsTheGameClocksMonotonicClockInMillisecondsAndNanoseconds) {
    const std::int64_t tickBefore = QORCore::Tick::GetSystemClock();
    const std::int64_t ms = NativeTimer::getAndroidClock();
    const std::int64_t ns = NativeTimer::getAndroidClockNano();
    // The sleep lasts at least 3 ms, and cutting both readings of one clock down to whole
    // milliseconds cannot bring their difference below 3.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    const std::int64_t msLater = NativeTimer::getAndroidClock();
    EXPECT_TRUE(NativeTimer::isActive());
    // The reading must lie between two readings of the game clock, which holds only if both count
    // from the same start.
    EXPECT_GE(ms, tickBefore);
    EXPECT_LE(ms, QORCore::Tick::GetSystemClock());
    EXPECT_GE(msLater - ms, 3);
    // The tolerance of 2 ms covers the cut to whole milliseconds and the time that passes between
    // the two reads.
    EXPECT_NEAR(static_cast<double>(ns) / 1e6, static_cast<double>(ms), 2.0);
}

TEST_F(NativeTimerTest, InitIsTrueOnceAndThenFalseWhileActive) {
    EXPECT_TRUE(NativeTimer::init());
    EXPECT_FALSE(NativeTimer::init());
    EXPECT_TRUE(NativeTimer::isActive());
}

TEST_F(NativeTimerTest, WithoutAClockBothReadsGiveZeroAndTheClockIsLookedForAgain) {
    SystemClock::NativeClock = nullptr;
    EXPECT_EQ(NativeTimer::getAndroidClock(), 0);
    EXPECT_EQ(NativeTimer::getAndroidClockNano(), 0);
    // A failed read must not leave the timer active or stop later reads from trying: the next read
    // finds the clock installed below without a call to init.
    EXPECT_FALSE(NativeTimer::isActive());
    SystemClock::NativeClock = [] { return std::int64_t{4711}; };
    SystemClock::NativeClockNano = [] { return std::int64_t{4711000000}; };
    EXPECT_EQ(NativeTimer::getAndroidClock(), 4711);
    EXPECT_EQ(NativeTimer::getAndroidClockNano(), 4711000000);
    SystemClock::NativeClockNano = nullptr;  // gone again while active
    EXPECT_EQ(NativeTimer::getAndroidClockNano(), 0);
}

}  // namespace
