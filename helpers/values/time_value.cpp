/*
 * Advances a timer by ticks scaled with its speed and tests it against its event time. The
 * mutators change the timer and return a copy of it, so a second call chained onto the result acts
 * on that copy.
 */
#include "helpers/values/time_value.h"

namespace QORHelpers {
namespace {
// Lower bound tested first, as every clamp of the framework.
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
}  // namespace

TimeValue::TimeValue(const TimeValue& from, int difficulty) : currentTime(0.0f), speed(from.speed) {
    // Difficulty 15 gives t = 0.5, which turns an event time of 2.1 into 1.1; from 30 upwards it
    // is 0.1.
    const float t = Clamp01(static_cast<float>(difficulty) / 30.0f);
    eventAtTime = from.eventAtTime + (0.1f - from.eventAtTime) * t;
}

float TimeValue::Percentage() const {
    if (eventAtTime == 0.0f) return 1.0f;
    return Clamp01(currentTime / eventAtTime);
}

TimeValue TimeValue::Reset() {
    currentTime = 0.0f;
    return *this;
}

TimeValue TimeValue::Invalidate() {
    currentTime = 0.0f;
    speed = 0.0f;
    return *this;
}

TimeValue TimeValue::RawAddTime(float tick) {
    currentTime += tick;
    return *this;
}

TimeValue TimeValue::RawSetTime(float tick) {
    currentTime = tick;
    return *this;
}

TimeValue TimeValue::RawSetTime(const TimeValue& ts) {
    currentTime = ts.currentTime;
    return *this;
}

TimeValue TimeValue::AddTick(float tick) {
    if (speed > StopSpeed) currentTime += speed * tick;
    return *this;
}

bool TimeValue::TestAndReset() {
    if (currentTime < eventAtTime) return false;
    // Takes off one period per call: 1.2 against an event at 0.5 leaves 0.7, which is due again at
    // the next test.
    currentTime -= eventAtTime;
    return true;
}

bool TimeValue::AddAndReset(float tick) {
    AddTick(tick);
    return TestAndReset();
}

float TimeValue::AddTickAndStop(float tick) {
    // A timer already at its event answers 0, so the overshoot is reported once.
    if (currentTime >= eventAtTime || speed <= StopSpeed) return 0.0f;
    currentTime += speed * tick;
    if (currentTime < eventAtTime) return 0.0f;
    const float overshoot = currentTime - eventAtTime;
    currentTime = eventAtTime;
    return overshoot;
}

}  // namespace QORHelpers
