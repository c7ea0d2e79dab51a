/*
 * Finds its label once at creation, then copies the banked cash and the matching colour from the
 * global game state at each activation; between activations the text stands still.
 */
#include "game/ui/GetGameCash.hpp"

#include <cassert>
#include <string>

#include "game/core/GameInfo.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Label.hpp"

void GetGameCash::OnCreate() {
    cash = gameObject().GetComponent<Label>();
    assert(cash && "GetGameCash needs a label on its object");
    cash->SetColor(defaultColor);
}

void GetGameCash::OnActivate() {
    cash->SetText(std::to_string(GameInfo.BankedCash()));
    cash->SetColor(GameInfo.x2Cash ? x2Color : defaultColor);
}
