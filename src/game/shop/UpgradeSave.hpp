#pragma once

#include <vector>

#include <nlohmann/json.hpp>

// The owned levels of one upgrade track, level 0 first.
struct UpgradeSpecsSave {
    std::vector<bool> specUnlocked;
};

// A table's tracks, in the table's track order.
struct UpgradeSave {
    std::vector<UpgradeSpecsSave> upgrade;
};

// The power-up tracks under "GameUpgrades": shield, magnet, scoreMult.
struct UpgradesSave : UpgradeSave {};

// The ship tracks under "Taxi".
struct CarUpgradesSave {
    UpgradeSave taxiUpgrades;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UpgradeSpecsSave, specUnlocked)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UpgradeSave, upgrade)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CarUpgradesSave, taxiUpgrades)

inline void to_json(nlohmann::json& json, const UpgradesSave& save) {
    to_json(json, static_cast<const UpgradeSave&>(save));
}
inline void from_json(const nlohmann::json& json, UpgradesSave& save) {
    from_json(json, static_cast<UpgradeSave&>(save));
}
