/*
 * Edits the global GameSettings on button presses and shows the values as text. Each edit ends in
 * Changed, and the panel listens to the event sent there, so its labels are refreshed by the event
 * and not by the press itself. The reset takes another path: AskReset opens the question, and only
 * ConfirmReset calls the save manager.
 */
#include "game/ui/SettingsPanel.hpp"

#include <algorithm>
#include <string>

#include "game/core/GameEvents.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Texts.hpp"
#include "game/save/SaveManager.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

namespace {
// The sign of steps gives the direction, and the value is changed in place: 95 with one step up
// stops at 100, 5 with one step down at 0.
void Step(int& percent, int steps) { percent = std::clamp(percent + steps * SettingsPanel::kVolumeStep, 0, 100); }

void ShowFlag(Label* label, bool on) {
    if (label) label->SetText(Texts::Get(on ? TextKey::On : TextKey::Off));
}
}  // namespace

void SettingsPanel::OnCreate() {
    events_ = scene().FindComponent<GameEvents>();
    if (events_) {
        // A change from elsewhere (the save's load) shows too, and On and Off are words.
        listening_.push_back(
            events_->settingsChanged.Connect([this](const GameSettingsRecord& settings) { Show(settings); }));
        // Needed beside settingsChanged: if this panel hears that event before the language is
        // switched, its words are still the old ones until this second refresh.
        listening_.push_back(events_->languageChanged.Connect([this] { Show(GameSettings); }));
    }
    // The labels need their first values before any event has been sent.
    Show(GameSettings);
}

void SettingsPanel::ChangeMusic(int steps) {
    Step(GameSettings.musicVolume, steps);
    Changed();
}

void SettingsPanel::ChangeEffects(int steps) {
    Step(GameSettings.effectsVolume, steps);
    Changed();
}

void SettingsPanel::ToggleVibration() {
    GameSettings.vibration = !GameSettings.vibration;
    Changed();
}

void SettingsPanel::ToggleReducedMotion() {
    GameSettings.reducedMotion = !GameSettings.reducedMotion;
    Changed();
}

void SettingsPanel::ToggleGhost() {
    GameSettings.ghost = !GameSettings.ghost;
    Changed();
}

void SettingsPanel::NextLanguage() {
    // The first press goes on from the language shown, the system's until then.
    GameSettings.language = ::NextLanguage(Texts::Current());
    // Only the setting has changed so far; the texts switch when a listener of settingsChanged
    // acts on it.
    Changed();
}

void SettingsPanel::AskReset() {
    if (confirmReset) confirmReset->Show();
}

void SettingsPanel::ConfirmReset() {
    // Without a save manager the question just closes and nothing is reset.
    if (saves) saves->ResetProgress();
    if (confirmReset) confirmReset->Hide();
}

void SettingsPanel::CancelReset() {
    if (confirmReset) confirmReset->Hide();
}

// Each setter must end here. With no GameEvents in the scene the setting still changes, but the
// labels keep their old values.
void SettingsPanel::Changed() {
    if (events_) events_->settingsChanged.Send(GameSettings);
    if (events_) events_->progressChanged.Send();
}

void SettingsPanel::Show(const GameSettingsRecord& settings) {
    if (music) music->SetText(std::to_string(settings.musicVolume));
    if (effects) effects->SetText(std::to_string(settings.effectsVolume));
    ShowFlag(vibration, settings.vibration);
    ShowFlag(reducedMotion, settings.reducedMotion);
    ShowFlag(ghost, settings.ghost);
    // Taken from the texts in use and not from the settings, which may still leave the choice to
    // the system.
    if (language) language->SetText(Texts::NativeName(Texts::Current()));
}
