#pragma once
// The persisted date stamp of the player records: calendar date and UTC time of day to the
// millisecond, plus the sequence number it received when it was last created or rewritten. A year
// of 0 means "never set". Saved as a JSON object with the eight field names as keys; a stamp read
// back that is not a real calendar date and time counts as never set (one log line).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/log.h"

namespace QORHelpers::QORDate {

struct LumoDateTime {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t ms = 0;
    std::int32_t creationCounter = 0;

    using SystemTime = std::chrono::sys_time<std::chrono::milliseconds>;

    LumoDateTime() = default;
    // A cleared stamp filled from the date-time.
    explicit LumoDateTime(SystemTime dt);

    // All seven calendar and time fields 0, with the next counter value.
    static LumoDateTime Zero();
    // The current UTC time of the system clock, with the next counter value.
    static LumoDateTime NowUTC();
    // The class-wide counter: starts at 1; each take returns it and then adds 1.
    static std::int32_t TakeNextCounter();

    void SetFromSystemTime(SystemTime dt);
    // The stamp as a date-time (ms kept); none when the stamp is not a real date.
    std::optional<SystemTime> ToSystemTime() const;
    // Moves the stamp by calendar arithmetic; ms becomes 0 and the counter is redrawn. Never
    // throws: a result beyond the calendar stops at its last (9999-12-31 23:59:59) or first
    // (0001-01-01 00:00:00) second, and a stamp that is not a real date is left alone, each with
    // one log line.
    void AddTime(int hours, int minutes);
    // (hour - hours):00:00.000 on the same date when hour > hours; otherwise nothing changes.
    void SubtractHours_Clamp2SameDay(int hours);

    bool IsNewerDateThan(const LumoDateTime& than) const;
    bool IsNewerDateTimeThan(const LumoDateTime& than) const;
    bool IsSameDate(const LumoDateTime& than) const;
    bool IsDifferentDate(const LumoDateTime& than) const { return !IsSameDate(than); }
    // True when never set, or when now is strictly later than the stamp plus the time (ms dropped).
    // Never throws: a stamp plus time beyond the calendar's end counts as passed (one log line), as
    // does one before its start; a stamp that is not a real date counts as never set (one log line).
    bool HasEnoughTimePassed(int hours, int minutes) const;
    // Overload for tests and callers with their own clock.
    bool HasEnoughTimePassed(int hours, int minutes, const LumoDateTime& now) const;

    // A real Gregorian date in years 1..9999 and a time of day within its ranges.
    bool IsValidStamp() const;
};

template <typename Json>
void to_json(Json& j, const LumoDateTime& d) {
    j = Json{
        {"year", d.year},     {"month", d.month},   {"day", d.day}, {"hour", d.hour},
        {"minute", d.minute}, {"second", d.second}, {"ms", d.ms},   {"creationCounter", d.creationCounter}};
}

template <typename Json>
void from_json(const Json& j, LumoDateTime& d) {
    const auto field = [&j](const char* name) -> std::int32_t {
        const auto it = j.find(name);
        if (it == j.end() || !it->is_number_integer()) return 0;
        return it->template get<std::int32_t>();
    };
    d.year = field("year");
    d.month = field("month");
    d.day = field("day");
    d.hour = field("hour");
    d.minute = field("minute");
    d.second = field("second");
    d.ms = field("ms");
    d.creationCounter = field("creationCounter");
    if (d.year != 0 && !d.IsValidStamp()) {
        engine::Log::Warning(engine::LogChannel::Helpers,
                             "LumoDateTime: stored stamp " + std::to_string(d.year) + "-" +
                                 std::to_string(d.month) + "-" + std::to_string(d.day) +
                                 " is not a real date; treated as never set");
        const std::int32_t counter = d.creationCounter;
        d = LumoDateTime{};
        d.creationCounter = counter;
    }
}

}  // namespace QORHelpers::QORDate
