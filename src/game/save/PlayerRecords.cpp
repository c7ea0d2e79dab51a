/*
 * Puts a finished run into both run lists and builds the versioned JSON records that SaveManager
 * stores in one write. The daily lanes build their own record.
 */
#include "game/save/PlayerRecords.hpp"

#include <string>

#include <nlohmann/json.hpp>

namespace {
nlohmann::json RunsRecord(const std::vector<RunRecord>& runs) {
    return {{"version", PlayerRecords::kVersion}, {"runs", runs}};
}
}  // namespace

void PlayerRecords::Add(const RunRecord& run) {
    board.Enter(run);
    history.Add(run);
}

nlohmann::json PlayerRecords::BoardRecord() const { return RunsRecord(board.Runs()); }

nlohmann::json PlayerRecords::HistoryRecord() const { return RunsRecord(history.Runs()); }

nlohmann::json PlayerRecords::AchievementsRecord() const {
    // Starts as an object so that an empty list is stored as {} and not as null.
    nlohmann::json progress = nlohmann::json::object();
    for (std::size_t i = 0; i < achievements.entries.size(); ++i) {
        const AchievementsSave::Entry& entry = achievements.entries[i];
        // Entry i belongs to kAll[i]; stored under its id, it is found again even if the table's
        // order changes.
        progress[std::string(AchievementList::kAll[i].id)] = {{"progress", entry.progress},
                                                              {"unlocked", entry.unlocked}};
    }
    return {{"version", kVersion}, {"progress", progress}};
}
