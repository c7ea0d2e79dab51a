/*
 * Carries the player's volume settings to the mixer: both partners are looked up once on creation,
 * and each settingsChanged event then sends the music and effects gains together. Without a mixer
 * in the scene a change is ignored.
 */
#include "game/audio/SettingsVolumes.hpp"

#include "game/core/GameEvents.hpp"
#include "game/core/GameSettings.hpp"
#include "platform/audio/MixLevels.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/scene/Scene.hpp"

void SettingsVolumes::OnCreate() {
    mixer_ = scene().FindComponent<SoundMixer>();
    if (GameEvents* events = scene().FindComponent<GameEvents>())
        settingsChanged_ =
            events->settingsChanged.Connect([this](const GameSettingsRecord& settings) { Apply(settings); });
}

void SettingsVolumes::Apply(const GameSettingsRecord& settings) {
    if (!mixer_) return;
    MixLevels volumes;
    volumes.Group(SoundGroup::Music) = settings.MusicGain();
    volumes.Group(SoundGroup::Effects) = settings.EffectsGain();
    mixer_->SetVolumes(volumes);
}
