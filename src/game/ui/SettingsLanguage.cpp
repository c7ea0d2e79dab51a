/*
 * Resolves the language at each settings announcement and, when it differs from the one in use,
 * switches the global texts and tells the listeners.
 */
#include "game/ui/SettingsLanguage.hpp"

#include "game/core/GameEvents.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Texts.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/Scene.hpp"

void SettingsLanguage::OnCreate() {
    events_ = scene().FindComponent<GameEvents>();
    if (events_)
        settingsChanged_ =
            events_->settingsChanged.Connect([this](const GameSettingsRecord& settings) { Apply(settings); });
}

void SettingsLanguage::Apply(const GameSettingsRecord& settings) {
    if (!device) return;
    const Language language = settings.LanguageOn(device->Language());
    // Volume and other changes arrive here too; without this stop each would make every text be
    // written again.
    if (language == Texts::Current()) return;
    // Switched before the announcement, because listeners read the texts when they hear it.
    Texts::Use(language);
    events_->languageChanged.Send();
}
