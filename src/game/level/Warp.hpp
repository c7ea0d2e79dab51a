#pragma once

#include "game/level/Stage.hpp"

// The warp: timed shot patterns in a darkened scene. For now it follows the stage contract
// only; its shots and effects come with the warp templates.
class LevelGeneration::Warp : public LevelGeneration::Stage {
public:
    using Stage::Stage;

    void Init(LevelGeneration& generator, SkyBoxController& sky) {
        lg = &generator;
        sbc = &sky;
    }
    void PreLogick() override;
    void ObstaclesLogick() override {}
    void PostLogick(bool achivement) override;
    void RestartLogick() override {}

    bool disabled = true;
    LevelGeneration* lg = nullptr;
    SkyBoxController* sbc = nullptr;
};
