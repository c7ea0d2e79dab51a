/*
 * Writes the key's text once at creation, with or without GameEvents, and again on each language
 * change.
 */
#include "game/ui/TranslatedText.hpp"

#include "game/core/GameEvents.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Label.hpp"

void TranslatedText::OnCreate() {
    if (GameEvents* events = scene().FindComponent<GameEvents>())
        languageChanged_ = events->languageChanged.Connect([this] { Apply(); });
    Apply();
}

void TranslatedText::Apply() { label_.SetText(Texts::Get(key_)); }
