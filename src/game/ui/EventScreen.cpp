#include "game/ui/EventScreen.hpp"

#include <cassert>

#include "platform/scene/GameObject.hpp"
#include "platform/ui/Canvas.hpp"

void EventScreen::OnStart() {
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    assert(canvas && screen && "EventScreen needs a canvas above it and a screen");
    show_ = canvas->Events().Listen(showOn, [this] { Show(); });
    hide_ = canvas->Events().Listen(hideOn, [this] { screen->SetActive(false); });
}

void EventScreen::Show() {
    // Shown again while still up, it is switched off and on so that its labels read anew.
    screen->SetActive(false);
    screen->SetActive(true);
}
