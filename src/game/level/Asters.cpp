/*
 * Runs a stage in which waiting asteroids are let loose one at a time, faster and at shorter gaps.
 * Init fills a pool of parked asteroids, PreLogick moves some of them into the field, and
 * ObstaclesLogick launches them in random order until none wait, then moves the run to the next
 * stage. PostLogick parks those not yet launched, while RestartLogick also recalls those in flight
 * and resets the pace. A speed of 0 marks an asteroid as waiting, and astersMoves points at the
 * waiting ones.
 */
#include "game/level/Asters.hpp"

#include <algorithm>

#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/world/Move.hpp"
#include "game/world/Obstacle.hpp"
#include "game/world/Pool.hpp"
#include "platform/core/PortableMath.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/ProgressIndicator.hpp"

void LevelGeneration::Asters::Init() {
    gm = owner_.scene().FindComponent<GameMngr>();
    astersMoves.reserve(static_cast<std::size_t>(std::max(maxAstersCount, 0)));
    for (int i = 0; i < maxAstersCount; ++i) {
        const int pick = Rand().Range(0, static_cast<int>(obstacles.size()));
        GameObject& asteroid = Pool::MakeParked(*obstacles[static_cast<std::size_t>(pick)], *obstaclesHolder);
        asteroid.transform().SetLocalPosition(glm::vec3(0.0f));
        asteroid.GetComponent<Obstacle>()->Init();
        const float theta = glm::radians(Rand().Range(-15.0f, 15.0f));
        Move& move = *asteroid.GetComponent<Move>();
        move.speed = 0.0f;
        // A unit vector towards -z, turned by up to 15 degrees either way: 0 gives (0, 0, -1), and
        // 15 gives about (-0.26, 0, -0.97).
        move.direction = {-PortableMath::Sin(theta), 0.0f, -PortableMath::Cos(theta)};
    }
    for (std::size_t i = 0; i < backgroundsHolder->ChildCount(); ++i)
        backgroundsHolder->Child(i).GetComponent<Obstacle>()->Init();
    curSpeed = startSpeed;
    curDelayToNextObstacleSpawn = startDelayToNextObstacleSpawn;
}

void LevelGeneration::Asters::PreLogick() {
    GameInfo.curMultiplayer = GameInfo.astersMultiplayer;
    const int count = Rand().Range(minAstersCount, maxAstersCount);
    astersMoves.clear();
    // Asteroids of an earlier field may still be in flight: the field takes what is parked.
    for (int i = 0; i < count && obstaclesHolder->ChildCount() > 0; ++i) {
        // Index 0 each time, since SetParent below takes the asteroid out of this holder and the
        // next one moves up.
        GameObject& asteroid = obstaclesHolder->Child(0);
        const float x = Rand().Range(-12.0f, 12.0f);
        const float z = Rand().Range(30.0f, 35.0f);
        asteroid.transform().SetPosition({x, 0.0f, z + 11.5f});
        asteroid.SetParent(obstaclesLevelHolder);
        Move& move = *asteroid.GetComponent<Move>();
        move.speed = 0.0f;
        asteroid.SetActive(true);
        astersMoves.push_back(&move);
    }
    nextObstacleSpawnTime = Now() + 10.0f;
    disabled = false;
    progressor->AnimateTo(1.0f);
}

void LevelGeneration::Asters::ObstaclesLogick() {
    if (disabled) return;
    const float now = Now();
    if (now >= nextObstacleSpawnTime) {
        // Tested when the next launch falls due, so the stage ends one gap after the last asteroid
        // leaves, not at once.
        if (astersMoves.empty()) {
            gm->NextStage();
            gm->EndStageCash(150, 300);
            return;
        }
        const auto i = static_cast<std::size_t>(Rand().Range(0, static_cast<int>(astersMoves.size())));
        astersMoves[i]->speed = curSpeed;
        astersMoves.erase(astersMoves.begin() + static_cast<std::ptrdiff_t>(i));
        // The gap shrinks with each launch down to the minimum. PreLogick does not reset it, so a
        // later field in the same run goes on at this pace.
        curDelayToNextObstacleSpawn =
            std::max(curDelayToNextObstacleSpawn - decreaseDelayToNextObstacleSpawn, minDelatToNextObstacleSpawn);
        nextObstacleSpawnTime = now + curDelayToNextObstacleSpawn;
        curSpeed = std::min(curSpeed + stepSpeed, maxSpeed);
    }
    BackgroundStep(now);
}

void LevelGeneration::Asters::BackgroundStep(float now) {
    if (now < nextBackgroundSpawnTime) return;
    SpawnPlanet(*backgroundsHolder, *backgroundsLevelHolder);
    nextBackgroundSpawnTime = now + delayToNextBackgroundSpawn;
}

void LevelGeneration::Asters::PostLogick(bool achivement) {
    if (achivement) PlayerInfo.asterUnlocked = true;
    disabled = true;
    ScoreMult();
    progressor->AnimateTo(0.0f);
    const std::size_t n = obstaclesLevelHolder->ChildCount();
    std::size_t index = 0;
    // A parked child leaves the holder and the next slides into its index, so index grows only
    // past asteroids in flight; step caps the walk at the starting count.
    for (std::size_t step = 0; step < n && index < obstaclesLevelHolder->ChildCount(); ++step) {
        GameObject& child = obstaclesLevelHolder->Child(index);
        const Move* move = child.GetComponent<Move>();
        if (!move) break;
        if (move->speed != 0.0f) {
            ++index;
            continue;
        }
        child.SetActive(false);
        child.SetParent(obstaclesHolder);
    }
}

void LevelGeneration::Asters::RestartLogick() {
    curSpeed = startSpeed;
    curDelayToNextObstacleSpawn = startDelayToNextObstacleSpawn;
    // The field's holder does not scroll, so the flush of the lane misses it: whatever is still
    // out, waiting or in flight, goes back now, and the next field has the whole pool to take from.
    for (std::size_t i = obstaclesLevelHolder->ChildCount(); i-- > 0;)
        if (Obstacle* asteroid = obstaclesLevelHolder->Child(i).GetComponent<Obstacle>()) asteroid->Disable(-1);
    astersMoves.clear();
}
