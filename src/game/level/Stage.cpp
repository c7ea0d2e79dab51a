/*
 * Gives the stages their shared clock, random numbers, planet spawning and end-of-stage reward,
 * all through the owning generator.
 */
#include "game/level/Stage.hpp"

#include "game/core/GameEvents.hpp"
#include "game/core/GameInfo.hpp"
#include "game/world/Pool.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/Scene.hpp"

void LevelGeneration::Stage::ScoreMult() {
    // Starting from 1, three calls show 2, 4 and 8 and add 45 points per second; further calls
    // change nothing.
    if (GameInfo.curVisibleMult > 7) return;
    GameInfo.curVisibleMult *= 2;
    GameInfo.pointsPerSecond += 15.0f;
    if (owner_.events_) owner_.events_->visibleMultChanged.Send(GameInfo.curVisibleMult, GameInfo.scoreMultOn);
}

float LevelGeneration::Stage::Now() const { return owner_.Time().Now(); }

Random& LevelGeneration::Stage::Rand() const { return owner_.Rand(); }

void LevelGeneration::Stage::SpawnPlanet(GameObject& pool, GameObject& scroller) {
    // With no planet free, planetSpacing still remembers the last one placed.
    if (GameObject* planet = Pool::TakeRandom(pool, Rand())) {
        const float drawn = Rand().Range(-PlanetSpacing::kDrawnReach, PlanetSpacing::kDrawnReach);
        Pool::Spawn(*planet, scroller, {owner_.planetSpacing.Place(drawn), -170.0f, 250.0f});
    }
}
