/*
 * Init records the parent and world position that Return restores. Spawn starts the indicator
 * toward 1 and a task that calls Return after the same duration; it neither activates nor places
 * the object itself.
 */
#include "game/world/WarpObstacle.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/ui/ProgressIndicator.hpp"

void WarpObstacle::Init() {
    startParent = gameObject().Parent();
    startPos = transform().Position();
    progressor = gameObject().GetComponent<ProgressIndicator>();
}

void WarpObstacle::Spawn(float duration) {
    progressor->SetDuration(duration);
    progressor->AnimateTo(1.0f);
    StartTask(Disable(duration));
}

void WarpObstacle::Spawn() { Spawn(progressor->Duration()); }

Task WarpObstacle::Disable(float time) {
    co_await WaitSeconds{time};
    Return();
}

void WarpObstacle::Return() {
    gameObject().SetActive(false);
    gameObject().SetParent(startParent);
    transform().SetPosition(startPos);
}
