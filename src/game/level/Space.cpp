/*
 * Spawns obstacles, men, stations and background planets, each kind on its own timer. Init fills
 * the obstacle pool and must come before any restart, PreLogick arms the stage, ObstaclesLogick
 * then works the timers each frame, and PostLogick switches it off. The generator's ramp shortens
 * the obstacle and man intervals as the run goes on.
 */
#include "game/level/Space.hpp"

#include "game/core/GameInfo.hpp"
#include "game/world/BusStop.hpp"
#include "game/world/Obstacle.hpp"
#include "game/world/Pool.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/Scene.hpp"

namespace {
// The chance rolls: c succeeds for the rolls 0 to c of [0, 101).
bool Roll(Random& random, int chance) { return random.Range(0, 101) <= chance; }
}  // namespace

void LevelGeneration::Space::Init(GameObject& obstaclesT_, GameObject& mansHolder_, GameObject& stationsHolder_,
                                  LevelGeneration& lg_) {
    obstaclesT = &obstaclesT_;
    mansHolder = &mansHolder_;
    stationsHolder = &stationsHolder_;
    lg = &lg_;
    // The ramp overwrites both intervals, so their starting values are kept for RestartLogick.
    startObstacelsSpawnRate = delayToNextObstacleSpawn;
    startSpaceMansSpawnRate = delayToNextManSpawn;
    for (const Template* recipe : obstacles) {
        for (int i = 0; i < eachObstacleCount; ++i) {
            GameObject& copy = Pool::MakeParked(*recipe, *holder);
            copy.transform().SetLocalPosition(glm::vec3(0.0f));
            copy.GetComponent<Obstacle>()->Init();
        }
    }
    for (std::size_t i = 0; i < backgroundsHolder->ChildCount(); ++i)
        backgroundsHolder->Child(i).GetComponent<Obstacle>()->Init();
}

void LevelGeneration::Space::PreLogick() {
    // The ramps start with the first visit of a run; later visits only lift the pause that
    // PostLogick set.
    if (isFirst) {
        isFirst = false;
        lg->StartDifCor();
    }
    lg->pauseDifCors = false;
    GameInfo.curMultiplayer = GameInfo.spaceMultiplayer;
    startStationSpawnChance = curStationSpawnChance = chanceToStationSpawn;
    startChance = curChance = chanceToManSpawn;
    const float now = Now();
    // Each timer starts a full interval ahead, so nothing from these three pools appears at once.
    // The planet timer is left as it was.
    nextObstacleSpawnTime = now + delayToNextObstacleSpawn;
    nextManSpawnTime = now + delayToNextManSpawn;
    nextStationSpawnTime = now + delayToNextStationSpawn;
    disabled = false;
}

void LevelGeneration::Space::ObstaclesLogick() {
    if (disabled) return;
    ObstaclesLevelLogick();
    SpaceMansLevelLogick();
    StationsLevelLogick();
    BackgroundsLevelLogick();
}

void LevelGeneration::Space::ObstaclesLevelLogick() {
    const float now = Now();
    if (now < nextObstacleSpawnTime) return;
    if (GameObject* obstacle = Pool::TakeRandom(*holder, Rand())) {
        const float x = Rand().Range(-10.0f, 11.0f);
        Pool::Spawn(*obstacle, *obstaclesT, {x, 0.0f, 40.0f});
    }
    // Restarted even when the pool had nothing free, so a missed spawn is dropped and not retried
    // next frame.
    nextObstacleSpawnTime = now + delayToNextObstacleSpawn;
}

void LevelGeneration::Space::SpaceMansLevelLogick() {
    const float now = Now();
    if (now < nextManSpawnTime) return;
    // Each failed roll raises the chance for the next. A chance of 10 succeeds on 0 to 10, 11
    // rolls of 101. If the roll succeeds but no man is free, the raised chance stays.
    if (!Roll(Rand(), curChance)) {
        curChance += increaceChange;
    } else if (GameObject* man = Pool::TakeRandom(*mansHolder, Rand())) {
        const float x = Rand().Range(-10.0f, 11.0f);
        Pool::Spawn(*man, *obstaclesT, {x, 0.0f, 40.0f});
        curChance = startChance;
    }
    nextManSpawnTime = now + delayToNextManSpawn;
}

void LevelGeneration::Space::StationsLevelLogick() {
    const float now = Now();
    if (now < nextStationSpawnTime) return;
    if (!Roll(Rand(), curStationSpawnChance)) {
        curStationSpawnChance += increaceStationSpawnChance;
    } else if (GameObject* station = Pool::TakeRandom(*stationsHolder, Rand())) {
        // The station stands 5 to 9 units to one side, and BusStop is told which side after it has
        // been placed.
        const float d = Rand().Range(5.0f, 9.0f);
        const bool left = Rand().Range(0, 2) == 1;
        Pool::Spawn(*station, *obstaclesT, {left ? -d : d, 0.0f, 200.0f});
        station->GetComponent<BusStop>()->Spawn(left);
        curStationSpawnChance = startStationSpawnChance;
    }
    nextStationSpawnTime = now + delayToNextStationSpawn;
}

void LevelGeneration::Space::BackgroundsLevelLogick() {
    const float now = Now();
    if (now < nextBackgroundSpawnTime) return;
    SpawnPlanet(*backgroundsHolder, *backgroundsMove);
    nextBackgroundSpawnTime = now + delayToNextBackgroundSpawn;
}

void LevelGeneration::Space::PostLogick(bool /*achivement*/) {
    disabled = true;
    // Time spent in other stages must not count towards the next difficulty step.
    lg->pauseDifCors = true;
    ScoreMult();
}

void LevelGeneration::Space::RestartLogick() {
    isFirst = true;
    delayToNextObstacleSpawn = startObstacelsSpawnRate;
    delayToNextManSpawn = startSpaceMansSpawnRate;
}
