#include "game/level/Asters.hpp"

#include "game/core/GameInfo.hpp"
#include "game/core/PlayerInfo.hpp"

void LevelGeneration::Asters::PreLogick() {
    GameInfo.curMultiplayer = GameInfo.astersMultiplayer;
    disabled = false;
}

void LevelGeneration::Asters::PostLogick(bool achivement) {
    if (achivement) PlayerInfo.asterUnlocked = true;
    disabled = true;
    ScoreMult();
}
