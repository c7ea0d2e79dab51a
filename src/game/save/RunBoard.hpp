#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/save/RunRecord.hpp"

// The player's best runs by score, best first, at most kCapacity of them. A run that ties one on
// the board goes below it: the score that was there first keeps its place, and a run that only
// ties the last place of a full board does not get on.
class RunBoard {
public:
    static constexpr std::size_t kCapacity = 20;

    // Places `run`; its place (0 is the best), or none when it is not among the best.
    std::optional<std::size_t> Enter(const RunRecord& run);
    const std::vector<RunRecord>& Runs() const { return runs_; }

private:
    std::vector<RunRecord> runs_;
};
