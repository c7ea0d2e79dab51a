/*
 * Runs the battle stage as five independent spawners: obstacles, space men, stations, backgrounds
 * and far-off battles. Each has its own clock and, once due, takes a random parked object from its
 * pool, places it in the level and sets the next time. The clock is set only after a successful
 * spawn, so an empty pool means another try on the next frame. Init must come first, as it fills
 * the pools and counts the recipes; PreLogick then sets the clocks and PostLogick stops the
 * spawning.
 */
#include "game/level/Battle.hpp"

#include "game/core/GameInfo.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelMove.hpp"
#include "game/world/BusStop.hpp"
#include "game/world/Obstacle.hpp"
#include "game/world/Pool.hpp"
#include "game/world/WarpObstacle.hpp"
#include "platform/scene/Scene.hpp"

// The space man and station pools are handed in ready for use and are not filled here. The recipe
// lists and the holders of the other four pools must be set before this call.
void LevelGeneration::Battle::Init(GameObject& _spacemansHolder, GameObject& _spacemansLevelHolder,
                                   GameObject& _stationsHolder, GameObject& _stationsLevelHolder, LevelMove& _lm) {
    lm = &_lm;
    spacemansHolder = &_spacemansHolder;
    spacemansLevelHolder = &_spacemansLevelHolder;
    stationsHolder = &_stationsHolder;
    stationsLevelHolder = &_stationsLevelHolder;
    // These count recipes, not pooled copies, and weigh the choice between static and movable
    // obstacles in AllObstaclesLogick.
    totalObstaclesCount = static_cast<int>(staticObstacles.size() + movableObstacles.size());
    staticObstaclesCount = static_cast<int>(staticObstacles.size());
    FillPool(staticObstacles, staticObstaclesPool, *staticObstaclesHolder);
    FillPool(movableObstacles, movableObstaclesPool, *movableObstaclesHolder);
    FillPool(backgorunds, 1, *backgorundsHolder);
    FillPool(farBattlls, farBattlesPool, *farBattleHolder);
}

void LevelGeneration::Battle::FillPool(const std::vector<const Template*>& recipes, int copies, GameObject& holder) {
    // Each recipe gives the same number of copies, so with a full pool a random take favours none
    // of them.
    for (const Template* recipe : recipes) {
        for (int i = 0; i < copies; ++i) {
            GameObject& copy = Pool::MakeParked(*recipe, holder);
            copy.transform().SetLocalPosition(glm::vec3(0.0f));
            // A movable obstacle without a lifetime returns by its despawn line instead, so
            // every kind needs the Init of whichever it has.
            if (WarpObstacle* warp = copy.GetComponent<WarpObstacle>())
                warp->Init();
            else if (Obstacle* obstacle = copy.GetComponent<Obstacle>())
                obstacle->Init();
        }
    }
}

void LevelGeneration::Battle::PreLogick() {
    // The table needs at least one step; without one the lane keeps its speed.
    if (!LevelGeneration::instance->difficultSpeedStages.empty())
        lm->obstaclesSpeed = LevelGeneration::instance->difficultSpeedStages.back();
    GameInfo.curMultiplayer = GameInfo.battleMultiplayer;
    disabled = false;
    const float now = Now();
    // Zero makes the background and the far-off battle due on the first frame, while the other
    // three clocks start with a delay.
    nextBackgroundSpawnTime = 0.0f;
    nextFarbattleSpawnTime = 0.0f;
    nextObstaclesSpawn = now + delayToObstaclesSpawn;
    nextSpacemanSpawnTime = now + Rand().Range(minDelayToSpacemansSpawn, maxDelayToSpacemansSpawn);
    nextStationSpawnTime = now + Rand().Range(minDelayToStationSpawn, maxDelayToStationSpawn);
}

void LevelGeneration::Battle::ObstaclesLogick() {
    if (disabled) return;
    AllObstaclesLogick();
    SpacemansLogick();
    StationsLogick();
    BackgroundLogick();
    FarbattleLogick();
}

void LevelGeneration::Battle::AllObstaclesLogick() {
    const float now = Now();
    if (now < nextObstaclesSpawn) return;
    // With 3 static and 5 movable recipes, r runs from 0 to 7 and 0 to 2 means static. If the
    // chosen pool is empty, the next frame draws r afresh and may pick the other kind.
    const int r = Rand().Range(0, totalObstaclesCount);
    if (r < staticObstaclesCount) {
        GameObject* obstacle = Pool::TakeRandom(*staticObstaclesHolder, Rand());
        if (!obstacle) return;  // drawn again next frame
        Pool::Spawn(*obstacle, *staticObstaclesLevelHolder, {0.0f, 0.0f, 31.4f});
        // Static recipes must carry a WarpObstacle, as it is used here without a check; for
        // movable ones it is optional.
        obstacle->GetComponent<WarpObstacle>()->Spawn();
    } else {
        GameObject* obstacle = Pool::TakeRandom(*movableObstaclesHolder, Rand());
        if (!obstacle) return;
        WarpObstacle* warp = obstacle->GetComponent<WarpObstacle>();
        // Whole numbers from 50 to 99 for an obstacle with a WarpObstacle; one without it starts
        // at 200 and needs no Spawn call of its own.
        const float z = warp ? static_cast<float>(Rand().Range(50, 100)) : 200.0f;
        Pool::Spawn(*obstacle, *movableObstaclesLevelHolder, {0.0f, 0.0f, z});
        if (warp) warp->Spawn();
    }
    nextObstaclesSpawn = now + delayToObstaclesSpawn;
}

void LevelGeneration::Battle::SpacemansLogick() {
    const float now = Now();
    if (now < nextSpacemanSpawnTime) return;
    GameObject* man = Pool::TakeRandom(*spacemansHolder, Rand());
    // Returning before the clock is set keeps the space man due, so he appears as soon as one is
    // parked again.
    if (!man) return;
    const float x = Rand().Range(-10.0f, 11.0f);
    Pool::Spawn(*man, *spacemansLevelHolder, {x, 0.0f, 40.0f});
    nextSpacemanSpawnTime = now + Rand().Range(minDelayToSpacemansSpawn, maxDelayToSpacemansSpawn);
}

void LevelGeneration::Battle::StationsLogick() {
    const float now = Now();
    if (now < nextStationSpawnTime) return;
    GameObject* station = Pool::TakeRandom(*stationsHolder, Rand());
    if (!station) return;
    const float d = Rand().Range(5.0f, 9.0f);
    // The side is an even draw of 0 or 1, and d is the distance from the middle: d = 7 on the left
    // gives x = -7. The BusStop is told the same side, so the two must stay in step.
    const bool left = Rand().Range(0, 2) == 1;
    Pool::Spawn(*station, *stationsLevelHolder, {left ? -d : d, 0.0f, 200.0f});
    station->GetComponent<BusStop>()->Spawn(left);
    nextStationSpawnTime = now + Rand().Range(minDelayToStationSpawn, maxDelayToStationSpawn);
}

void LevelGeneration::Battle::BackgroundLogick() {
    const float now = Now();
    if (now < nextBackgroundSpawnTime) return;
    GameObject* background = Pool::TakeRandom(*backgorundsHolder, Rand());
    if (!background) return;
    const float x = Rand().Range(-5.0f, 5.0f);
    // The holder's world height is the lowest a background can appear: with the holder at -50, y
    // falls between -50 and 50.
    const float h = backgroundsLevelHolder->transform().Position().y;
    const float y = Rand().Range(h, h + 100.0f);
    const float rx = Rand().Range(-20.0f, 20.0f);
    const float ry = Rand().Range(-90.0f, 90.0f);
    const float rz = Rand().Range(-20.0f, 20.0f);
    background->transform().SetEulerAngles({rx, ry, rz});  // kept through the re-parent
    Pool::Spawn(*background, *backgroundsLevelHolder, {x, y, 300.0f});
    nextBackgroundSpawnTime = now + delayToBackgroundSpawn;
}

void LevelGeneration::Battle::FarbattleLogick() {
    const float now = Now();
    if (now < nextFarbattleSpawnTime) return;
    GameObject* battle = Pool::TakeRandom(*farBattleHolder, Rand());
    if (!battle) return;
    const float x = Rand().Range(-50.0f, 50.0f);
    // Far-off battles appear exactly at their holder's height and are turned about the vertical
    // axis only, so they stay level.
    const float y = farBattleLevelHolder->transform().Position().y;
    const float ry = Rand().Range(-180.0f, 180.0f);
    battle->transform().SetEulerAngles({0.0f, ry, 0.0f});
    Pool::Spawn(*battle, *farBattleLevelHolder, {x, y, 500.0f});
    nextFarbattleSpawnTime = now + delayToFarbattleSpawn;
}

// The unlock flag is only ever set here, not cleared, so a stage left without the achievement
// keeps an earlier unlock. Objects already out are not parked here, and the lane speed set by
// PreLogick is not put back.
void LevelGeneration::Battle::PostLogick(bool achivement) {
    if (achivement) PlayerInfo.battleUnlocked = true;
    disabled = true;
    ScoreMult();
}
