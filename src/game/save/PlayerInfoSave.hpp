#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "game/core/PlayerInfo.hpp"
#include "platform/device/DateTime.hpp"

// The player record as the save store keeps it under "PlayerInfo", with the player's start
// values. The daily reward's field is spelt lastDailyRedShowTime here, as saved files have it.
struct PlayerInfoSave {
    std::int32_t totalMoney = PlayerInfoRecord{}.totalMoney;
    std::int32_t totalSpaceMans = PlayerInfoRecord{}.totalSpaceMans;
    std::int32_t totalUpgradeCores = PlayerInfoRecord{}.totalUpgradeCores;
    bool tutorialWas = PlayerInfoRecord{}.tutorialWas;
    bool carsTutorialWas = PlayerInfoRecord{}.carsTutorialWas;
    bool asterUnlocked = PlayerInfoRecord{}.asterUnlocked;
    bool warpUnlocked = PlayerInfoRecord{}.warpUnlocked;
    bool battleUnlocked = PlayerInfoRecord{}.battleUnlocked;
    std::int32_t curRecord = PlayerInfoRecord{}.curRecord;
    DateTime lastDailyRedShowTime = PlayerInfoRecord{}.lastDailyRewShowTime;
    DateTime lastTimePrivacyPolicyAcepted = PlayerInfoRecord{}.lastTimePrivacyPolicyAcepted;
};

// Field by field under these names, in this order.
void to_json(nlohmann::json& json, const PlayerInfoSave& save);
void from_json(const nlohmann::json& json, PlayerInfoSave& save);
