#pragma once

#include "game/level/Stage.hpp"

// The first launch's lesson: marked space men until the ship is full, then stations until all
// are delivered. For now it follows the stage contract only; the lesson comes with the ship.
class LevelGeneration::Tutorial : public LevelGeneration::Stage {
public:
    using Stage::Stage;

    void Init(GameObject& manHolder, GameObject& manLevelHolder, GameObject& stationsHolder,
              GameObject& stationsLevelHolder) {
        mansHolder = &manHolder;
        mansLevelHolder = &manLevelHolder;
        stopsHolder = &stationsHolder;
        stopsLevelHolder = &stationsLevelHolder;
    }
    void PreLogick() override { disabled = false; }
    void ObstaclesLogick() override {}
    void PostLogick(bool /*achivement*/) override { disabled = true; }
    void RestartLogick() override {}

    bool disabled = true;
    GameObject* mansHolder = nullptr;
    GameObject* mansLevelHolder = nullptr;
    GameObject* stopsHolder = nullptr;
    GameObject* stopsLevelHolder = nullptr;
};
