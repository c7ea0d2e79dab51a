/*
 * Finds its label once at creation, then rewrites both text and colour from GameInfo on each
 * activation.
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
    const bool doubled = GameInfo.x2Cash;
    // Wide enough for twice any run's cash.
    const long long shown = static_cast<long long>(GameInfo.curMoney) * (doubled ? 2 : 1);
    cash->SetText(std::to_string(shown));
    // Both cases set a colour, so a plain run shown after a doubled one loses x2Color.
    cash->SetColor(doubled ? x2Color : defaultColor);
}
