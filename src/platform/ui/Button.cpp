#include "platform/ui/Button.hpp"

#include <cassert>
#include <utility>

void Button::AddClickAction(std::function<void()> action) {
    // Growing the list would move the action that is running.
    assert(!clicking_ && "a click action was added while the button was being clicked");
    actions_.push_back(std::move(action));
}

void Button::Click() {
    if (!interactable_ || !IsActive()) return;
    const bool outer = std::exchange(clicking_, true);
    for (const auto& action : actions_) action();
    clicking_ = outer;
}
