/*
 * Converts between a calendar stamp held as separate UTC fields and a time point in milliseconds,
 * and does range-checked arithmetic on it. AddTime and HasEnoughTimePassed both go through MoveBy,
 * which validates the stamp, shifts it and classifies the outcome; each caller then maps that
 * outcome to its own result. SetFromSystemTime is the shared way back from a time point to the
 * fields. Rewriting a stamp draws a new number from one process-wide counter, which the
 * comparisons leave out.
 */
#include "helpers/values/lumo_date_time.h"

#include <string>
#include <tuple>

namespace QORHelpers::QORDate {
namespace {

using namespace std::chrono;

// Handed out by reference so that TakeNextCounter can increment it in place: the first taker gets
// 1, the second 2.
std::int32_t& CreationCounter() {
    static std::int32_t counter = 1;
    return counter;
}

// Second 60 is refused. System time does not count leap seconds, so SetFromSystemTime cannot
// produce one.
bool TimeOfDayInRange(const LumoDateTime& d) {
    return d.hour >= 0 && d.hour <= 23 && d.minute >= 0 && d.minute <= 59 && d.second >= 0 &&
           d.second <= 59 && d.ms >= 0 && d.ms <= 999;
}

// The chrono month and day types store very small numbers, so a value such as 257 may come back as
// a different, plausible one. Callers therefore check the ranges before they call this.
year_month_day DateOf(const LumoDateTime& d) {
    return year_month_day{std::chrono::year{d.year}, month{static_cast<unsigned>(d.month)},
                          std::chrono::day{static_cast<unsigned>(d.day)}};
}

// The calendar the stamps cover: 0001-01-01 00:00:00.000 to 9999-12-31 23:59:59.999.
const LumoDateTime::SystemTime kFirstMoment{sys_days{std::chrono::year{1} / 1 / 1}};
// Midnight after the last day, less one millisecond.
const LumoDateTime::SystemTime kLastMoment{sys_days{std::chrono::year{9999} / 12 / 31} + days{1} -
                                           milliseconds{1}};

// Tells MoveBy's caller how to read its out parameter: a usable result for Inside, a sum beyond
// the calendar for the two middle cases, and nothing written for NotADate.
enum class Moved { Inside, PastTheEnd, BeforeTheStart, NotADate };

// The stamp (milliseconds dropped) moved by whole hours and minutes. The sum is taken in 64-bit
// milliseconds, which hold any int count of hours and minutes, so it cannot overflow.
Moved MoveBy(const LumoDateTime& d, int addHours, int addMinutes, LumoDateTime::SystemTime& out) {
    // Has to come first, because DateOf relies on fields already in range. A never-set stamp (year
    // 0) also ends here.
    if (!d.IsValidStamp()) return Moved::NotADate;
    // Days carry over by themselves, and negative amounts move backwards: 2024-02-28 23:30 plus 45
    // minutes gives 2024-02-29 00:15.
    out = sys_days{DateOf(d)} + hours{d.hour} + minutes{d.minute} + seconds{d.second} + hours{addHours} +
          minutes{addMinutes};
    if (out > kLastMoment) return Moved::PastTheEnd;
    if (out < kFirstMoment) return Moved::BeforeTheStart;
    return Moved::Inside;
}

// Prints the fields as they are, without checking or padding, so it also works for a stamp that is
// not a real date.
std::string Describe(const LumoDateTime& d, int addHours, int addMinutes) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day) + " " +
           std::to_string(d.hour) + ":" + std::to_string(d.minute) + ":" + std::to_string(d.second) +
           " plus " + std::to_string(addHours) + " h " + std::to_string(addMinutes) + " min";
}

}  // namespace

std::int32_t LumoDateTime::TakeNextCounter() { return CreationCounter()++; }

LumoDateTime::LumoDateTime(SystemTime dt) { SetFromSystemTime(dt); }

// A default-constructed stamp carries counter 0, so the number has to be drawn here.
LumoDateTime LumoDateTime::Zero() {
    LumoDateTime stamp;
    stamp.creationCounter = TakeNextCounter();
    return stamp;
}

// The system clock may tick finer than a millisecond, and such a time point does not convert
// implicitly to SystemTime, hence the cast.
LumoDateTime LumoDateTime::NowUTC() {
    return LumoDateTime(time_point_cast<milliseconds>(system_clock::now()));
}

void LumoDateTime::SetFromSystemTime(SystemTime dt) {
    // Rounds down rather than towards zero, so moments before 1970 work too: -1 ms gives day -1
    // and leaves 86,399,999 ms, which is 1969-12-31 23:59:59.999. Truncation would give day 0 and
    // a negative time of day.
    const auto days = floor<std::chrono::days>(dt);
    const year_month_day date{days};
    const hh_mm_ss<milliseconds> time{dt - days};
    year = static_cast<int>(date.year());
    month = static_cast<int>(static_cast<unsigned>(date.month()));
    day = static_cast<int>(static_cast<unsigned>(date.day()));
    hour = static_cast<int>(time.hours().count());
    minute = static_cast<int>(time.minutes().count());
    second = static_cast<int>(time.seconds().count());
    ms = static_cast<int>(time.subseconds().count());
    // Temporary stamps draw a number as well, for example the ones made by NowUTC and
    // HasEnoughTimePassed.
    creationCounter = TakeNextCounter();
}

bool LumoDateTime::IsValidStamp() const {
    // The coarse ranges come before DateOf because of its narrow types; ok() then rejects days the
    // month lacks, such as 31 April or 29 February 2023.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return DateOf(*this).ok() && TimeOfDayInRange(*this);
}

std::optional<LumoDateTime::SystemTime> LumoDateTime::ToSystemTime() const {
    if (!IsValidStamp()) return std::nullopt;
    return sys_days{DateOf(*this)} + hours{hour} + minutes{minute} + seconds{second} + milliseconds{ms};
}

void LumoDateTime::AddTime(int addHours, int addMinutes) {
    SystemTime moved;
    switch (MoveBy(*this, addHours, addMinutes, moved)) {
        case Moved::Inside:
            SetFromSystemTime(moved);
            return;
        case Moved::PastTheEnd:
            // Logged before the fields are rewritten, since Describe reads the old stamp from
            // them.
            engine::Log::Warning(engine::LogChannel::Helpers,
                                 "LumoDateTime.AddTime: " + Describe(*this, addHours, addMinutes) +
                                     " is past the calendar's end; the stamp stops at 9999-12-31 23:59:59");
            // Cuts the .999 off the last moment, so that ms is 0 here as after any other move.
            SetFromSystemTime(floor<seconds>(kLastMoment));
            return;
        case Moved::BeforeTheStart:
            engine::Log::Warning(
                engine::LogChannel::Helpers,
                "LumoDateTime.AddTime: " + Describe(*this, addHours, addMinutes) +
                    " is before the calendar's start; the stamp stops at 0001-01-01 00:00:00");
            SetFromSystemTime(kFirstMoment);
            return;
        case Moved::NotADate:
            engine::Log::Warning(engine::LogChannel::Helpers,
                                 "LumoDateTime.AddTime: " + Describe(*this, addHours, addMinutes) +
                                     " does not start from a real date; the stamp is left as it is");
            return;
    }
}

void LumoDateTime::SubtractHours_Clamp2SameDay(int hours) {
    // At 14:25 taking off 3 hours gives 11:00:00.000; at 03:10 the same call leaves everything as
    // it is, minutes and counter included.
    if (hour <= hours) return;
    hour -= hours;
    minute = 0;
    second = 0;
    ms = 0;
    creationCounter = TakeNextCounter();
}

bool LumoDateTime::IsNewerDateThan(const LumoDateTime& than) const {
    // Compares field by field from the left, a later field counting only when the earlier ones are
    // equal: 2025-01-01 is newer than 2024-12-31. Nothing is validated, so a zero stamp is simply
    // older than any real date.
    return std::tie(year, month, day) > std::tie(than.year, than.month, than.day);
}

bool LumoDateTime::IsNewerDateTimeThan(const LumoDateTime& than) const {
    return std::tie(year, month, day, hour, minute, second, ms) >
           std::tie(than.year, than.month, than.day, than.hour, than.minute, than.second, than.ms);
}

bool LumoDateTime::IsSameDate(const LumoDateTime& than) const {
    return year == than.year && month == than.month && day == than.day;
}

bool LumoDateTime::HasEnoughTimePassed(int hours, int minutes) const {
    // Tested before the clock is read, so a never-set stamp does not use up a counter number.
    if (year == 0) return true;
    return HasEnoughTimePassed(hours, minutes, NowUTC());
}

bool LumoDateTime::HasEnoughTimePassed(int addHours, int addMinutes, const LumoDateTime& now) const {
    // MoveBy would report year 0 as NotADate and log a warning, although never set is a normal
    // state.
    if (year == 0) return true;
    SystemTime moved;
    switch (MoveBy(*this, addHours, addMinutes, moved)) {
        case Moved::Inside: {
            // Works on a copy, as the stamp itself must stay unchanged. The due time has ms 0 but
            // now keeps its own: 10:00:00.500 plus one hour is due at 11:00:00.000, and the answer
            // turns true at 11:00:00.001.
            LumoDateTime due = *this;
            due.SetFromSystemTime(moved);
            return now.IsNewerDateTimeThan(due);
        }
        case Moved::PastTheEnd:
            // No clock reaches a time the calendar cannot hold: a stamp this far ahead (a damaged
            // or tampered save) must not lock the daily bonus for ever.
            engine::Log::Warning(
                engine::LogChannel::Helpers,
                "LumoDateTime.HasEnoughTimePassed: " + Describe(*this, addHours, addMinutes) +
                    " is past the calendar's end; counted as passed");
            return true;
        case Moved::BeforeTheStart:
            return true;  // every real time is later
        case Moved::NotADate:
            engine::Log::Warning(
                engine::LogChannel::Helpers,
                "LumoDateTime.HasEnoughTimePassed: " + Describe(*this, addHours, addMinutes) +
                    " does not start from a real date; counted as never set");
            return true;
    }
    return true;
}

}  // namespace QORHelpers::QORDate
