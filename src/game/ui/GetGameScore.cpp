/*
 * Looks up its label at creation, so that each activation only has to write the current score from
 * GameInfo into it.
 */
#include "game/ui/GetGameScore.hpp"

#include <cassert>
#include <string>

#include "game/core/GameInfo.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Label.hpp"

void GetGameScore::OnCreate() {
    score = gameObject().GetComponent<Label>();
    assert(score && "GetGameScore needs a label on its object");
}

void GetGameScore::OnActivate() { score->SetText(std::to_string(GameInfo.curScore)); }
