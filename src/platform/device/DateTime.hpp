#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// A local calendar date and time of day, to the millisecond, years 0000 to 9999. Arithmetic runs
// on the wall clock, as on a calendar: a day is always 24 hours, whatever a daylight-saving change
// does meanwhile, so "a day after the reward" reads the same time on the next date.
class DateTime {
public:
    using Duration = std::chrono::milliseconds;

    // 1970-01-01T00:00:00.
    DateTime() = default;
    // The fields must form a real date and time of day (asserted).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    // The wall time of the machine's time zone at that instant, and back.
    static DateTime FromTimePoint(std::chrono::system_clock::time_point instant);
    // The date and time in UTC at that instant: the same everywhere at once, whatever the zone.
    static DateTime UtcFromTimePoint(std::chrono::system_clock::time_point instant);
    std::chrono::system_clock::time_point ToTimePoint() const;

    int Year() const;
    int Month() const;  // 1 to 12
    int Day() const;    // 1 to 31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    DateTime AddDays(int days) const { return DateTime(wall_ + std::chrono::days(days)); }
    // The start of the same date: two times fall on the same day when their midnights are equal.
    DateTime Midnight() const;

    friend Duration operator-(const DateTime& later, const DateTime& earlier) { return later.wall_ - earlier.wall_; }
    friend DateTime operator+(const DateTime& time, Duration offset) { return DateTime(time.wall_ + offset); }
    friend bool operator==(const DateTime&, const DateTime&) = default;
    // On the counts: libc++ 14 (the browser build's) has no <=> for time points yet.
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.wall_.time_since_epoch().count() <=> b.wall_.time_since_epoch().count();
    }

    // ISO 8601 without a zone: "2026-12-23T06:30:12", with ".250" appended when the milliseconds
    // are not zero. Stable across machines and locales; this is what the save keeps.
    std::string ToText() const;
    // "20261223-063012": for names of files made at this moment, which sort by it.
    std::string Stamp() const;
    // Exactly the text form back; nothing for anything else (other layouts, fields out of range,
    // a date that does not exist, surrounding characters).
    static std::optional<DateTime> Parse(std::string_view text);

private:
    using Wall = std::chrono::local_time<Duration>;

    explicit DateTime(Wall wall) : wall_(wall) {}
    std::chrono::year_month_day Date() const;
    std::chrono::hh_mm_ss<Duration> TimeOfDay() const;

    Wall wall_{};
};

// Stored as the text form; reading anything else throws, so a record holding it fails to load.
void to_json(nlohmann::json& json, const DateTime& time);
void from_json(const nlohmann::json& json, DateTime& time);
