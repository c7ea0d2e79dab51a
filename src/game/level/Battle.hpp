/*
 * Declares the state of the battle stage and the hooks through which LevelGeneration drives it.
 * Its fields come in groups, one for each kind of scenery or object, with holders, templates or
 * pool sizes, and the delays and next times for spawning. Init takes the holders for men and
 * stations and the lane mover, which are null until then, so it has to come before the stage is
 * used.
 */
#pragma once

#include <vector>

#include "game/level/Stage.hpp"

// The battle: the lane at its top speed, battle obstacles in the middle of the lane every few
// seconds, space men and stations, near battle scenery and far-off battles.
class LevelGeneration::Battle : public LevelGeneration::Stage {
public:
    using Stage::Stage;

    // LevelGeneration passes levelObstacles for both level holders, so men and stations share one
    // parent, and its own lm as the lane mover.
    void Init(GameObject& _spacemansHolder, GameObject& _spacemansLevelHolder, GameObject& _stationsHolder,
              GameObject& _stationsLevelHolder, LevelMove& _lm);
    const char* Name() const override { return "Battle"; }
    void PreLogick() override;
    // Called every frame of a run, even before PreLogick while the header is still up.
    void ObstaclesLogick() override;
    // False when the run is stopped, true when NextGeneration ends the stage.
    void PostLogick(bool achivement) override;
    // A restart resets nothing here, unlike in Space, which puts its ramped delays back.
    void RestartLogick() override {}

    void AllObstaclesLogick();
    void SpacemansLogick();
    void StationsLogick();
    void BackgroundLogick();
    void FarbattleLogick();

    bool disabled = true;
    LevelMove* lm = nullptr;
    std::vector<const Template*> backgorunds;
    GameObject* backgorundsHolder = nullptr;
    GameObject* backgroundsLevelHolder = nullptr;
    float delayToBackgroundSpawn = 15.0f;
    float nextBackgroundSpawnTime = 0.0f;
    std::vector<const Template*> farBattlls;
    GameObject* farBattleHolder = nullptr;
    GameObject* farBattleLevelHolder = nullptr;
    int farBattlesPool = 2;
    float delayToFarbattleSpawn = 15.0f;
    float nextFarbattleSpawnTime = 0.0f;
    float delayToObstaclesSpawn = 5.0f;
    float nextObstaclesSpawn = 0.0f;
    int totalObstaclesCount = 0;
    int staticObstaclesCount = 0;
    std::vector<const Template*> staticObstacles;
    GameObject* staticObstaclesLevelHolder = nullptr;
    GameObject* staticObstaclesHolder = nullptr;
    int staticObstaclesPool = 0;
    std::vector<const Template*> movableObstacles;
    GameObject* movableObstaclesLevelHolder = nullptr;
    GameObject* movableObstaclesHolder = nullptr;
    int movableObstaclesPool = 0;
    GameObject* spacemansHolder = nullptr;
    GameObject* spacemansLevelHolder = nullptr;
    float nextSpacemanSpawnTime = 0.0f;
    float minDelayToSpacemansSpawn = 3.0f;
    float maxDelayToSpacemansSpawn = 6.0f;
    GameObject* stationsHolder = nullptr;
    GameObject* stationsLevelHolder = nullptr;
    float nextStationSpawnTime = 0.0f;
    float minDelayToStationSpawn = 15.0f;
    float maxDelayToStationSpawn = 60.0f;

private:
    // Copies of each template, parked under `holder`, each given its pooled component's Init.
    void FillPool(const std::vector<const Template*>& recipes, int copies, GameObject& holder);
};
