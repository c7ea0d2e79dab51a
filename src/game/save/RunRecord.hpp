#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "platform/device/DateTime.hpp"

// One run as the leaderboard and the run history keep it.
struct RunRecord {
    std::int32_t score = 0;
    DateTime date;             // when it ended
    std::int32_t stages = 0;   // bit i: LevelGeneration::stages[i] was entered
    std::int32_t cash = 0;     // banked
    std::int32_t seconds = 0;  // its length

    friend bool operator==(const RunRecord&, const RunRecord&) = default;
};

// {"score": ..., "date": ..., "stages": ..., "cash": ..., "seconds": ...}
void to_json(nlohmann::json& json, const RunRecord& run);
