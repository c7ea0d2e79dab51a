#pragma once

class GameObject;
class Label;
class ScreenFlow;
class UIManager;

// The screens around the HUD and their controller: the load screen with its bar (on top of
// everything built before it), the title of the hold screen, and the run results card with a
// slot for each result ("resultScore", "resultCash", "resultBest", "resultNewRecord"). The hold
// screen is the title with the total cash and the daily reward; the run HUD is the score, the
// run's cash and the multiplier. Build it last on the canvas.
namespace Screens {

ScreenFlow& Build(GameObject& canvas, const UIManager& hud, Label& score);

}  // namespace Screens
