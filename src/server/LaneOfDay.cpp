/*
 * Converts between calendar days and their YYYY-MM-DD text, and derives a day's seed from that
 * text. Seed hashes what Format writes, so a change to the format would change every day's lane.
 */
#include "server/LaneOfDay.hpp"

#include <charconv>
#include <cstdio>

#include "sim/ReplayFormat.hpp"

namespace {
bool Number(std::string_view text, int& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

std::optional<std::chrono::sys_days> LaneOfDay::Parse(std::string_view date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    // Checked by hand because from_chars takes a minus sign: "-123" would otherwise pass as a
    // year.
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (date[i] < '0' || date[i] > '9') return std::nullopt;
    int year = 0, month = 0, day = 0;
    if (!Number(date.substr(0, 4), year) || !Number(date.substr(5, 2), month) || !Number(date.substr(8, 2), day))
        return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                          std::chrono::day(unsigned(day))};
    // Refuses days the calendar lacks: 2027-02-30 has the right shape but is not ok().
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::sys_days(ymd);
}

std::string LaneOfDay::Format(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
    return text;
}

std::chrono::sys_days LaneOfDay::Today() {
    // The system clock counts from the Unix epoch in UTC, so the day turns at UTC midnight
    // whatever the server's time zone.
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
}

std::uint64_t LaneOfDay::Seed(std::chrono::sys_days day) {
    // The game's seeds are small numbers typed on a command line; a day's is a hash, so no
    // ordinary seed flies the day's lane by chance.
    return ReplayFormat::Hash(ReplayFormat::kHashStart, "starlane daily " + Format(day));
}
