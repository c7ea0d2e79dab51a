#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The owned levels of one upgrade track, level 0 first, and the name the save keys it by.
struct UpgradeSpecsSave {
    std::vector<bool> specUnlocked;
    std::string track;
};

// A table's tracks in the table's track order, then those a save held that this game's table does
// not (a later game's), kept as they were read so that every write carries them on. Written as
//   {"version": 2, "tracks": {"<track>": {"specUnlocked": [true, false, ...]}, ...}}
// so that a track added to a table is simply missing from older saves; version 1 held the
// table's tracks as an unnamed list, "upgrade", in track order.
struct UpgradeSave {
    static constexpr int kVersion = 2;
    std::vector<UpgradeSpecsSave> upgrade;
};

// The power-up tracks under "GameUpgrades": shield, magnet, scoreMult.
struct UpgradesSave : UpgradeSave {};

// The ship tracks under "Taxi".
struct CarUpgradesSave {
    UpgradeSave taxiUpgrades;
};

void to_json(nlohmann::json& json, const UpgradeSave& save);
void to_json(nlohmann::json& json, const UpgradesSave& save);
void to_json(nlohmann::json& json, const CarUpgradesSave& save);
