#pragma once

#include "platform/device/DateTime.hpp"

// The player's lasting progress: bank, best score, tutorial flags, unlocked stages, reward
// dates. One instance; the save game copies it to and from the save store.
struct PlayerInfoRecord {
    // Stands for "never" in the date fields.
    static inline const DateTime kNever{1996, 7, 4};

    int totalMoney = 1000000;
    int totalUpgradeCores = 0;
    int curCar = 0;
    int totalSpaceMans = 0;
    bool tutorialWas = false;
    bool carsTutorialWas = true;
    bool asterUnlocked = false;
    bool warpUnlocked = false;
    bool battleUnlocked = false;
    int curRecord = 0;
    DateTime lastDailyRewShowTime = kNever;
    DateTime lastTimePrivacyPolicyAcepted = kNever;
};

inline PlayerInfoRecord PlayerInfo;
