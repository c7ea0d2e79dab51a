#pragma once

#include <optional>
#include <pqxx/transaction_base>
#include <string>

#include <nlohmann/json.hpp>

// A board as its readers get it: the top 100 players, and for the player who asks, their own
// place with the two players above and below. Every query walks the index `board_places`.
namespace Boards {

inline constexpr int kTop = 100;
inline constexpr int kAround = 2;
// The points of one stretch of board_counts (its migration's 256).
inline constexpr int kStretch = 256;

// `lane`: "all-time", or a day's date for that day's lane.
nlohmann::json Read(pqxx::transaction_base& work, const std::string& lane, std::optional<long long> player);

}  // namespace Boards
