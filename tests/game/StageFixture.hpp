#pragma once

#include "GameFixture.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelGeneration.hpp"

// A run that has moved on from open space to the stage of the given index (0 open space again,
// 1 asteroids, 2 warp, 3 battle), through a stage change as the stage timer would make it.
class StageFixture : public GameFixture {
protected:
    LevelGeneration& lg() { return game().Level(); }

    // Up to the moment of the change: the stage's delay and header are still to come.
    void ChangeStage(int index) {
        PlayerInfo.tutorialWas = true;
        MakeShipUntouchable();
        PressHold();
        RunFor(3.6f);
        ScriptRandom({static_cast<double>(index)});  // the stage draw
        game().Manager().NextStage();
        scene().Rand().Seed(11);
        ASSERT_EQ(lg().curStage, lg().stages[static_cast<std::size_t>(index)]);
    }
    // Up to the stage's start.
    void EnterStage(int index) {
        ChangeStage(index);
        RunFor(8.5f);  // the delay and the header: the stage has begun
    }
};
