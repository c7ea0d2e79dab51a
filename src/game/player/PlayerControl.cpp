/*
 * Passes scene callbacks and the run's start, stop and restart on to the steering, contact and
 * power-up parts, which do the work.
 */
#include "game/player/PlayerControl.hpp"

#include "game/core/GameEvents.hpp"
#include "platform/scene/Scene.hpp"

void PlayerControl::OnCreate() {
    instance = this;
    GameEvents* events = scene().FindComponent<GameEvents>();
    ShipContacts::UseEvents(events);
    ShipPowerUps::UseEvents(events);
}

void PlayerControl::OnDestroy() {
    // Cleared only while it still points here, so destroying an older ship doesn't drop a newer
    // one.
    if (instance == this) instance = nullptr;
}

void PlayerControl::OnStart() {
    FindPartners();
    TakeStartPose();
}

void PlayerControl::FrameStep() { SteerFrame(); }

void PlayerControl::StartGame() {
    StartSteering();
    StartEarning();
}

void PlayerControl::StopGame() {
    SettleRun();
    StopSteering();
    StopPowerUps();
}

void PlayerControl::RestartGame() { ReturnToStart(); }
