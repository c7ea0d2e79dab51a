/*
 * Converts a UTC date to its ten-character text and back, and mixes it into a 64-bit seed.
 */
#include "game/core/DailyLane.hpp"

namespace DailyLane {

std::string Day(const DateTime& utc) { return utc.ToText().substr(0, 10); }

std::optional<DateTime> ParseDay(std::string_view day) {
    // The length test turns away a text that already carries a time, since midnight is appended
    // below.
    if (day.size() != 10) return std::nullopt;
    return DateTime::Parse(std::string(day) + "T00:00:00");
}

std::uint64_t Seed(const DateTime& day) {
    std::uint64_t z = static_cast<std::uint64_t>(day.Year()) * 10000u + static_cast<std::uint64_t>(day.Month()) * 100u +
                      static_cast<std::uint64_t>(day.Day());
    // splitmix64's finaliser: integer steps only, the same on every build.
    z += 0x9e3779b97f4a7c15ull;
    // Each step can be undone, so different dates never share a seed.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace DailyLane
