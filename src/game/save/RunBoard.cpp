/*
 * Keeps the runs sorted by descending score, inserting each new one in place.
 */
#include "game/save/RunBoard.hpp"

#include <algorithm>

std::optional<std::size_t> RunBoard::Enter(const RunRecord& run) {
    // With 900, 700, 700, 500 held, a new 700 gets place 3.
    const auto at = std::upper_bound(runs_.begin(), runs_.end(), run.score,
                                     [](std::int32_t score, const RunRecord& held) { return score > held.score; });
    // Taken before the insert, which may invalidate the iterator.
    const auto place = static_cast<std::size_t>(at - runs_.begin());
    if (place >= kCapacity) return std::nullopt;
    runs_.insert(at, run);
    if (runs_.size() > kCapacity) runs_.pop_back();
    return place;
}
