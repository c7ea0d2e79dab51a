#pragma once

#include "game/level/Stage.hpp"

// The asteroid field: still asteroids launched one by one, faster and sooner each time. For
// now it follows the stage contract only; its spawning comes with the asteroid templates.
class LevelGeneration::Asters : public LevelGeneration::Stage {
public:
    using Stage::Stage;

    void Init() {}
    void PreLogick() override;
    void ObstaclesLogick() override {}
    void PostLogick(bool achivement) override;
    void RestartLogick() override {}

    bool disabled = true;
};
