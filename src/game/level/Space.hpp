/*
 * Keeps the basic stage's settings and its running state side by side. The delay, chance and
 * increase fields are settings, though a ramp rewrites the obstacle and man delays. The fields
 * beginning with next, cur and start are filled from them as the stage is prepared and runs.
 */
#pragma once

#include <vector>

#include "game/level/Stage.hpp"

// The basic stage every run falls back to: obstacles, space men, stations and backgrounds,
// each on its own timer, and the pace of the difficulty ramps.
class LevelGeneration::Space : public LevelGeneration::Stage {
public:
    using Stage::Stage;

    void Init(GameObject& obstaclesT, GameObject& mansHolder, GameObject& stationsHolder, LevelGeneration& lg);
    const char* Name() const override { return "Space"; }
    void PreLogick() override;
    void ObstaclesLogick() override;
    void PostLogick(bool achivement) override;
    void RestartLogick() override;

    void ObstaclesLevelLogick();
    void SpaceMansLevelLogick();
    void StationsLevelLogick();
    void BackgroundsLevelLogick();

    GameObject* holder = nullptr;
    std::vector<const Template*> obstacles;
    GameObject* backgroundsHolder = nullptr;
    GameObject* backgroundsMove = nullptr;
    float delayToNextBackgroundSpawn = 10.0f;
    int eachObstacleCount = 4;
    // Seconds between obstacles; IncreaseDifficult lowers it during a run.
    float delayToNextObstacleSpawn = 2.0f;
    float delayToNextManSpawn = 4.0f;
    float delayToNextStationSpawn = 5.0f;
    int chanceToManSpawn = 25;
    int chanceToStationSpawn = 20;
    int increaceStationSpawnChance = 10;
    int startStationSpawnChance = 0;
    int curStationSpawnChance = 0;
    int startChance = 0;
    // Grows by increaceChange with each failed roll and returns to startChance after a spawn.
    int curChance = 0;
    int increaceChange = 20;
    bool disabled = true;
    float nextObstacleSpawnTime = 0.0f;
    float nextManSpawnTime = 0.0f;
    float nextStationSpawnTime = 0.0f;
    float nextBackgroundSpawnTime = 0.0f;
    GameObject* obstaclesT = nullptr;
    GameObject* mansHolder = nullptr;
    GameObject* stationsHolder = nullptr;
    // Successive obstacle delays; the man list below is read with the same index and may be
    // shorter.
    std::vector<float> difficultSpawnRateStages;
    std::vector<float> spaceMansSpawnRateStages;
    int nextSpawnDifEverySec = 60;
    float startObstacelsSpawnRate = 0.0f;
    float startSpaceMansSpawnRate = 0.0f;
    LevelGeneration* lg = nullptr;
    // True until the first PreLogick of a run has started the ramps.
    bool isFirst = true;
};
