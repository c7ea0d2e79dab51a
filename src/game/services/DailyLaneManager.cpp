#include "game/services/DailyLaneManager.hpp"

#include "game/core/DailyLane.hpp"
#include "game/core/GameEvents.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/RunOutcome.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/save/PlayerRecords.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "game/world/GhostShip.hpp"
#include "platform/core/Random.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

void DailyLaneManager::OnCreate() {
    path_.reserve(DailyRecords::kGhostSamples);  // once: the frames of a lane write into it
    events_ = scene().FindComponent<GameEvents>();
    if (events_) settled_ = events_->runSettled.Connect([this](const RunOutcome& run) { Settle(run.score); });
}

void DailyLaneManager::Fly() {
    if (!manager || manager->generateStarted || !day_.empty()) return;
    // The date is read once, at the start: a run that crosses midnight stays that day's lane.
    const DateTime today = device->UtcNow();
    day_ = DailyLane::Day(today);
    Rand().Seed(DailyLane::Seed(today));
    if (LevelGeneration::instance) LevelGeneration::instance->BeginLane();
    ship->stock = true;
    ship->Setup();
    powerUps->stock = true;
    path_.clear();
    start_ = Time().time;
    if (const DailyRecords::Day* best = records->daily.Find(day_); best && ghost && GameSettings.ghost)
        ghost->Follow(best->ghost);
    manager->StartGame();
}

void DailyLaneManager::LateFrameStep() {
    if (day_.empty() || !manager->generateStarted || path_.size() >= DailyRecords::kGhostSamples) return;
    // Sample k at the first frame whose time since the start reaches k / rate, give or take a
    // thousandth of a sample for the sum of frame lengths: a ghost flown at the same pace meets
    // each sample in the frame it was taken.
    const double samples = (Time().time - start_) * DailyRecords::kGhostRate + 1e-3;
    while (path_.size() <= samples && path_.size() < DailyRecords::kGhostSamples)
        path_.push_back(shipBody->transform().Position());
}

void DailyLaneManager::Settle(int score) {
    if (day_.empty()) return;
    records->daily.Attempt(day_, score, path_);
    day_.clear();
    if (ghost) ghost->Stop();
    ship->stock = false;
    ship->Setup();
    powerUps->stock = false;
    if (events_) events_->progressChanged.Send();
}
