#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/DateTime.hpp"

// The lane of the day: one seed for a UTC date, the same for every player and every build that
// day, flown on the stock ship (no upgrades), so that the day's scores compare. The seed comes
// from the date alone: a clock set back or forward changes which day's lane is flown, nothing else.
namespace DailyLane {

// The day as the lane and its records name it: "2027-01-04".
std::string Day(const DateTime& utc);
// "2027-01-04" back to the date's fields; nothing for anything else (another layout, a date that
// does not exist).
std::optional<DateTime> ParseDay(std::string_view day);
// The lane's seed: the date's number (20270104) through a fixed mix, so neighbouring days' lanes
// share nothing.
std::uint64_t Seed(const DateTime& day);

}  // namespace DailyLane
