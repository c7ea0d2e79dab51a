#include "game/services/DailyLaneManager.hpp"

#include "game/core/DailyLane.hpp"
#include "game/core/GameEvents.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/RunOutcome.hpp"
#include "game/save/PlayerRecords.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "platform/core/Random.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/Scene.hpp"

void DailyLaneManager::OnCreate() {
    events_ = scene().FindComponent<GameEvents>();
    if (events_) settled_ = events_->runSettled.Connect([this](const RunOutcome& run) { Settle(run.score); });
}

void DailyLaneManager::Fly() {
    if (!manager || manager->generateStarted || !day_.empty()) return;
    // The date is read once, at the start: a run that crosses midnight stays that day's lane.
    const DateTime today = device->UtcNow();
    day_ = DailyLane::Day(today);
    Rand().Seed(DailyLane::Seed(today));
    ship->stock = true;
    ship->Setup();
    powerUps->stock = true;
    manager->StartGame();
}

void DailyLaneManager::Settle(int score) {
    if (day_.empty()) return;
    records->daily.Attempt(day_, score);
    day_.clear();
    ship->stock = false;
    ship->Setup();
    powerUps->stock = false;
    if (events_) events_->progressChanged.Send();
}
