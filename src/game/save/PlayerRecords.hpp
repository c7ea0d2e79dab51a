#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/save/AchievementsSave.hpp"
#include "game/save/DailyRecords.hpp"
#include "game/save/RunBoard.hpp"
#include "game/save/RunHistory.hpp"

// The player's records beside the progress: the best runs, the latest runs, the achievements and
// the daily lanes flown.
// Each is a record of its own in the save, with a version, so that a save from before them loads
// as it is and a later version can tell what it reads.
struct PlayerRecords {
    static constexpr std::string_view kBoardKey = "Leaderboard";
    static constexpr std::string_view kHistoryKey = "RunHistory";
    static constexpr std::string_view kAchievementsKey = "Achievements";
    static constexpr std::string_view kDailyKey = "DailyLanes";
    static constexpr int kVersion = 1;

    RunBoard board;
    RunHistory history;
    AchievementsSave achievements;
    DailyRecords daily;

    // A run onto the board (where it is among the best) and into the history.
    void Add(const RunRecord& run);

    // The records as the save keeps them:
    //   {"version": 1, "runs": [{"score": 1200, "date": "2026-12-23T12:00:00", ...}, ...]}
    //   {"version": 1, "progress": {"firstFare": {"progress": 1, "unlocked": "2026-12-23T12:00:00"}, ...}}
    nlohmann::json BoardRecord() const;
    nlohmann::json HistoryRecord() const;
    nlohmann::json AchievementsRecord() const;
};
