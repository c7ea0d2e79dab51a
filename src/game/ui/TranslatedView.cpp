/*
 * Reruns the derived view's OnActivate on a language change, but only while the view is active.
 */
#include "game/ui/TranslatedView.hpp"

#include "game/core/GameEvents.hpp"
#include "platform/scene/Scene.hpp"

void TranslatedView::OnCreate() {
    if (GameEvents* events = scene().FindComponent<GameEvents>())
        languageChanged_ = events->languageChanged.Connect([this] {
            if (IsActive()) OnActivate();
        });
}
