#pragma once

// The ship as the run controller and the stations reach it; the ship controller is it.
class RunShip {
public:
    virtual void StartGame() = 0;
    virtual void StopGame() = 0;
    virtual void RestartGame() = 0;
    // A random award in [min, max), times the stage's cash multiplier.
    virtual void AddCash(int min, int max) = 0;
    // Banks the run's cash, doubled or not.
    virtual void CollectMoney(bool isX2) = 0;
    virtual void StationEnter() = 0;

protected:
    RunShip() = default;
    ~RunShip() = default;
    RunShip(const RunShip&) = delete;
    RunShip& operator=(const RunShip&) = delete;
};
