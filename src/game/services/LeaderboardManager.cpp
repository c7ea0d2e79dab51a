#include "game/services/LeaderboardManager.hpp"

#include "game/core/GameEvents.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/save/PlayerRecords.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

void LeaderboardManager::OnCreate() {
    instance = this;
    events_ = scene().FindComponent<GameEvents>();
    if (!events_) return;
    started_ = events_->runStarted.Connect([this] { stages_ = 0; });
    entered_ = events_->stageBegun.Connect([this](std::string_view name) {
        if (const std::optional<int> stage = LevelGeneration::StageNamed(name)) stages_ |= 1 << *stage;
    });
    // On the records as it settles, before the save that follows it: the bank and the run's row
    // go to the disk together.
    settled_ = events_->runSettled.Connect([this](const RunOutcome& run) {
        if (records) records->Add(RunRecord{run.score, device->Now(), stages_, run.cash, run.seconds});
    });
}

void LeaderboardManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool LeaderboardManager::ShowLeaderboard() const {
    if (!screen) return false;
    screen->SetActive(true);
    return true;
}
