#include "game/level/Battle.hpp"

#include "game/core/GameInfo.hpp"
#include "game/core/PlayerInfo.hpp"

void LevelGeneration::Battle::PreLogick() {
    GameInfo.curMultiplayer = GameInfo.battleMultiplayer;
    disabled = false;
}

void LevelGeneration::Battle::PostLogick(bool achivement) {
    if (achivement) PlayerInfo.battleUnlocked = true;
    disabled = true;
    ScoreMult();
}
