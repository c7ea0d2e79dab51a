#include "game/shop/CarsTutorial.hpp"

void CarsTutorial::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CarsTutorial::EnableShopTutorial() {}
