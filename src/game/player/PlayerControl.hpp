#pragma once

#include "game/core/RunShip.hpp"
#include "game/player/ShipContacts.hpp"
#include "game/player/ShipPowerUps.hpp"
#include "game/player/ShipSteering.hpp"
#include "platform/scene/Component.hpp"

class GameObject;
class Obstacle;
class Volume;

// The ship controller: the scene component that puts the ship's three concerns together, each
// with its fields and operations under the names the run knows them by: steering and the
// camping watch (ShipSteering), what the ship touches and the cash it earns (ShipContacts), and
// the timed power-ups (ShipPowerUps). It does the ship's part of starting, stopping and
// restarting a run.
class PlayerControl : public Component, public RunShip, public ShipSteering, public ShipContacts, public ShipPowerUps {
public:
    static inline PlayerControl* instance = nullptr;

    // Each part is given the ship it belongs to and, built before them, the steering they read.
    PlayerControl()
        : ShipSteering(static_cast<Component&>(*this)),
          ShipContacts(static_cast<Component&>(*this), static_cast<ShipSteering&>(*this)),
          ShipPowerUps(static_cast<Component&>(*this), static_cast<ShipSteering&>(*this)) {}

    void OnCreate() override;
    void OnStart() override;
    void FrameStep() override;
    void OnDestroy() override;

    void StartGame() override;
    void StopGame() override;
    void RestartGame() override;
    void AddCash(int min, int max) override { ShipContacts::AddCash(min, max); }
    using ShipContacts::CollectMoney;
    void CollectMoney(bool isX2) override { ShipContacts::CollectMoney(isX2); }
    void StationEnter() override { ShipContacts::StationEnter(); }
};
