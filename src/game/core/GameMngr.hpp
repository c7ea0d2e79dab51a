#pragma once

#include "platform/scene/Component.hpp"

class Canvas;
class GameEvents;
class RunHud;
class RunLevel;
class RunShip;

// Sequences a run: starts it from the hold button, times each stage, moves the level on to the
// next stage, ends the run at the fatal hit, banks or offers to double the cash, and prepares
// the next run behind the load screen.
class GameMngr : public Component {
public:
    void OnCreate() override;
    void OnStart() override;

    void StartGame();
    void StopGame();
    void NextStage();
    void EndStageCash(int min, int max);
    // The one place a run's cash reaches the bank: the double-cash offer's answer (`doubled` when
    // its reward was earned), or the end of a run without the offer; then RestartGame.
    void BankRun(bool doubled);
    // Banks the run whose double-cash offer is still open, not doubled: the player leaves without
    // answering it, and the run's cash and record must not leave with the window.
    void BankOpenOffer();
    void RestartGame();
    void RestartEnd();
    void SendReports();

    Task NextStageWait();

    // The ship, the lane and the HUD, reached through what the run needs of each.
    RunShip* pc = nullptr;
    RunLevel* lg = nullptr;
    RunHud* uim = nullptr;
    bool generateStarted = false;
    TaskHandle nextStageWaitCor;
    bool nextStageWaitCorRun = false;

private:
    void SendEvent(const char* name);

    Canvas* canvas_ = nullptr;
    GameEvents* events_ = nullptr;
    double runStartTime_ = 0.0;  // game time of the run's start
    double runSeconds_ = 0.0;    // how long the last run lasted
    bool offerOpen_ = false;     // the double-cash offer waits for its answer; the cash is not banked yet
};
