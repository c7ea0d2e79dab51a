#pragma once

#include <glm/vec3.hpp>

#include "game/level/Stage.hpp"

class GameMngr;

// The first launch's lesson: marked space men until the ship carries five, then marked stations
// with their solid parts off until all are delivered; then the shop tutorial and the hand-over
// to the open space stage.
class LevelGeneration::Tutorial : public LevelGeneration::Stage {
public:
    using Stage::Stage;

    void Init(GameObject& spaceMansHolder_, GameObject& spaceMansLevelHolder_, GameObject& stopsHolder_,
              GameObject& stopsLevelHolder_);
    const char* Name() const override { return "Tutorial"; }
    void PreLogick() override;
    void ObstaclesLogick() override;
    void PostLogick(bool achivement) override;
    void RestartLogick() override {}
    // Back to the first step, collecting, as on a fresh save.
    void StartOver();

    bool disabled = true;
    GameMngr* gm = nullptr;
    const Template* markSpaceMan = nullptr;
    const Template* markStation = nullptr;
    GameObject* spaceMansHolder = nullptr;
    GameObject* spaceMansLevelHolder = nullptr;
    GameObject* stopsHolder = nullptr;
    GameObject* stopsLevelHolder = nullptr;
    bool isFirstStage = true;
    float delayToNextSpaceManSpawn = 3.0f;
    float nextSpaceManSpawn = 0.0f;
    float delayToNextStationSpawn = 15.0f;
    float nextStationSpawn = 0.0f;

private:
    void CollectLogick(float now);
    void DeliverLogick(float now);
    // A marker copy standing at `at` under `levelHolder`; it removes itself.
    void Mark(const Template* marker, GameObject& levelHolder, glm::vec3 at);
};
