#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Language.hpp"

// The player's own choices, kept in the save under "Settings" beside the progress: how loud the
// music and the effects play, whether the camera may shake, whether a phone may buzz, which
// language the texts are in. One
// instance; the save game reads it at start-up and writes it with the progress, and whoever
// changes it sends GameEvents::settingsChanged so that the mix and the rest follow.
struct GameSettingsRecord {
    // Of the stored record; a later game that changes its fields reads this one's by it.
    // 2 added the language, 3 the daily lane's ghost.
    static constexpr int kVersion = 3;
    // The language field's word for "none chosen".
    static constexpr std::string_view kSystemLanguage = "system";

    int musicVolume = 60;     // percent, 0 to 100
    int effectsVolume = 100;  // percent, 0 to 100
    bool reducedMotion = false;
    bool vibration = true;
    // None until the player picks one: the system's language (LanguageForSystem), as it is then.
    std::optional<Language> language;
    bool ghost = true;  // the daily lane's best attempt flies beside the ship

    // The volumes as gains in [0, 1].
    float MusicGain() const;
    float EffectsGain() const;
    // The language the texts are in on a system of this language code.
    Language LanguageOn(std::string_view systemCode) const;

    friend bool operator==(const GameSettingsRecord&, const GameSettingsRecord&) = default;
};

inline GameSettingsRecord GameSettings;

// {"version": 2, "musicVolume": 60, ..., "language": "system"}: as the save keeps it (the
// language as its code when chosen).
void to_json(nlohmann::json& json, const GameSettingsRecord& settings);
