#pragma once

#include <functional>

#include "platform/tasks/Task.hpp"
#include "platform/tasks/TaskHandle.hpp"

class Component;
class GameEvents;
class Obstacle;
class ShipSteering;

// The three timed power-ups, a part of the ship controller: a pickup switches its power-up on
// for the duration its upgrade track gives (a second pickup starts the time again), shows it on
// the ship model, and switches it off when the time is up or the run ends.
class ShipPowerUps {
public:
    ShipPowerUps(Component& ship, ShipSteering& steering) : ship_(ship), steering_(steering) {}
    ShipPowerUps(const ShipPowerUps&) = delete;
    ShipPowerUps& operator=(const ShipPowerUps&) = delete;

    void ShieldHit(Obstacle& obst);
    void MagnetHit(Obstacle& obst);
    void ScoreMultHit(Obstacle& obst);

    bool shieldBonusCorRun = false;
    TaskHandle shieldBonusCor;
    bool magnetBonusCorRun = false;
    TaskHandle magnetBonusCor;
    bool scoreMultBonusCorRun = false;
    TaskHandle scoreMultBonusCor;
    // The duration in seconds of a power-up, by its track in the power-up table (0 shield,
    // 1 magnet, 2 scoreMult); read when the power-up starts. Content wires it to that table.
    std::function<float(int track)> powerUpDuration;

protected:
    // The ship controller's hooks and its part of a run's end.
    void UseEvents(GameEvents* events) { events_ = events; }
    // Ends all three and takes their flags down.
    void StopPowerUps();

private:
    // What tells the three power-ups apart: their fields, flag, track and visual.
    struct PowerUp;
    static const PowerUp kShield;
    static const PowerUp kMagnet;
    static const PowerUp kScoreMult;

    Task ShieldBonus();
    Task MagnetBonus();
    Task ScoreMultBonus();
    // The routine of all three: on for the track's duration, then off.
    Task Bonus(const PowerUp& kind);
    // Ends the power-up's task if it runs and switches its visual off; true when it ran.
    bool StopBonus(const PowerUp& kind);

    Component& ship_;
    ShipSteering& steering_;
    GameEvents* events_ = nullptr;
};
