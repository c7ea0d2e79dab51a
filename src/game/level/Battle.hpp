#pragma once

#include "game/level/Stage.hpp"

// The battle: the lane at its top speed, static and movable obstacles, far battles. For now it
// follows the stage contract only; its spawning comes with the battle templates.
class LevelGeneration::Battle : public LevelGeneration::Stage {
public:
    using Stage::Stage;

    void Init(GameObject& manHolder, GameObject& manLevelHolder, GameObject& stationsHolder,
              GameObject& stationsLevelHolder, LevelMove& levelMove) {
        mansHolder = &manHolder;
        mansLevelHolder = &manLevelHolder;
        stopsHolder = &stationsHolder;
        stopsLevelHolder = &stationsLevelHolder;
        lm = &levelMove;
    }
    void PreLogick() override;
    void ObstaclesLogick() override {}
    void PostLogick(bool achivement) override;
    void RestartLogick() override {}

    bool disabled = true;
    GameObject* mansHolder = nullptr;
    GameObject* mansLevelHolder = nullptr;
    GameObject* stopsHolder = nullptr;
    GameObject* stopsLevelHolder = nullptr;
    LevelMove* lm = nullptr;
};
