/*
 * The object destroys itself at world z -15 or below, or on contact with a "Player" volume if
 * trigger is set.
 */
#include "game/world/Destroy.hpp"

#include "platform/physics/Volume.hpp"
#include "platform/scene/Scene.hpp"

void Destroy::FrameStep() {
    if (transform().Position().z <= -15.0f) scene().Destroy(gameObject());
}

void Destroy::OnTriggerEnter(Volume& other) {
    if (trigger && other.gameObject().CompareTag("Player")) scene().Destroy(gameObject());
}
