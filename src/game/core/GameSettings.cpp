/*
 * Turns the stored choices into usable values, percentages into gains and an unset language into
 * the system's, and writes the record as JSON.
 */
#include "game/core/GameSettings.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace {
// Clamps before dividing, so 60 gives 0.6 and 130 gives 1.0.
float Gain(int percent) { return static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f; }
}  // namespace

float GameSettingsRecord::MusicGain() const { return Gain(musicVolume); }

float GameSettingsRecord::EffectsGain() const { return Gain(effectsVolume); }

Language GameSettingsRecord::LanguageOn(std::string_view systemCode) const {
    return language.value_or(LanguageForSystem(systemCode));
}

// Volumes go out as stored, unclamped; an unset language is written as kSystemLanguage rather than
// as the code it resolves to.
void to_json(nlohmann::json& json, const GameSettingsRecord& settings) {
    json = {{"version", GameSettingsRecord::kVersion},
            {"musicVolume", settings.musicVolume},
            {"effectsVolume", settings.effectsVolume},
            {"reducedMotion", settings.reducedMotion},
            {"vibration", settings.vibration},
            {"ghost", settings.ghost},
            {"language", settings.language ? CodeOf(*settings.language) : GameSettingsRecord::kSystemLanguage}};
}
