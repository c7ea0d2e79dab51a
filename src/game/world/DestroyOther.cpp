/*
 * Hands volumes tagged "obstacle" to their Obstacle component, whose DestroyEffect ignores those
 * not destroyable; a tagged object without one is skipped.
 */
#include "game/world/DestroyOther.hpp"

#include "game/world/Obstacle.hpp"
#include "platform/physics/Volume.hpp"
#include "platform/scene/GameObject.hpp"

void DestroyOther::OnTriggerEnter(Volume& other) {
    if (!other.gameObject().CompareTag("obstacle")) return;
    if (Obstacle* obstacle = other.gameObject().GetComponent<Obstacle>()) obstacle->DestroyEffect();
}
