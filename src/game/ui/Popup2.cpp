/*
 * Each retry hides the popup only when its service singleton exists and reports success; otherwise
 * the popup stays up for another press.
 */
#include "game/ui/Popup2.hpp"

#include "game/services/ServicesInitializer.hpp"
#include "game/services/ShareManager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Popup.hpp"

void Popup2::OnCreate() { popup = gameObject().GetComponent<Popup>(); }

void Popup2::Reconnect() {
    if (ServicesInitializer::instance && ServicesInitializer::instance->GSInit()) popup->Hide();
}

void Popup2::ReconnectIC() {
    if (ShareManager::instance && ShareManager::instance->HaveInternetConnection()) popup->Hide();
}
