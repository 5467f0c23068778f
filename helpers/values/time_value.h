#pragma once
// A timer counting towards an event, fed by its owner's tick and scaled by its speed. A speed at
// or below StopSpeed stops it (only the raw setters still move it). Presets are handed out by value.
namespace QORHelpers {

struct TimeValue {
    float eventAtTime = 0.0f;
    float currentTime = 0.0f;
    float speed = 0.0f;

    static constexpr float StopSpeed = 0.001f;
    static constexpr float InfiniteTime = 999999.0f;
    static constexpr float InfiniteEnemy = 100.0f;

    static constexpr TimeValue Never() { return {InfiniteTime, 0.0f, StopSpeed}; }
    static constexpr TimeValue Immediate() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr TimeValue LifeInfinite() { return {InfiniteEnemy, 0.0f, 1.0f}; }
    static constexpr TimeValue HalfSecond() { return {0.5f, 0.0f, 1.0f}; }
    static constexpr TimeValue OneSecond() { return {1.0f, 0.0f, 1.0f}; }
    static constexpr TimeValue TwoSeconds() { return {2.0f, 0.0f, 1.0f}; }

    constexpr TimeValue() = default;
    constexpr TimeValue(float eventTime, float currentTime_, float speed_)
        : eventAtTime(eventTime), currentTime(currentTime_), speed(speed_) {}
    constexpr TimeValue(float eventTime, float speed_)
        : eventAtTime(eventTime), currentTime(0.0f), speed(speed_) {}
    // The event time eased towards 0.1 s with difficulty / 30 (clamped to 0..1); time restarts.
    TimeValue(const TimeValue& from, int difficulty);
    TimeValue(const TimeValue&) = default;
    TimeValue& operator=(const TimeValue&) = default;

    // currentTime / eventAtTime, unguarded.
    float CalcLerp() const { return currentTime / eventAtTime; }
    // 1 when eventAtTime is 0, else the lerp clamped to 0..1.
    float Percentage() const;
    float Time() const { return currentTime; }
    bool IfPassed() const { return currentTime >= eventAtTime; }

    TimeValue Reset();
    TimeValue Invalidate();
    TimeValue RawAddTime(float tick);
    TimeValue RawSetTime(float tick);
    TimeValue RawSetTime(const TimeValue& ts);
    TimeValue AddTick(float tick);
    // Subtracts one period when due (the overshoot is kept) and answers whether it was due.
    bool TestAndReset();
    bool AddAndReset(float tick);
    // A one-shot advance that stops exactly at the event; answers the overshoot (0 otherwise).
    float AddTickAndStop(float tick);
};

}  // namespace QORHelpers
