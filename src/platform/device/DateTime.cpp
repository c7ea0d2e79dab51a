/*
 * Keeps a date and time as a single zone-free count, wall_, and splits it into calendar fields
 * each time one is asked for. The machine's time zone enters only in FromTimePoint and
 * ToTimePoint, through the C library; UtcFromTimePoint takes the instant's count as it stands.
 * ToText and Parse are the two directions of the text form, and the JSON functions go through
 * them. The field constructor only asserts its ranges, so Parse tests them itself before calling
 * it.
 */
#include "platform/device/DateTime.hpp"

#include <cassert>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

using namespace std::chrono;

namespace {
// Reads `count` decimal digits at `at`; false on anything but digits.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    // No bounds check here: the caller must know that the text reaches at + count. A failed read
    // leaves `value` partly built.
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool IsTimeOfDay(int hour, int minute, int second, int millisecond) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
           millisecond < 1000;
}

// Builds the date without judging it: 30 February is held as given, and only ok() tells that it
// does not exist.
year_month_day CalendarDate(int y, int m, int d) {
    return year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
}
}  // namespace

DateTime::DateTime(int y, int m, int d, int hour, int minute, int second, int millisecond) {
    const year_month_day date = CalendarDate(y, m, d);
    assert(y >= 0 && y <= 9999 && m >= 1 && d >= 1 && date.ok() && "DateTime needs a real calendar date");
    assert(IsTimeOfDay(hour, minute, second, millisecond) && "DateTime needs a real time of day");
    wall_ = local_days{date} + hours{hour} + minutes{minute} + seconds{second} + milliseconds{millisecond};
}

DateTime DateTime::FromTimePoint(system_clock::time_point instant) {
    // Rounds down rather than toward zero, so the remainder is 0 to 999 ms before 1970 too: -0.25
    // s becomes second -1 and 750 ms, where truncation would give -250 ms and trip the
    // constructor's assert.
    const auto whole = floor<seconds>(instant);
    const std::time_t stamp = system_clock::to_time_t(whole);
    std::tm local{};
    if (!localtime_r(&stamp, &local)) return DateTime{};  // beyond what the C library can place
    const auto millis = duration_cast<milliseconds>(instant - whole);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    // a leap second reads as the last second of its minute
                    local.tm_sec < 60 ? local.tm_sec : 59, static_cast<int>(millis.count()));
}

DateTime DateTime::UtcFromTimePoint(system_clock::time_point instant) {
    // system_clock counts in UTC, so its count read as a wall time already is the UTC date and
    // time.
    return DateTime(Wall(floor<Duration>(instant).time_since_epoch()));
}

// In an hour that the clocks repeat in autumn, one wall time names two instants and mktime picks
// one, so a trip from an instant and back can land an hour off.
system_clock::time_point DateTime::ToTimePoint() const {
    const year_month_day date = Date();
    const hh_mm_ss<Duration> clock = TimeOfDay();
    std::tm local{};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_hour = static_cast<int>(clock.hours().count());
    local.tm_min = static_cast<int>(clock.minutes().count());
    local.tm_sec = static_cast<int>(clock.seconds().count());
    local.tm_isdst = -1;  // let the zone's rules decide
    // tm holds whole seconds only, so the milliseconds are added after the conversion.
    return system_clock::from_time_t(std::mktime(&local)) + clock.subseconds();
}

year_month_day DateTime::Date() const { return year_month_day{floor<days>(wall_)}; }

// Measured from the floor of the day, so it stays from 0 to under 24 hours for dates before 1970
// as well.
hh_mm_ss<DateTime::Duration> DateTime::TimeOfDay() const { return hh_mm_ss<Duration>{wall_ - floor<days>(wall_)}; }

int DateTime::Year() const { return static_cast<int>(Date().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Date().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Date().day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay().hours().count()); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay().minutes().count()); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay().seconds().count()); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDay().subseconds().count()); }

DateTime DateTime::Midnight() const { return DateTime(Wall{floor<days>(wall_)}); }

std::string DateTime::ToText() const {
    char text[32];
    int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                               Minute(), Second());
    // Written over the first text's terminator, and only when not zero: 250 ms ends in ".250", a
    // whole second in nothing. Parse takes both lengths.
    if (Millisecond() != 0) length += std::snprintf(text + length, sizeof text - length, ".%03d", Millisecond());
    return std::string(text, static_cast<std::size_t>(length));
}

// Fixed-width fields, largest first, make stamps sort by time as plain text: 20261223-063012.
// Milliseconds are dropped, so two times within one second share a stamp.
std::string DateTime::Stamp() const {
    char text[24];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::size_t kWhole = 19;               // 2026-12-23T06:30:12
    constexpr std::size_t kWithMillis = kWhole + 4;  // .250
    // The length comes first because all the reads below use fixed positions. It also refuses a
    // shortened fraction such as ".25".
    if (text.size() != kWhole && text.size() != kWithMillis) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') return std::nullopt;
    if (text.size() == kWithMillis && text[kWhole] != '.') return std::nullopt;

    int y, m, d, hour, minute, second, millisecond = 0;
    if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, m) || !ReadDigits(text, 8, 2, d) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second))
        return std::nullopt;
    if (text.size() == kWithMillis && !ReadDigits(text, kWhole + 1, 3, millisecond)) return std::nullopt;
    // Digits alone may still spell no real date: 2027-02-29 is refused, 2028-02-29 passes, and so
    // is a second of 60 refused.
    if (m < 1 || d < 1 || !CalendarDate(y, m, d).ok() || !IsTimeOfDay(hour, minute, second, millisecond))
        return std::nullopt;
    return DateTime(y, m, d, hour, minute, second, millisecond);
}

void to_json(nlohmann::json& json, const DateTime& time) { json = time.ToText(); }

// Throws on a value that is not a string (the library's type error) as well as on text Parse
// refuses; `time` is assigned last and keeps its old value then.
void from_json(const nlohmann::json& json, DateTime& time) {
    const std::optional<DateTime> parsed = DateTime::Parse(json.get<std::string>());
    if (!parsed) throw std::invalid_argument("not a date and time: " + json.dump());
    time = *parsed;
}
