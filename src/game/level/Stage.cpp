#include "game/level/Stage.hpp"

#include "game/core/GameInfo.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/scene/Scene.hpp"

void LevelGeneration::Stage::ScoreMult() {
    if (GameInfo.curVisibleMult > 7) return;
    GameInfo.curVisibleMult *= 2;
    GameInfo.pointsPerSecond += 15.0f;
    if (UIManager::instance) UIManager::instance->UpdateVisibleMult();
}

float LevelGeneration::Stage::Now() const { return owner_.Time().Now(); }

Random& LevelGeneration::Stage::Rand() const { return owner_.Rand(); }
