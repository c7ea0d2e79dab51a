#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/save/RunRecord.hpp"

// The player's latest runs, oldest first, at most kCapacity: each new run pushes the oldest out.
class RunHistory {
public:
    static constexpr std::size_t kCapacity = 50;

    void Add(const RunRecord& run);
    const std::vector<RunRecord>& Runs() const { return runs_; }
    // The place of the highest score (the earliest of equal ones); none while there is no run.
    std::optional<std::size_t> Best() const;

private:
    std::vector<RunRecord> runs_;
};
