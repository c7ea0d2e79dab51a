/*
 * Finds the PlayerControl at start and routes trigger contacts to it by tag, ignoring other tags.
 * The handlers use pc unchecked, so the scene must hold a PlayerControl before the first contact.
 */
#include "game/player/TriggerObstacles.hpp"

#include "game/player/PlayerControl.hpp"
#include "game/world/Obstacle.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/Volume.hpp"
#include "platform/scene/Scene.hpp"

void TriggerObstacles::OnStart() { pc = scene().FindComponent<PlayerControl>(); }

void TriggerObstacles::OnTriggerEnter(Volume& other) {
    const GameObject& go = other.gameObject();
    if (go.CompareTag("spaceMan")) pc->SpaceManHit(other);
    if (go.CompareTag("cash")) Pickup(other, &PlayerControl::CashHit);
    if (go.CompareTag("warpStation")) pc->StationEnter();
    if (go.CompareTag("shield")) Pickup(other, &PlayerControl::ShieldHit);
    if (go.CompareTag("magnet")) Pickup(other, &PlayerControl::MagnetHit);
    if (go.CompareTag("scoreMult")) Pickup(other, &PlayerControl::ScoreMultHit);
}

void TriggerObstacles::OnTriggerStay(Volume& other) {
    if (other.gameObject().CompareTag("obstacle")) pc->ObstacleHit(other.gameObject());
}

// Through the member pointer the four pickup tags share one lookup and one null check, so a
// handler receives a reference only when the component exists.
void TriggerObstacles::Pickup(const Volume& other, void (PlayerControl::*hit)(Obstacle&)) {
    const GameObject& go = other.gameObject();
    if (Obstacle* obst = go.GetComponent<Obstacle>()) {
        (pc->*hit)(*obst);
        return;
    }
    Log::Line("pickup " + go.Name() + " tagged " + go.Tag() + " has no Obstacle");
}
