#pragma once

#include <nlohmann/json.hpp>

// The player's own choices, kept in the save under "Settings" beside the progress: how loud the
// music and the effects play, whether the camera may shake, whether a phone may buzz. One
// instance; the save game reads it at start-up and writes it with the progress, and whoever
// changes it sends GameEvents::settingsChanged so that the mix and the rest follow.
struct GameSettingsRecord {
    // Of the stored record; a later game that changes its fields reads this one's by it.
    static constexpr int kVersion = 1;

    int musicVolume = 60;     // percent, 0 to 100
    int effectsVolume = 100;  // percent, 0 to 100
    bool reducedMotion = false;
    bool vibration = true;

    // The volumes as gains in [0, 1].
    float MusicGain() const;
    float EffectsGain() const;
};

inline GameSettingsRecord GameSettings;

// {"version": 1, "musicVolume": 60, ...}: as the save keeps it.
void to_json(nlohmann::json& json, const GameSettingsRecord& settings);
