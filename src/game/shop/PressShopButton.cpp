/*
 * Turns the arrow on at each activation until the shop tutorial is marked done.
 */
#include "game/shop/PressShopButton.hpp"

#include <cassert>

#include "game/core/PlayerInfo.hpp"
#include "platform/scene/GameObject.hpp"

void PressShopButton::Enable() {
    assert(arrow && "the shop button needs its arrow before it is first shown");
    if (!PlayerInfo.carsTutorialWas) arrow->SetActive(true);
}
