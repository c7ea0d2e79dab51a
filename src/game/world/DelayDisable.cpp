/*
 * Disable starts a task that waits out the delay, then deactivates the object; an inactive object
 * is left alone.
 */
#include "game/world/DelayDisable.hpp"

#include "platform/scene/GameObject.hpp"

void DelayDisable::Disable(float time) {
    if (!gameObject().ActiveSelf()) return;
    StartTask(DisableAfter(time));
}

Task DelayDisable::DisableAfter(float time) {
    co_await WaitSeconds{time};
    gameObject().SetActive(false);
}
