#include "game/ui/ManCollected.hpp"

void ManCollected::ShowSprite() {}

void ManCollected::ShowSprite(int /*cash*/) {}
