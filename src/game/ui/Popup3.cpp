/*
 * Both ways out hide the popup and send "GameLoaded" to the canvas above it, if there is one;
 * Reconnect does so only when GSInit returns true.
 */
#include "game/ui/Popup3.hpp"

#include "game/services/ServicesInitializer.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Popup.hpp"

void Popup3::OnCreate() { popup = gameObject().GetComponent<Popup>(); }

void Popup3::SendGameLoaded() {
    if (Canvas* canvas = gameObject().GetComponentInParent<Canvas>()) canvas->Events().Send("GameLoaded");
}

void Popup3::Reconnect() {
    if (ServicesInitializer::instance && ServicesInitializer::instance->GSInit()) {
        popup->Hide();
        SendGameLoaded();
    }
}

void Popup3::PlayOffline() {
    SendGameLoaded();
    popup->Hide();
}
