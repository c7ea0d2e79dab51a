/*
 * The first activation only sets canGo; each later one schedules Run after the delay.
 */
#include "game/ui/DelayEvent.hpp"

void DelayEvent::OnActivate() {
    if (!canGo) {
        canGo = true;
        return;
    }
    Schedule("Run", delay, [this] { Run(); });
}

void DelayEvent::Run() {
    for (const std::function<void()>& action : events) action();
}
