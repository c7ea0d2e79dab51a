/*
 * The Obstacle list is gathered once at creation; each activation switches all their objects back
 * on.
 */
#include "game/world/ObstaclesEnabler.hpp"

#include "game/world/Obstacle.hpp"
#include "platform/scene/GameObject.hpp"

void ObstaclesEnabler::OnCreate() { gameObject().GetComponentsInChildren(obstacles); }

void ObstaclesEnabler::OnActivate() {
    for (Obstacle* obstacle : obstacles) obstacle->gameObject().SetActive(true);
}
