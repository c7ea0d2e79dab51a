#include "game/shop/PressShopButton.hpp"

#include "game/core/PlayerInfo.hpp"
#include "platform/scene/GameObject.hpp"

void PressShopButton::Enable() {
    if (!PlayerInfo.carsTutorialWas) arrow->SetActive(true);
}
