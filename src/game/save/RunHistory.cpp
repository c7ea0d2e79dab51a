/*
 * Keeps the latest runs in order of arrival and finds the best among them.
 */
#include "game/save/RunHistory.hpp"

#include <algorithm>

void RunHistory::Add(const RunRecord& run) {
    if (runs_.size() == kCapacity) runs_.erase(runs_.begin());
    runs_.push_back(run);
}

std::optional<std::size_t> RunHistory::Best() const {
    if (runs_.empty()) return std::nullopt;
    // max_element returns the first of equals: scores 300, 800, 800 give place 1.
    const auto best = std::max_element(runs_.begin(), runs_.end(),
                                       [](const RunRecord& a, const RunRecord& b) { return a.score < b.score; });
    return static_cast<std::size_t>(best - runs_.begin());
}
