/*
 * Pins down a date and time of day that carries no zone of its own: calendar steps, differences,
 * the text form and JSON all work on the wall clock alone. A zone matters only when a DateTime is
 * made from a time point or turned into one, and those tests set it through ScopedTimeZone first,
 * so the machine's own setting has no say. The day steps and the round trips build their values by
 * parsing text, so a broken parser fails them too.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ScopedTimeZone.hpp"
#include "platform/device/DateTime.hpp"

using namespace std::chrono_literals;

namespace {
DateTime At(std::string_view text) {
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    // EXPECT and not ASSERT, because a fatal assertion cannot stand in a function that returns a
    // value; the fallback below lets the test run on once the failure is noted.
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(DateTime{});
}
}  // namespace

struct DayStep {
    const char* from;
    int days;
    const char* to;
};

class DayArithmetic : public ::testing::TestWithParam<DayStep> {};

TEST_P(DayArithmetic, AddsCalendarDaysAndTheDifferenceIsWholeDays) {
    const DayStep step = GetParam();
    const DateTime from = At(step.from), to = At(step.to);
    EXPECT_EQ(from.AddDays(step.days), to);
    EXPECT_EQ(to - from, std::chrono::days(step.days));
    EXPECT_EQ(to.AddDays(-step.days), from);
}

// 365 days after 2024-03-01 is the same date a year on, because the leap day of 2024 is already
// past. 11129 is 30 years of 365 days, plus 7 leap days from 2000 to 2024, plus 172 days from July
// 4 to December 23.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DayArithmetic,
    ::testing::Values(DayStep{"2026-01-31T10:00:00", 1, "2026-02-01T10:00:00"},
                      DayStep{"2026-04-30T23:59:59", 1, "2026-05-01T23:59:59"},
                      DayStep{"2026-12-31T23:59:59.999", 1, "2027-01-01T23:59:59.999"},
                      DayStep{"2024-02-28T12:00:00", 1, "2024-02-29T12:00:00"},
                      DayStep{"2024-02-29T12:00:00", 1, "2024-03-01T12:00:00"},
                      DayStep{"2026-02-28T12:00:00", 1, "2026-03-01T12:00:00"},
                      DayStep{"2100-02-28T00:00:00", 1, "2100-03-01T00:00:00"},  // a century is no leap year
                      DayStep{"2000-02-28T00:00:00", 1, "2000-02-29T00:00:00"},  // unless it divides by 400
                      DayStep{"2024-03-01T08:00:00", 365, "2025-03-01T08:00:00"},
                      DayStep{"1996-07-04T00:00:00", 11129, "2026-12-23T00:00:00"}));

TEST(DateTime, FieldsReadBackAsGiven) {
    const DateTime time(2024, 2, 29, 23, 59, 58, 7);
    EXPECT_EQ(time.Year(), 2024);
    EXPECT_EQ(time.Month(), 2);
    EXPECT_EQ(time.Day(), 29);
    EXPECT_EQ(time.Hour(), 23);
    EXPECT_EQ(time.Minute(), 59);
    EXPECT_EQ(time.Second(), 58);
    EXPECT_EQ(time.Millisecond(), 7);
}

TEST(DateTime, DifferencesKeepTheMillisecondsForACountdown) {
    const DateTime paid(2026, 12, 23, 6, 30, 12);
    const DateTime next = paid.AddDays(1);
    // 24h less the 90 seconds already gone is 23h 58min 30s.
    EXPECT_EQ(next - (paid + 90s), 23h + 58min + 30s);
    const DateTime almost = paid + 23h + 59min + 59s + 500ms;
    EXPECT_LT(almost, next);
    EXPECT_EQ(next - almost, 500ms);
    EXPECT_EQ(paid - next, -24h);  // a clock set back gives a negative difference
}

// Midnight keeps the date and drops the time, so equal midnights mean the same day. The 1969
// sample lies 6 hours before the epoch: rounding toward zero would land on 1970-01-01, so the day
// has to be rounded down.
TEST(DateTime, MidnightTellsDaysApart) {
    const DateTime morning(2026, 12, 31, 6, 30, 12, 500);
    EXPECT_EQ(morning.Midnight(), DateTime(2026, 12, 31));
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59, 999).Midnight(), morning.Midnight());
    EXPECT_NE(DateTime(2027, 1, 1).Midnight(), morning.Midnight());
    EXPECT_EQ(DateTime(1969, 12, 31, 18).Midnight(), DateTime(1969, 12, 31));  // before the epoch too
}

class TextForm : public ::testing::TestWithParam<const char*> {};

TEST_P(TextForm, RoundTrips) {
    const DateTime time = At(GetParam());
    EXPECT_EQ(time.ToText(), GetParam());
    EXPECT_EQ(DateTime::Parse(time.ToText()), time);
}

// The fraction has three digits and is written only when it is not zero: 1 ms reads .001, and a
// whole second gets no point. The samples reach both ends of the four-digit years.
INSTANTIATE_TEST_SUITE_P(Samples, TextForm,
                         ::testing::Values("2026-12-23T06:30:12", "1996-07-04T00:00:00", "2024-02-29T23:59:59",
                                           "2026-12-23T06:30:12.250", "2026-12-23T06:30:12.001", "0001-01-01T00:00:00",
                                           "9999-12-31T23:59:59.999"));

class TextRejected : public ::testing::TestWithParam<std::string> {};

TEST_P(TextRejected, ParsesToNothing) { EXPECT_FALSE(DateTime::Parse(GetParam())) << GetParam(); }

// The parameter is a std::string so that a zero byte inside it survives. The first such text is a
// valid one with a zero byte after it, 20 characters in all; the second has the valid length of 19
// with a zero byte in place of a dash. Its literal is split because \0 followed by 23 would be
// read as the single octal escape \023.
INSTANTIATE_TEST_SUITE_P(Garbage, TextRejected,
                         ::testing::Values("", "garbage", "2026-12-23", "2026-12-23 06:30:12", "2026-12-23t06:30:12",
                                           "2026-12-23T06:30:12Z", " 2026-12-23T06:30:12", "2026-12-23T06:30:12 ",
                                           "2026-12-23T06:30:12.", "2026-12-23T06:30:12.5", "2026-12-23T06:30:12,250",
                                           "2026-1-23T06:30:12", "+026-12-23T06:30:12", "2026-12-23T06:30:1x",
                                           "2026-00-10T00:00:00", "2026-13-01T00:00:00", "2026-12-00T00:00:00",
                                           "2026-04-31T00:00:00", "2026-02-29T00:00:00", "2100-02-29T00:00:00",
                                           "2026-12-23T24:00:00", "2026-12-23T06:60:00", "2026-12-23T06:30:60",
                                           std::string("2026-12-23T06:30:12\0", 20),
                                           std::string("2026-12\0"
                                                       "23T06:30:12",
                                                       19)));

TEST(DateTime, JsonCarriesTheTextFormAndRejectsAnythingElse) {
    const DateTime time(2026, 12, 23, 6, 30, 12);
    const nlohmann::json json = time;
    EXPECT_EQ(json, "2026-12-23T06:30:12");
    EXPECT_EQ(json.get<DateTime>(), time);
    // A string that does not parse and a value that is no string must both throw, not yield some
    // default date.
    EXPECT_ANY_THROW(nlohmann::json("yesterday").get<DateTime>());
    EXPECT_ANY_THROW(nlohmann::json(1766471412).get<DateTime>());
}

// The instant is in UTC; local is what a wall clock in the zone shows at that moment.
struct ZoneCase {
    const char* zone;
    std::chrono::sys_time<std::chrono::milliseconds> instant;
    const char* local;
};

class TimePoints : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(TimePoints, ReadInTheLocalZoneAndBack) {
    const ZoneCase sample = GetParam();
    // Must come before both conversions, which have to run under the same zone to cancel out.
    ScopedTimeZone zone(sample.zone);
    const DateTime local = DateTime::FromTimePoint(sample.instant);
    EXPECT_EQ(local.ToText(), sample.local);
    EXPECT_EQ(local.ToTimePoint(), sample.instant);
}

namespace {
using std::chrono::sys_days;
using std::chrono::year;
// One hour east of UTC, two in summer time, which runs from the last Sunday in March to the last
// Sunday in October.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
}  // namespace

// The sign in a POSIX zone counts westward: YST5 is five hours behind, so 02:00 UTC on January 1
// is still 21:00 on December 31.
INSTANTIATE_TEST_SUITE_P(
    Zones, TimePoints,
    ::testing::Values(ZoneCase{"UTC0", sys_days{year{2026} / 12 / 23} + 6h + 30min + 12s, "2026-12-23T06:30:12"},
                      ZoneCase{"XST-3", sys_days{year{2026} / 12 / 23} + 6h + 30min + 12s + 250ms,
                               "2026-12-23T09:30:12.250"},
                      ZoneCase{"XST-3", sys_days{year{2026} / 12 / 31} + 22h, "2027-01-01T01:00:00"},
                      ZoneCase{"YST5", sys_days{year{2026} / 1 / 1} + 2h, "2025-12-31T21:00:00"},
                      ZoneCase{kCentralEurope, sys_days{year{2026} / 1 / 15} + 10h, "2026-01-15T11:00:00"},
                      ZoneCase{kCentralEurope, sys_days{year{2026} / 7 / 15} + 10h, "2026-07-15T12:00:00"}));

TEST(DateTime, ADayIsADayOnTheWallClockAcrossADaylightSavingChange) {
    ScopedTimeZone zone(kCentralEurope);
    const DateTime before(2026, 3, 28, 12);  // clocks go forward in the night to the 29th
    const DateTime after = before.AddDays(1);
    EXPECT_EQ(after.ToText(), "2026-03-29T12:00:00");
    EXPECT_EQ(after - before, 24h);
    // Noon on the 28th is 11:00 UTC and noon on the 29th is 10:00 UTC, so only 23 hours really
    // pass while the wall clock moves by 24.
    EXPECT_EQ(after.ToTimePoint() - before.ToTimePoint(), 23h);
}
