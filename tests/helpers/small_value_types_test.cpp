/*
 * Pins down the small value helpers: calendar stamps, timers, a write-once slot, an easing value
 * and the number filter. Most tests build a value by hand, call one operation and compare fields,
 * often together with the number of log lines, because the helpers report bad input by logging
 * instead of throwing. Stamps are compared through the helpers' own ordering, where neither being
 * newer means equal. The filter tests depend on call order, since a filter carries its last output
 * into the next call. The last fixture points the process-wide asset folder and curve cache at the
 * source tree and clears them afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "helpers/values/lazy_value.h"
#include "helpers/values/lumo_date_time.h"
#include "helpers/values/number_filter.h"
#include "helpers/values/once_value.h"
#include "helpers/values/time_value.h"
#include "maths/paths/curve_math_helpers_store.h"
#include "tests/support/log_capture.h"

using QORHelpers::LazyValue;
using QORHelpers::OnceValue;
using QORHelpers::TimeValue;
using QORHelpers::QORDate::LumoDateTime;

namespace {

// Nothing is checked here, so tests can also build stamps that are no real date, such as month 13
// or hour 25.
LumoDateTime Stamp(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
    LumoDateTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    t.ms = ms;
    return t;
}

// The helpers' lines while it lives.
struct HelpersLines : helixor::testing::LogCapture {
    HelpersLines() : LogCapture(engine::LogChannel::Helpers) {}
};

TEST(LumoDateTime, AddTimeRollsOverTheYearAndDropsMilliseconds) {
    LumoDateTime t = Stamp(2026, 12, 31, 23, 30, 15, 750);
    const int before = t.creationCounter;
    // 23:30:15.750 plus one hour is 00:30:15 on the next day, which carries through day, month and
    // year. The 750 ms go to zero although whole hours were added, and the stamp gets a new
    // counter.
    t.AddTime(1, 0);
    EXPECT_EQ(t.year, 2027);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.minute, 30);
    EXPECT_EQ(t.second, 15);
    EXPECT_EQ(t.ms, 0);
    EXPECT_NE(t.creationCounter, before);

    LumoDateTime leap = Stamp(2024, 3, 1, 0, 10);
    // 00:10 on 1 March minus 20 minutes is 23:50 the day before, and 2024 is a leap year, so that
    // day is the 29th.
    leap.AddTime(0, -20);
    EXPECT_EQ(leap.month, 2);
    EXPECT_EQ(leap.day, 29);
    EXPECT_EQ(leap.hour, 23);
    EXPECT_EQ(leap.minute, 50);
}

TEST(LumoDateTime, AddTimeMatchesChronoOverTheWholeCalendar) {
    using namespace std::chrono;
    // The fixed seed makes a failure repeatable. The largest shift, 20000 hours plus 5000 minutes,
    // is about 837 days, so years 4 to 9995 can't reach either end of the calendar, where AddTime
    // would clamp and differ from chrono. Days stop at 28 so that each drawn date exists in its
    // month.
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> year(4, 9995), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59),
        add_hours(-20000, 20000), add_minutes(-5000, 5000);
    for (int i = 0; i < 5000; ++i) {
        LumoDateTime t = Stamp(year(rng), month(rng), day(rng), hour(rng), minute(rng), minute(rng), 999);
        const int h = add_hours(rng), m = add_minutes(rng);
        // The reference is built from the stamp's own fields, so it must be computed before
        // AddTime changes them.
        const sys_seconds reference = sys_days{std::chrono::year{t.year} / t.month / t.day} + hours{t.hour} +
                                      minutes{t.minute} + seconds{t.second} + hours{h} + minutes{m};
        // Flooring rather than truncating matters for times before 1970, which chrono counts as
        // negative: one second before the epoch has to fall on 31 December 1969 at 23:59:59, not
        // on 1 January.
        const year_month_day ymd{floor<days>(reference)};
        const hh_mm_ss<seconds> tod{reference - floor<days>(reference)};
        t.AddTime(h, m);
        ASSERT_EQ(t.year, static_cast<int>(ymd.year()));
        ASSERT_EQ(t.month, static_cast<int>(static_cast<unsigned>(ymd.month())));
        ASSERT_EQ(t.day, static_cast<int>(static_cast<unsigned>(ymd.day())));
        ASSERT_EQ(t.hour, tod.hours().count());
        ASSERT_EQ(t.minute, tod.minutes().count());
        ASSERT_EQ(t.second, tod.seconds().count());
        ASSERT_EQ(t.ms, 0);
    }
    // Both ends can be reached exactly: 00:30 minus 30 minutes is the calendar's first minute, and
    // 22:59:59 plus one hour is its last second.
    LumoDateTime first = Stamp(1, 1, 1, 0, 30);
    first.AddTime(0, -30);
    EXPECT_EQ(first.year, 1);
    EXPECT_EQ(first.hour, 0);
    EXPECT_EQ(first.minute, 0);
    LumoDateTime last = Stamp(9999, 12, 31, 22, 59, 59);
    last.AddTime(1, 0);
    EXPECT_EQ(last.year, 9999);
    EXPECT_EQ(last.hour, 23);
    EXPECT_EQ(last.second, 59);
}

// A stamp from a save may lie at the far end of the calendar (9999-12-31 passes every date
// check). Arithmetic on it never throws: a time beyond the end counts as passed, and a moved
// stamp stops at the calendar's last second; each such call writes one log line.
TEST(LumoDateTime, FarFutureStampsNeverThrowAndCountAsPassed) {
    struct PassedCase {
        LumoDateTime stamp;
        int hours, minutes;
        LumoDateTime now;
        bool passed;
        // Number of lines the call should log: one when the target lies past the calendar's end or
        // the stamp is no real date, none otherwise.
        int logLines;
    };
    const LumoDateTime someNow = Stamp(2026, 6, 1, 8, 0);
    // Noon on the last day plus 11:59 gives 23:59:00.000, still a real time, so an equal now has
    // not passed and one millisecond more has. From 9998-06-01, 24 * 600 hours is 600 days and
    // ends in the year 10000. The rows with 2147483647 need wide arithmetic, as that many hours is
    // about 7.7e12 seconds. The lowest int is written as a difference because 2147483648 doesn't
    // fit an int.
    const PassedCase cases[] = {
        {Stamp(9999, 12, 31, 12, 0), 24, 0, someNow, true, 1},
        {Stamp(9999, 12, 31, 12, 0), 12, 0, someNow, true, 1},  // 10000-01-01 00:00
        {Stamp(9999, 12, 31, 23, 59, 59), 0, 1, someNow, true, 1},
        {Stamp(9998, 6, 1, 0, 0), 24 * 600, 0, someNow, true, 1},
        {Stamp(2026, 6, 1, 8, 0), 2147483647, 2147483647, someNow, true, 1},
        // Still inside the calendar: the ordinary strict comparison, no log line.
        {Stamp(9999, 12, 31, 12, 0), 11, 59, Stamp(9999, 12, 31, 23, 59, 0, 0), false, 0},
        {Stamp(9999, 12, 31, 12, 0), 11, 59, Stamp(9999, 12, 31, 23, 59, 0, 1), true, 0},
        {Stamp(9999, 12, 31, 12, 0), 24, 0, Stamp(9999, 12, 31, 23, 59, 59, 999), true, 1},
        // Back past the calendar's start: every real time is later.
        {Stamp(1, 1, 1, 0, 30), 0, -31, someNow, true, 0},
        {Stamp(2026, 6, 1, 8, 0), -2147483647 - 1, -2147483647 - 1, someNow, true, 0},
        // A stamp that is not a real date (set in memory, not loaded) counts as never set.
        {Stamp(2026, 13, 1, 8, 0), 24, 0, someNow, true, 1},
    };
    for (const PassedCase& c : cases) {
        // A new capture for each row keeps the counts apart.
        HelpersLines log;
        const LumoDateTime before = c.stamp;
        bool passed = false;
        EXPECT_NO_THROW(passed = c.stamp.HasEnoughTimePassed(c.hours, c.minutes, c.now));
        EXPECT_EQ(passed, c.passed) << c.stamp.year << "-" << c.stamp.month << " +" << c.hours << "h";
        EXPECT_EQ(static_cast<int>(log.Lines().size()), c.logLines) << c.stamp.year << " +" << c.hours << "h";
        // Neither stamp being newer means they are equal down to the millisecond: asking the
        // question must not move the stamp.
        EXPECT_FALSE(c.stamp.IsNewerDateTimeThan(before) || before.IsNewerDateTimeThan(c.stamp));
    }
    // The same with the system clock, and for a stamp read back from a save file.
    HelpersLines log;
    EXPECT_TRUE(Stamp(9999, 12, 31, 12, 0).HasEnoughTimePassed(24, 0));
    const auto loaded = nlohmann::json(Stamp(9999, 12, 31, 12, 0)).get<LumoDateTime>();
    EXPECT_EQ(loaded.year, 9999);
    EXPECT_TRUE(loaded.HasEnoughTimePassed(24, 0));
    // One line comes from each of the two HasEnoughTimePassed calls. Loading the far stamp adds
    // none, because it is a valid date.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(LumoDateTime, AddTimeStopsAtTheCalendarsEnds) {
    struct Case {
        LumoDateTime stamp;
        int hours, minutes;
        LumoDateTime expected;
    };
    // Every row overshoots an end. 23:00:00.500 plus one hour would be the year 10000 and stops at
    // 23:59:59.000, while 00:00:30 on the first day minus one minute stops at 00:00:00.
    const Case cases[] = {
        {Stamp(9999, 12, 31, 23, 0, 0, 500), 1, 0, Stamp(9999, 12, 31, 23, 59, 59, 0)},
        {Stamp(9999, 12, 31, 12, 0), 24, 0, Stamp(9999, 12, 31, 23, 59, 59, 0)},
        {Stamp(2026, 6, 1, 8, 0), 2147483647, 2147483647, Stamp(9999, 12, 31, 23, 59, 59, 0)},
        {Stamp(1, 1, 1, 0, 0, 30), 0, -1, Stamp(1, 1, 1, 0, 0, 0, 0)},
        {Stamp(2026, 6, 1, 8, 0), -2147483647 - 1, 0, Stamp(1, 1, 1, 0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        HelpersLines log;
        LumoDateTime moved = c.stamp;
        const int counter = moved.creationCounter;
        EXPECT_NO_THROW(moved.AddTime(c.hours, c.minutes));
        EXPECT_FALSE(moved.IsNewerDateTimeThan(c.expected) || c.expected.IsNewerDateTimeThan(moved))
            << moved.year << "-" << moved.month << "-" << moved.day << " " << moved.hour << ":"
            << moved.minute << ":" << moved.second << "." << moved.ms;
        EXPECT_TRUE(moved.IsValidStamp());
        // A clamped stamp still counts as moved and gets a new counter.
        EXPECT_NE(moved.creationCounter, counter);
        // Running off the start logs a line here too, unlike HasEnoughTimePassed, which stays
        // silent for a target before the calendar.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // A stamp that is no date at all is left as it is.
    for (LumoDateTime broken : {Stamp(0, 0, 0, 0, 0), Stamp(2026, 2, 30, 1, 0), Stamp(2026, 1, 1, 25, 0)}) {
        HelpersLines log;
        // A known counter shows whether AddTime touched the stamp: a refused move must leave it at
        // 5.
        broken.creationCounter = 5;
        const LumoDateTime before = broken;
        EXPECT_NO_THROW(broken.AddTime(1, 0));
        EXPECT_EQ(broken.year, before.year);
        EXPECT_EQ(broken.day, before.day);
        EXPECT_EQ(broken.hour, before.hour);
        EXPECT_EQ(broken.creationCounter, 5);
        EXPECT_EQ(log.Lines().size(), 1u);
        // A stamp that is no real date converts to an empty optional, so callers have to test the
        // result before using it.
        EXPECT_FALSE(broken.ToSystemTime().has_value());
    }
    // The last millisecond of the calendar still converts, although AddTime itself stops at .000
    // of that second.
    EXPECT_TRUE(Stamp(9999, 12, 31, 23, 59, 59, 999).ToSystemTime().has_value());
}

TEST(LumoDateTime, SubtractHoursNeverLeavesTheDay) {
    LumoDateTime t = Stamp(2026, 5, 5, 5, 30, 20, 500);
    // Hour 5 minus 3 is 2, and the parts below the hour are cleared, so 05:30:20.500 becomes
    // 02:00:00.000 and not 02:30:20.500.
    t.SubtractHours_Clamp2SameDay(3);
    EXPECT_EQ(t.hour, 2);
    EXPECT_EQ(t.minute, 0);
    EXPECT_EQ(t.second, 0);
    EXPECT_EQ(t.ms, 0);
    EXPECT_EQ(t.day, 5);
    // The hour must be greater than the number subtracted. 03:30 minus 3 hours would still be the
    // same day, yet it is left alone just like 01:15, with its minutes, seconds and counter kept.
    for (auto [h, m] : {std::pair{3, 30}, std::pair{1, 15}}) {
        LumoDateTime same = Stamp(2026, 5, 5, h, m, 7, 8);
        same.creationCounter = 42;
        same.SubtractHours_Clamp2SameDay(3);
        EXPECT_EQ(same.hour, h);
        EXPECT_EQ(same.minute, m);
        EXPECT_EQ(same.second, 7);
        EXPECT_EQ(same.creationCounter, 42);
    }
}

TEST(LumoDateTime, ComparisonsIgnoreTheCounter) {
    // Two minutes apart across midnight counts as a newer date, while almost 23 hours apart within
    // one day does not.
    const LumoDateTime late = Stamp(2026, 2, 2, 0, 1);
    const LumoDateTime early = Stamp(2026, 2, 1, 23, 59);
    EXPECT_TRUE(late.IsNewerDateThan(early));
    EXPECT_FALSE(early.IsNewerDateThan(late));
    const LumoDateTime sameDay = Stamp(2026, 2, 2, 23, 0);
    EXPECT_FALSE(late.IsNewerDateThan(sameDay));
    EXPECT_FALSE(sameDay.IsNewerDateThan(late));
    EXPECT_TRUE(late.IsSameDate(sameDay));
    EXPECT_TRUE(late.IsDifferentDate(early));
    LumoDateTime a = Stamp(2026, 2, 2, 1, 2, 3, 4), b = a;
    a.creationCounter = 1;
    b.creationCounter = 99;
    EXPECT_FALSE(a.IsNewerDateTimeThan(b));
    EXPECT_FALSE(b.IsNewerDateTimeThan(a));
    // With all other fields equal, a single millisecond decides the order.
    b.ms = 5;
    EXPECT_TRUE(b.IsNewerDateTimeThan(a));
}

TEST(LumoDateTime, EnoughTimePassedNeedsStrictlyLaterNow) {
    // A stamp with year 0 means never set, so any wait on it has already passed.
    EXPECT_TRUE(LumoDateTime::Zero().HasEnoughTimePassed(24, 0));
    // The target drops its milliseconds: 12:00:00.400 plus 24 hours becomes 12:00:00.000 the next
    // day. A now of exactly that moment is not later, and .001 is, although a full 24 hours from
    // .400 have not gone by.
    const LumoDateTime stamp = Stamp(2026, 3, 1, 12, 0, 0, 400);
    EXPECT_FALSE(stamp.HasEnoughTimePassed(24, 0, Stamp(2026, 3, 2, 12, 0, 0, 0)));
    EXPECT_TRUE(stamp.HasEnoughTimePassed(24, 0, Stamp(2026, 3, 2, 12, 0, 0, 1)));
    const LumoDateTime now = LumoDateTime::NowUTC();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.IsValidStamp());
}

// The counter is shared by all stamps taken in the process, so earlier tests may have raised it
// and the first value is only bounded from below. The step of exactly one holds as long as nothing
// else takes a stamp between these two lines.
TEST(LumoDateTime, CounterAdvancesByOnePerTake) {
    const LumoDateTime first = LumoDateTime::Zero();
    const LumoDateTime second = LumoDateTime::Zero();
    EXPECT_GE(first.creationCounter, 1);
    EXPECT_EQ(second.creationCounter, first.creationCounter + 1);
    EXPECT_EQ(second.year, 0);
}

TEST(LumoDateTime, JsonUsesTheEightFieldNamesAndRejectsFalseDates) {
    LumoDateTime t = Stamp(2025, 7, 14, 9, 8, 7, 6);
    t.creationCounter = 17;
    const nlohmann::json j = t;
    // These keys are the stored form, so renaming one would make existing saves unreadable under
    // the new name.
    for (const char* key : {"year", "month", "day", "hour", "minute", "second", "ms", "creationCounter"}) {
        EXPECT_TRUE(j.contains(key)) << key;
    }
    const auto back = j.get<LumoDateTime>();
    EXPECT_EQ(back.day, 14);
    EXPECT_EQ(back.ms, 6);
    EXPECT_EQ(back.creationCounter, 17);

    HelpersLines log;
    nlohmann::json damaged = j;
    // 30 February fails the date check on loading: the result is a never-set stamp with year 0,
    // and one line is logged.
    damaged["month"] = 2;
    damaged["day"] = 30;
    const auto never = damaged.get<LumoDateTime>();
    EXPECT_EQ(never.year, 0);
    // Asking the never-set stamp adds no line, so the count below stays at the one from loading.
    EXPECT_TRUE(never.HasEnoughTimePassed(1, 0));
    ASSERT_EQ(log.Lines().size(), 1u);
    nlohmann::json badHour = j;
    // Hours run from 0 to 23, so 24 is damage as well and writes the second line.
    badHour["hour"] = 24;
    EXPECT_EQ(badHour.get<LumoDateTime>().year, 0);
    nlohmann::json unset = j;
    unset["year"] = 0;
    EXPECT_EQ(unset.get<LumoDateTime>().year, 0);
    EXPECT_EQ(log.Lines().size(), 2u);  // a never-set stamp is not a damaged one
}

TEST(TimeValue, TimersAdvanceStopAndReset) {
    TimeValue never = TimeValue::Never();
    never.AddTick(1000.0f);
    EXPECT_EQ(never.currentTime, 0.0f);

    TimeValue t = TimeValue::OneSecond();
    // After Invalidate the ticking calls leave the time at 0 and report nothing, while RawAddTime
    // still changes it.
    t.Invalidate();
    t.AddTick(1.0f);
    EXPECT_FALSE(t.AddAndReset(5.0f));
    EXPECT_EQ(t.AddTickAndStop(5.0f), 0.0f);
    EXPECT_EQ(t.currentTime, 0.0f);
    t.RawAddTime(0.25f);
    EXPECT_EQ(t.Time(), 0.25f);

    TimeValue periodic(1.0f, 1.0f);
    // 2.5 is past the event at 1.0, and the reset takes off one period instead of going back to
    // zero. The 1.5 that remains keeps the surplus of a long frame.
    periodic.RawSetTime(2.5f);
    EXPECT_TRUE(periodic.TestAndReset());
    EXPECT_FLOAT_EQ(periodic.currentTime, 1.5f);

    TimeValue once(1.0f, 1.0f);
    once.RawSetTime(0.9f);
    // 0.9 plus 0.3 is 1.2, so the call returns the 0.2 of overshoot and holds the time at 1.0.
    // Once stopped, a further tick returns 0 and not another 0.3.
    EXPECT_FLOAT_EQ(once.AddTickAndStop(0.3f), 0.2f);
    EXPECT_EQ(once.currentTime, 1.0f);
    EXPECT_EQ(once.AddTickAndStop(0.3f), 0.0f);
    EXPECT_EQ(once.currentTime, 1.0f);

    EXPECT_EQ(TimeValue::Immediate().Percentage(), 1.0f);
    // A larger second argument shortens the copied interval, but not in proportion: from 2
    // seconds, 15 takes off 0.95 and 90 takes off 1.9.
    EXPECT_EQ(TimeValue(TimeValue::TwoSeconds(), 0).eventAtTime, 2.0f);
    EXPECT_FLOAT_EQ(TimeValue(TimeValue::TwoSeconds(), 15).eventAtTime, 1.05f);
    EXPECT_FLOAT_EQ(TimeValue(TimeValue::TwoSeconds(), 90).eventAtTime, 0.1f);
}

TEST(OnceValue, SharedSlotAndFlag) {
    OnceValue v;
    int i = -1;
    // An empty slot still writes its out parameter, so the -1 is replaced by 0.
    EXPECT_FALSE(v.HasValue(i));
    EXPECT_EQ(i, 0);
    v.set_fValue(1.0f);
    EXPECT_TRUE(v.HasValue(i));
    // The int and the float share storage and one flag. Reading 1.0f as an int returns its bit
    // pattern, 0x3F800000 or 1065353216, not a converted 1.
    EXPECT_EQ(i, 1065353216);
    v.Reset();
    float f = 3.0f;
    EXPECT_FALSE(v.HasValue(f));
    EXPECT_EQ(f, 0.0f);
    v.set_iValue(7);
    EXPECT_TRUE(v.IsInitialized());
    EXPECT_EQ(v.iValue(), 7);
}

TEST(LazyValue, EasesByItsFraction) {
    LazyValue sky(0.0f, 0.1f);
    // Each call covers a tenth of the remaining distance: 0 to 0.1, then 0.1 + 0.1 * 0.9 = 0.19.
    // SetValue skips the easing and jumps.
    EXPECT_FLOAT_EQ(sky.NewValue(1.0f), 0.1f);
    EXPECT_FLOAT_EQ(sky.NewValue(1.0f), 0.19f);
    sky.SetValue(5.0f);
    EXPECT_EQ(sky.Current(), 5.0f);
    EXPECT_EQ(LazyValue(2.0f).hiPassSpeed, 0.05f);
}

}  // namespace

namespace {

using Filter = QORHelpers::NumberFilter::ValueFilter;
using Mode = Filter::ValueMoveMode;

TEST(NumberFilter, ImmediateFilterPassesItsInputThrough) {
    Filter f = QORHelpers::NumberFilter::GetFilter();
    // The jumps and sign changes come out unchanged on the same call, so no earlier output
    // lingers.
    for (float v : {0.0f, 0.5f, -0.25f, 3.0f, -7.0f, 0.0f}) EXPECT_EQ(f.FloatValue(v, 0.1f), v);
}

TEST(NumberFilter, CatchAndReleaseSpeeds) {
    Filter f;
    f.catchMode = Mode::LimitedSpeed;
    f.releaseMode = Mode::LimitedSpeed;
    f.catchSpeed = 2.0f;
    f.releaseSpeed = 4.0f;
    // The three calls form a chain. The output goes from 0 to 2 * 0.25 = 0.5, then would reach 1.5
    // but stops at the target 1, then falls by 4 * 0.125 to 0.5.
    EXPECT_FLOAT_EQ(f.FloatValue(1.0f, 0.25f), 0.5f);   // catch at max(1, 2) per second
    EXPECT_FLOAT_EQ(f.FloatValue(1.0f, 0.5f), 1.0f);    // clamped at the target
    EXPECT_FLOAT_EQ(f.FloatValue(0.0f, 0.125f), 0.5f);  // release at max(0, 4)
    Filter rush;
    rush.catchMode = Mode::RushDistance;
    rush.releaseMode = Mode::RushDistance;
    rush.catchSpeed = 0.5f;
    rush.releaseSpeed = 100.0f;  // plays no part in the rush
    // Rushing covers a fraction of the remaining distance per second: half of 2 gives 1, then half
    // of the way back to 0 gives 0.5. Both directions use catchSpeed.
    EXPECT_FLOAT_EQ(rush.FloatValue(2.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(rush.FloatValue(0.0f, 1.0f), 0.5f);
}

TEST(NumberFilter, CurvesShapeTheMagnitudeAndKeepTheSign) {
    // Read as a Hermite segment with these tangents, the keys trace 2t², so 0.5 gives 0.5 and 1
    // gives 2, which lies above the filter's limit of 1.
    const engine::AnimationCurve square(
        {engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f), engine::Keyframe(1.0f, 2.0f, 4.0f, 4.0f)});
    Filter f;
    HelpersLines log;
    f.AddCurve(&square);
    // A null curve is refused with one log line and leaves the list unchanged.
    f.AddCurve(nullptr);
    EXPECT_EQ(f.curve.size(), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(f.FloatValue(1.0f, 0.1f), 1.0f);    // 2 clamped to 1
    EXPECT_EQ(f.FloatValue(-1.0f, 0.1f), -1.0f);  // sign kept
    EXPECT_NEAR(f.FloatValue(0.5f, 0.1f), square.Evaluate(0.5f), 1e-6f);
}

}  // namespace

namespace {

using CT = QORMaths::QORPaths::CurveMathHelpersStore::CurveType;

// Needs the real assets, because the store's curves are looked up under the asset folder.
class NumberFilterStore : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Instance().Reset();
        // The source tree from the test environment (a compiler cache may make __FILE__ relative).
        const char* source = std::getenv("HELIXOR_SOURCE_DIR");
        // Without the variable, three steps up from tests/helpers/ and the file name lead to the
        // source root.
        const std::filesystem::path root =
            source != nullptr ? std::filesystem::path(source)
                              : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        engine::Resources::SetAssetsFolder((root / "assets").string());
        engine::Resources::ClearRegistry();
        // The cache is cleared in both SetUp and TearDown so that no curve found under another
        // asset folder carries over between tests.
        QORMaths::QORPaths::CurveMathHelpersStore::ResetCache();
    }
    void TearDown() override {
        engine::Resources::ClearRegistry();
        engine::Resources::SetAssetsFolder("");
        QORMaths::QORPaths::CurveMathHelpersStore::ResetCache();
        engine::World::Instance().Reset();
    }
};

TEST_F(NumberFilterStore, AddCurveTakesTheSharedCurveOrNothing) {
    Filter f;
    f.AddCurve(CT::Gamma16);
    ASSERT_EQ(f.curve.size(), 1u);
    EXPECT_EQ(f.curve[0],
              QORMaths::QORPaths::CurveMathHelpersStore::GetCurve(CT::Gamma16));  // the same object
    // An unknown kind adds no entry, so the list can't end up holding a null curve.
    f.AddCurve(static_cast<CT>(99));                                              // a kind the store lacks
    EXPECT_EQ(f.curve.size(), 1u);
}

}  // namespace
