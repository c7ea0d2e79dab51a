#pragma once

#include <string>

#include "platform/scene/Component.hpp"
#include "platform/ui/UiSubscription.hpp"

// Shows a screen at one UI event and hides it at another, so that a screen driven by the game's
// events (the run results on "ShowRunStats") is activated and its labels fill themselves. Sits on
// an object under the canvas that stays active; listens from its first frame on.
class EventScreen : public Component {
public:
    void OnStart() override;

    GameObject* screen = nullptr;
    std::string showOn;
    std::string hideOn;

private:
    void Show();

    UiSubscription show_;
    UiSubscription hide_;
};
