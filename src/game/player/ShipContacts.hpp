#pragma once

#include "platform/tasks/Task.hpp"
#include "platform/tasks/TaskHandle.hpp"

class Component;
class GameEvents;
class GameMngr;
class GameObject;
class MixerSnapshot;
class Obstacle;
class ShipSteering;
class Volume;

// What the ship touches and the cash it earns, a part of the ship controller: space men,
// stations, cash pickups and the fatal obstacle; the latest cash award is held back for half a
// second, so that a crash right after a pickup takes it back. It announces what changed (the
// HUD's counters, the pickup notices) through the game's events.
class ShipContacts {
public:
    ShipContacts(Component& ship, ShipSteering& steering) : ship_(ship), steering_(steering) {}
    ShipContacts(const ShipContacts&) = delete;
    ShipContacts& operator=(const ShipContacts&) = delete;

    void ObstacleHit(GameObject& go);
    // A random award in [min, max), times the stage's cash multiplier, held back for 0.5 s.
    void AddCash(int min, int max);
    void CashHit(Obstacle& obst);
    void SpaceManHit(Volume& other);
    // Banks the run's cash, doubled or not.
    void CollectMoney(bool isX2);
    // Banks a reward outside a run.
    void CollectMoney(int value);
    void StationEnter();

    GameMngr* gm = nullptr;
    TaskHandle holdCashCor;
    bool holdCashCorRun = false;
    int holdedCash = 0;
    MixerSnapshot* AMSDefault = nullptr;
    MixerSnapshot* AMSEffect = nullptr;

protected:
    // The ship controller's hooks and its part of a run's start and end.
    void UseEvents(GameEvents* events) { events_ = events; }
    void FindPartners();
    void StartEarning();
    // Settles the run's totals: delivered space men, the record.
    void SettleRun();

private:
    Task HoldCash(int cash);
    void RemoveHoldCash();

    Component& ship_;
    ShipSteering& steering_;
    GameEvents* events_ = nullptr;
};
