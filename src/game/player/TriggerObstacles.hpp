#pragma once

#include "platform/scene/Component.hpp"

class Obstacle;
class PlayerControl;

// Sits on the ship's trigger volume and hands each contact, by the other object's tag, to the
// ship controller: pickups and stations when they are met, obstacles for as long as they touch.
class TriggerObstacles : public Component {
public:
    void OnStart() override;
    void OnTriggerEnter(Volume& other) override;
    void OnTriggerStay(Volume& other) override;

    PlayerControl* pc = nullptr;

private:
    // Hands the pickup's Obstacle to `hit`; a pickup made without one is logged and left alone.
    void Pickup(const Volume& other, void (PlayerControl::*hit)(Obstacle&));
};
