/*
 * Switches the hints on and off as a group until carsTutorialWas is set; hiding them sets it, even
 * if they were never shown.
 */
#include "game/shop/CarsTutorial.hpp"

#include "game/core/PlayerInfo.hpp"
#include "platform/scene/GameObject.hpp"

void CarsTutorial::EnableShopTutorial() {
    if (PlayerInfo.carsTutorialWas) return;
    SetHints(true);
}

void CarsTutorial::DisableShopTutorial() {
    if (PlayerInfo.carsTutorialWas) return;
    SetHints(false);
    PlayerInfo.carsTutorialWas = true;
}

void CarsTutorial::SetHints(bool shown) {
    for (GameObject* hint : disableObjects) hint->SetActive(shown);
}
