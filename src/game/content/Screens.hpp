#pragma once

#include <initializer_list>

class GameObject;
class Label;
class ScreenFlow;
class UIManager;

// The screens around the HUD and their controller: the load screen with its bar, the title of
// the hold screen, and the run results card with a slot for each result ("resultScore",
// "resultCash", "resultBest", "resultNewRecord"). The hold screen is the title with the total
// cash, the daily reward, the service buttons and the settings button; the run HUD is the score, the run's cash and the
// multiplier.
namespace Screens {

// Where they go: the title and the card on `holdLayer`, the load screen on `loadLayer`, which
// lies over everything else on the canvas.
struct Layers {
    GameObject& canvas;
    GameObject& holdLayer;
    GameObject& loadLayer;
};

// Build it last on the canvas. `holdButtons` show with the hold screen only.
ScreenFlow& Build(const Layers& layers, const UIManager& hud, Label& score,
                  std::initializer_list<GameObject*> holdButtons);

}  // namespace Screens
