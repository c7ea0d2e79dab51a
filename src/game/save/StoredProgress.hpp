#pragma once

#include "game/core/GameSettings.hpp"
#include "game/save/PlayerInfoSave.hpp"
#include "game/save/PlayerRecords.hpp"
#include "game/shop/UpgradeSave.hpp"

// Everything the save keeps of the player, as one value: what a game last stored, what it holds
// now, what another game wrote meanwhile.
struct StoredProgress {
    PlayerInfoSave player;
    CarUpgradesSave ship;
    UpgradesSave powerUps;
    PlayerRecords records;
    GameSettingsRecord settings;

    // What another game wrote (`theirs`) with what this one did since it last stored `base` (its
    // progress now, `mine`) on top, so that neither game's runs or purchases are lost: the counts
    // (bank, space men, cores) grow by this game's change, the flags and owned levels are those
    // either game has, the best score and the dates are the later, this game's new runs join the
    // board and the history, each achievement keeps the further progress and the earlier date,
    // and the settings are this game's when it changed them.
    static StoredProgress Merge(const StoredProgress& theirs, const StoredProgress& base, const StoredProgress& mine);
};
