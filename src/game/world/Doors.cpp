/*
 * Plays the opening or closing animation as a "Player" volume enters or leaves. OnStart fetches
 * anim, so it must run before the first trigger event.
 */
#include "game/world/Doors.hpp"

#include "platform/physics/Volume.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/scene/GameObject.hpp"

void Doors::OnStart() { anim = gameObject().GetComponent<AnimationController>(); }

void Doors::OnTriggerEnter(Volume& other) {
    if (other.gameObject().CompareTag("Player")) anim->Play("Doors_open");
}

void Doors::OnTriggerExit(Volume& other) {
    if (other.gameObject().CompareTag("Player")) anim->Play("Doors_close");
}
