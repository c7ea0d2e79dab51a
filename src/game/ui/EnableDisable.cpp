/*
 * The flag picks the list to run and flips after its actions.
 */
#include "game/ui/EnableDisable.hpp"

void EnableDisable::Click() {
    for (const std::function<void()>& action : enable ? disableEvents : enableEvents) action();
    enable = !enable;
}
