/*
 * Writes the upgrade records as JSON through the to_json functions that nlohmann finds by argument
 * type.
 */
#include "game/shop/UpgradeSave.hpp"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& json, const UpgradeSave& save) {
    // Made an object up front, so a record without tracks writes {} rather than null.
    nlohmann::json tracks = nlohmann::json::object();
    for (const UpgradeSpecsSave& track : save.upgrade) tracks[track.track] = {{"specUnlocked", track.specUnlocked}};
    json = {{"version", UpgradeSave::kVersion}, {"tracks", std::move(tracks)}};
}

// Without the cast this overload would pick itself and recurse without end.
void to_json(nlohmann::json& json, const UpgradesSave& save) { to_json(json, static_cast<const UpgradeSave&>(save)); }

void to_json(nlohmann::json& json, const CarUpgradesSave& save) { json = {{"taxiUpgrades", save.taxiUpgrades}}; }
