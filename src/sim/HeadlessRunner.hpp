#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

class Game;
class ScriptedInput;

// Plays the game without a window at a fixed frame delta: presses the hold button through
// scripted input, optionally holds the pointer at one point of the screen, and runs until the
// given game time is up or the ship crashes. After a crash it lets the end of the run play out as
// a player would (declining the double-cash offer, so the bank grows by the run's cash): the
// banking, the restart and the save. It reports the run as one JSON line.
class HeadlessRunner {
public:
    static constexpr float kFrameDelta = 1.0f / 60.0f;

    struct Options {
        std::uint64_t seed = 1;
        double seconds = 60.0;
        std::filesystem::path saveDir;  // empty: a fresh folder, removed afterwards
        std::optional<glm::vec2> steer;  // where to hold the pointer, in fractions of the screen
        bool autopilot = false;          // the bot flies instead
    };

    explicit HeadlessRunner(Options options) : options_(std::move(options)) {}

    // The JSON line of the run.
    std::string Run();

private:
    void FinishRun(Game& game, ScriptedInput& pointer);

    Options options_;
};
