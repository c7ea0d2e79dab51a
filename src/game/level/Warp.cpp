#include "game/level/Warp.hpp"

#include "game/core/GameInfo.hpp"
#include "game/core/PlayerInfo.hpp"

void LevelGeneration::Warp::PreLogick() {
    GameInfo.curMultiplayer = GameInfo.warpMultiplayer;
    disabled = false;
}

void LevelGeneration::Warp::PostLogick(bool achivement) {
    if (achivement) PlayerInfo.warpUnlocked = true;
    disabled = true;
    ScoreMult();
}
