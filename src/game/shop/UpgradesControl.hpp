#pragma once

#include <array>

#include "game/shop/ShopItem.hpp"
#include "game/shop/Upgrade.hpp"
#include "game/shop/UpgradeSave.hpp"
#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class GameEvents;
class ModelControls;
class PlayerControl;

// The ship types; the taxi is the only one.
enum class Car { Taxi = 0 };

// The ship's upgrade table: six tracks, each shown in its shop row, bought with the player's
// total cash, and pushed into the ship controller and the ship model whenever they change.
// Track order (buy buttons, GetUpgrades, the save record): mainSpeed, sideSpeed, backSpeed,
// startSpeed, hullStrength, bottomLine.
class UpgradesControl : public Component {
public:
    static constexpr int kTracks = 6;

    void OnCreate() override;
    void OnStart() override;

    // Refreshes the six rows and pushes every value into the ship; until the ship controller and
    // model are known it retries itself every 0.1 s.
    void Setup();
    // Takes the owned flags of a loaded record; level 0 of every track stays owned.
    void LoadSave(const CarUpgradesSave& carUpgradesSave);
    std::array<Upgrade*, kTracks> GetUpgrades();
    std::array<const Upgrade*, kTracks> GetUpgrades() const;
    // Lights one bar per level bought beyond level 0.
    void SetupImages(const Upgrade& upgrade, const ShopItem& item);
    // Buys the next level of track `what` (0 to 5); any other index logs "bug".
    void UpgradePart(int what);

    // True while the stock ship flies (the daily lane's): Setup pushes level 0 of every track
    // into the ship, whatever is owned; the shop rows still show what is.
    bool stock = false;
    PlayerControl* pc = nullptr;
    ModelControls* mc = nullptr;
    Car taxi = Car::Taxi;
    ShopItem mainSpeedItem;
    ShopItem sideSpeedItem;
    ShopItem backSpeedItem;
    ShopItem startSpeedItem;
    ShopItem hullStrengthItem;
    ShopItem bottomLineItem;
    Upgrade mainSpeed;
    Upgrade sideSpeed;
    Upgrade backSpeed;
    Upgrade startSpeed;
    Upgrade hullStrength;
    Upgrade bottomLine;

private:
    GameEvents* events_ = nullptr;
    Connection languageChanged_;
    std::array<const ShopItem*, kTracks> Items() const;
};
