#pragma once

#include <cstdint>
#include <memory>

#include "game/content/Game.hpp"

// One program start of the game, the same for every way it runs: the window, the browser, the
// headless runner, the tests, the benchmarks and the fuzzers. Its creation puts the process-wide
// run and player records and the settings back at their defaults, as a new process has them; whatever its owner
// sets in them before Start stands as a fresh save's fields would. Start builds the game on them,
// and its start-up loads the save over them.
class GameSession {
public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Once a session.
    Game& Start(const GameServices& services, std::uint64_t seed);
    bool Started() const { return game_ != nullptr; }
    // After Start.
    Game& game() const { return *game_; }

private:
    std::unique_ptr<Game> game_;
};
