#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The daily lane: one seed for every player on a UTC date, the run begun with the game's own
// stage draw.
namespace LaneOfDay {

// A date written YYYY-MM-DD that exists in the calendar.
std::optional<std::chrono::sys_days> Parse(std::string_view date);
std::string Format(std::chrono::sys_days day);
std::chrono::sys_days Today();
std::uint64_t Seed(std::chrono::sys_days day);

}  // namespace LaneOfDay
