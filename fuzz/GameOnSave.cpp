#include "GameOnSave.hpp"

#include "game/save/SaveManager.hpp"
#include "platform/device/FixedReachability.hpp"
#include "platform/device/SettableClock.hpp"
#include "platform/scene/Scene.hpp"

namespace {
const DateTime kDate{2026, 1, 1, 12, 0, 0};
// The load screen ends five seconds after the load.
constexpr float kStartUpSeconds = 6.0f;
}  // namespace

GameOnSave::GameOnSave(SaveStore& store) {
    device_.SetClock(std::make_unique<SettableClock>(kDate));
    device_.SetReachability(std::make_unique<FixedReachability>(Reachability::Reachable));
    launch_.Start(GameServices{device_, store}, 1);
}

void GameOnSave::PlayStartUp() {
    // Long frames: the hold screen has nothing that needs short ones, and each costs the same.
    for (float played = 0.0f; played < kStartUpSeconds; played += Scene::kMaxFrameDelta)
        game().scene().Tick(Scene::kMaxFrameDelta);
}

void GameOnSave::Save() { SaveManager::instance->SaveGame(); }
