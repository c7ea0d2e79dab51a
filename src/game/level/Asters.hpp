#pragma once

#include <vector>

#include "game/level/Stage.hpp"

class GameMngr;
class Move;
class ProgressIndicator;

// The asteroid field: 20 to 49 asteroids hang still ahead of the ship, then after ten seconds
// they are launched at it one at a time, each faster and sooner than the last. When the last has
// gone the stage ends itself and pays a bonus.
class LevelGeneration::Asters : public LevelGeneration::Stage {
public:
    using Stage::Stage;

    void Init();
    const char* Name() const override { return "Asters"; }
    void PreLogick() override;
    void ObstaclesLogick() override;
    void PostLogick(bool achivement) override;
    void RestartLogick() override;

    bool disabled = true;
    GameMngr* gm = nullptr;
    ProgressIndicator* progressor = nullptr;
    float nextObstacleSpawnTime = 0.0f;
    std::vector<const Template*> obstacles;
    GameObject* obstaclesHolder = nullptr;
    GameObject* obstaclesLevelHolder = nullptr;
    float startDelayToNextObstacleSpawn = 2.0f;
    float decreaseDelayToNextObstacleSpawn = 0.05f;
    float minDelatToNextObstacleSpawn = 0.5f;
    float curDelayToNextObstacleSpawn = 2.0f;
    int minAstersCount = 20;
    int maxAstersCount = 50;
    float startSpeed = 10.0f;
    float maxSpeed = 30.0f;
    float stepSpeed = 1.0f;
    float curSpeed = 0.0f;
    std::vector<Move*> astersMoves;
    GameObject* backgroundsHolder = nullptr;
    GameObject* backgroundsLevelHolder = nullptr;
    float nextBackgroundSpawnTime = 0.0f;
    float delayToNextBackgroundSpawn = 15.0f;

private:
    void BackgroundStep(float now);
};
