/*
 * Turns a press on the hold button into a run start and then sends the canvas its "Game" event.
 */
#include "game/player/CheckHold.hpp"

#include "game/core/GameMngr.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"

void CheckHold::OnStart() {
    gm = scene().FindComponent<GameMngr>();
    canvas_ = scene().FindComponent<Canvas>();
}

void CheckHold::FrameStep() {
    if (!Input().pointerPressed) return;
    const std::vector<ElementRect*>& hits = canvas_->ElementsAt(Input().pointerPosition);
    if (hits.empty()) return;
    // Only the first hit counts, so an element listed ahead of the button takes the press from it.
    const GameObject& top = hits.front()->gameObject();
    if (top.Layer() != "UI") return;
    if (top.CompareTag("hold")) {
        gm->StartGame();
        canvas_->Events().Send("Game");
    }
}
