#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.hpp"

// A pressable element with the actions a designer bound to it.
class Button final : public Component {
public:
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // Actions run in the order they were added; not to be added from inside a click.
    void AddClickAction(std::function<void()> action);
    // Runs every action, unless the button is not interactable or its object is not active.
    void Click();

private:
    std::vector<std::function<void()>> actions_;
    bool interactable_ = true;
    bool clicking_ = false;
};
