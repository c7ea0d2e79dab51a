#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/device/DateTime.hpp"

// The player record as the save store keeps it under "PlayerInfo". The daily reward's field
// is spelt lastDailyRedShowTime here, as saved files have it.
struct PlayerInfoSave {
    std::int32_t totalMoney = 0;
    std::int32_t totalSpaceMans = 0;
    std::int32_t totalUpgradeCores = 0;
    bool tutorialWas = false;
    bool carsTutorialWas = true;
    bool asterUnlocked = false;
    bool warpUnlocked = false;
    bool battleUnlocked = false;
    std::int32_t curRecord = 0;
    DateTime lastDailyRedShowTime;
    DateTime lastTimePrivacyPolicyAcepted;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerInfoSave, totalMoney, totalSpaceMans, totalUpgradeCores, tutorialWas,
                                   carsTutorialWas, asterUnlocked, warpUnlocked, battleUnlocked, curRecord,
                                   lastDailyRedShowTime, lastTimePrivacyPolicyAcepted)
