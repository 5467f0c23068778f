#include "helpers/values/lumo_date_time.h"

#include <stdexcept>
#include <tuple>

namespace QORHelpers::QORDate {
namespace {

using namespace std::chrono;

std::int32_t& CreationCounter() {
    static std::int32_t counter = 1;
    return counter;
}

bool TimeOfDayInRange(const LumoDateTime& d) {
    return d.hour >= 0 && d.hour <= 23 && d.minute >= 0 && d.minute <= 59 && d.second >= 0 &&
           d.second <= 59 && d.ms >= 0 && d.ms <= 999;
}

year_month_day DateOf(const LumoDateTime& d) {
    return year_month_day{std::chrono::year{d.year}, month{static_cast<unsigned>(d.month)},
                          std::chrono::day{static_cast<unsigned>(d.day)}};
}

}  // namespace

std::int32_t LumoDateTime::TakeNextCounter() { return CreationCounter()++; }

LumoDateTime::LumoDateTime(SystemTime dt) { SetFromSystemTime(dt); }

LumoDateTime LumoDateTime::Zero() {
    LumoDateTime stamp;
    stamp.creationCounter = TakeNextCounter();
    return stamp;
}

LumoDateTime LumoDateTime::NowUTC() {
    return LumoDateTime(time_point_cast<milliseconds>(system_clock::now()));
}

void LumoDateTime::SetFromSystemTime(SystemTime dt) {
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
    creationCounter = TakeNextCounter();
}

bool LumoDateTime::IsValidStamp() const {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return DateOf(*this).ok() && TimeOfDayInRange(*this);
}

LumoDateTime::SystemTime LumoDateTime::ToSystemTime() const {
    if (!IsValidStamp()) throw std::out_of_range("LumoDateTime: not a real date");
    return sys_days{DateOf(*this)} + hours{hour} + minutes{minute} + seconds{second} + milliseconds{ms};
}

void LumoDateTime::AddTime(int addHours, int addMinutes) {
    LumoDateTime withoutMs = *this;
    withoutMs.ms = 0;
    const SystemTime moved = withoutMs.ToSystemTime() + hours{addHours} + minutes{addMinutes};
    const year_month_day date{floor<days>(moved)};
    if (date.year() < std::chrono::year{1} || date.year() > std::chrono::year{9999}) {
        throw std::out_of_range("LumoDateTime: AddTime leaves years 1..9999");
    }
    SetFromSystemTime(moved);
}

void LumoDateTime::SubtractHours_Clamp2SameDay(int hours) {
    if (hour <= hours) return;
    hour -= hours;
    minute = 0;
    second = 0;
    ms = 0;
    creationCounter = TakeNextCounter();
}

bool LumoDateTime::IsNewerDateThan(const LumoDateTime& than) const {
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
    if (year == 0) return true;
    return HasEnoughTimePassed(hours, minutes, NowUTC());
}

bool LumoDateTime::HasEnoughTimePassed(int hours, int minutes, const LumoDateTime& now) const {
    if (year == 0) return true;
    LumoDateTime due = *this;
    due.AddTime(hours, minutes);
    return now.IsNewerDateTimeThan(due);
}

}  // namespace QORHelpers::QORDate
