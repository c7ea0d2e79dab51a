#pragma once

#include "game/content/GameSession.hpp"
#include "platform/device/Device.hpp"

class SaveStore;

// The whole game started on a save, as a launch starts it: the run and player records at their
// defaults, then the save loaded into them. The device keeps to one date and has a network, so
// that nothing depends on the machine or the day.
class GameOnSave {
public:
    explicit GameOnSave(SaveStore& store);
    GameOnSave(const GameOnSave&) = delete;
    GameOnSave& operator=(const GameOnSave&) = delete;

    Game& game() { return launch_.game(); }
    // Plays the hold screen until the load screen has ended: the HUD shows what was loaded.
    void PlayStartUp();
    // The game's own save: every record written back.
    void Save();

private:
    Device device_;
    GameSession launch_;
};
