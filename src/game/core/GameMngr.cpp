#include "game/core/GameMngr.hpp"

#include "game/core/GameEvents.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/RunHud.hpp"
#include "game/core/RunLevel.hpp"
#include "game/core/RunShip.hpp"
#include "game/core/Tally.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"

void GameMngr::OnCreate() { events_ = scene().FindComponent<GameEvents>(); }

void GameMngr::OnStart() {
    lg = scene().FindComponent<RunLevel>();
    uim = scene().FindComponent<RunHud>();
    pc = scene().FindComponent<RunShip>();
    canvas_ = scene().FindComponent<Canvas>();
}

void GameMngr::SendEvent(const char* name) {
    if (canvas_) canvas_->Events().Send(name);
}

void GameMngr::StartGame() {
    if (generateStarted) return;
    if (!lg || !uim || !pc) {
        Schedule("StartGame", 0.1f, [this] { StartGame(); });
        return;
    }
    lg->StartLevelGeneration();
    pc->StartGame();
    uim->HideHold();
    uim->ChangeCashCount();
    uim->UpdateVisibleMult();
    uim->ChangeSpaceMansCount();
    generateStarted = true;
    runStartTime_ = Time().time;
    if (events_) events_->runStarted.Send();
    if (!nextStageWaitCorRun) nextStageWaitCor = StartTask(NextStageWait());
}

Task GameMngr::NextStageWait() {
    nextStageWaitCorRun = true;
    const RunLevel::StageTime bounds = lg->CurrentStageTime();
    co_await WaitSeconds{Rand().Range(bounds.min, bounds.max)};
    // Cleared before NextStage, which would otherwise stop the very task that is calling it.
    nextStageWaitCorRun = false;
    NextStage();
}

void GameMngr::NextStage() {
    lg->NextGeneration();
    if (nextStageWaitCorRun) {
        StopTask(nextStageWaitCor);
        nextStageWaitCorRun = false;
    }
    nextStageWaitCor = StartTask(NextStageWait());
}

void GameMngr::EndStageCash(int min, int max) {
    pc->AddCash(min, max);
    if (events_) events_->cashPaid.Send();
}

void GameMngr::StopGame() {
    lg->StopLevelGeneration();
    pc->StopGame();
    generateStarted = false;
    runSeconds_ = Time().time - runStartTime_;
    if (nextStageWaitCorRun) {
        StopTask(nextStageWaitCor);
        nextStageWaitCorRun = false;
    }
    if (GameInfo.curMoney < 1) {
        RestartGame();
        return;
    }
    if (uim->ShowX3Popup()) {
        offerOpen_ = true;
        return;
    }
    BankRun(false);
}

void GameMngr::BankRun(bool doubled) {
    offerOpen_ = false;
    pc->CollectMoney(doubled);
    RestartGame();
}

void GameMngr::BankOpenOffer() {
    if (offerOpen_) BankRun(false);
}

void GameMngr::RestartGame() {
    // Both ways out of a run come here once its cash is banked, the offer to double it taken or not.
    // The records take the run as it settles and the save follows at once, so the bank, the board,
    // the history and the achievements reach the disk in one write: a session that ends (or is
    // killed) during the restart never leaves a banked run off the records.
    if (events_) {
        events_->runSettled.Send(
            RunOutcome{GameInfo.curScore, Tally::Add(0, GameInfo.BankedCash()), Tally::Whole(runSeconds_)});
        events_->progressChanged.Send();
    }
    SendEvent("LoadScreen");
    GameInfo.curMultiplayer = 1.0f;
    GameInfo.curRestart += 1;
    Schedule("RestartEnd", 2.0f, [this] { RestartEnd(); });
}

void GameMngr::RestartEnd() {
    SendEvent("ShowRunStats");
    lg->RestartLevelGeneration();
    pc->RestartGame();
    uim->ShowHold();
    uim->ChangeCashCount();
    uim->ChangeSpaceMansCount();
    Schedule("SendReports", 1.0f, [this] { SendReports(); });
}

void GameMngr::SendReports() { uim->SendReports(true); }
