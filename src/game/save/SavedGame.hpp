#pragma once

#include <optional>
#include <span>

#include "game/core/GameSettings.hpp"
#include "game/save/PlayerInfoSave.hpp"
#include "game/save/PlayerRecords.hpp"
#include "game/shop/UpgradeSave.hpp"

class SaveStore;
struct Upgrade;

// The player's progress as the save store holds it, read record by record and field by field
// (RecordReader): whatever can be read is taken, numbers are brought into their ranges, and the
// rest keeps its start value, each repair with a log line. A record that is missing stays
// nothing, and nothing is said: a first launch, or a save from before the record existed. The
// whole load of a save's bytes, with no disk (tests, fuzzing):
//   SaveStore store(std::make_unique<MemoryMedium>(bytes));
//   const SavedGame saved = SavedGame::Read(store, shipTracks, powerUpTracks);
struct SavedGame {
    std::optional<CarUpgradesSave> ship;         // "Taxi"
    std::optional<UpgradesSave> powerUps;        // "GameUpgrades"
    std::optional<PlayerInfoSave> player;        // "PlayerInfo"
    std::optional<GameSettingsRecord> settings;  // "Settings"
    // The player's records (PlayerRecords' keys); a run list longer than its bound keeps the best
    // runs (the board) or the latest (the history).
    std::optional<RunBoard> board;
    std::optional<RunHistory> history;
    std::optional<AchievementsSave> achievements;
    std::optional<DailyRecords> daily;  // a list longer than its bound keeps the latest days

    // The upgrade records are read against the tables as they stand before any load: each record
    // comes back with as many tracks and levels as its table has, the table's owned flags as the
    // start values, and its owned levels a prefix (what a purchase can extend).
    static SavedGame Read(SaveStore& store, std::span<const Upgrade* const> shipTracks,
                          std::span<const Upgrade* const> powerUpTracks);
};
