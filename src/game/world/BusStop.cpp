/*
 * Init caches two child objects per model, and Spawn shows a random one for the asked side. Once
 * the object reaches z -30, FrameStep calls Disable, which hides all variants, hands the object
 * back to its first parent and deactivates it. Init must come before the other steps, as it fills
 * the variant lists, the parent and pc.
 */
#include "game/world/BusStop.hpp"

#include "game/core/RunShip.hpp"
#include "platform/core/Random.hpp"
#include "platform/physics/BoxVolume.hpp"
#include "platform/scene/Scene.hpp"

void BusStop::Init() {
    pc = scene().FindComponent<RunShip>();
    totalVars = static_cast<int>(gameObject().ChildCount());
    leftVariants.assign(static_cast<std::size_t>(totalVars), nullptr);
    rightVariants.assign(static_cast<std::size_t>(totalVars), nullptr);
    startT = gameObject().Parent();
    for (std::size_t i = 0; i < static_cast<std::size_t>(totalVars); ++i) {
        GameObject& model = gameObject().Child(i);
        // Each model needs at least two children in this order: 0 for the right side, 1 for the
        // left.
        leftVariants[i] = &model.Child(1);
        rightVariants[i] = &model.Child(0);
    }
}

void BusStop::Spawn(bool isLeft) {
    if (isObstacleDisabled) EnableObstacle();
    const auto k = static_cast<std::size_t>(Rand().Range(0, totalVars));
    (isLeft ? leftVariants : rightVariants)[k]->SetActive(true);
    enable = true;
}

void BusStop::FrameStep() {
    if (enable && transform().Position().z <= -30.0f) Disable();
}

void BusStop::Disable() {
    // Gives the colliders back before the object is put away, so that a DisableObstacle lasts for
    // one spawn only.
    if (isObstacleDisabled) EnableObstacle();
    for (std::size_t i = 0; i < static_cast<std::size_t>(totalVars); ++i) {
        leftVariants[i]->SetActive(false);
        rightVariants[i]->SetActive(false);
    }
    gameObject().SetParent(startT);
    enable = false;
    gameObject().SetActive(false);
}

void BusStop::DisableObstacle() {
    isObstacleDisabled = true;
    for (BoxVolume* volume : obstacleColliders) volume->SetEnabled(false);
}

void BusStop::EnableObstacle() {
    for (BoxVolume* volume : obstacleColliders) volume->SetEnabled(true);
    isObstacleDisabled = false;
}

void BusStop::OnTriggerEnter(Volume& other) {
    if (other.gameObject().CompareTag("Player")) pc->StationEnter();
}
