#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Plays the game without a window at a fixed frame delta: presses the hold button through
// scripted input, runs the given game time, and reports the run as one JSON line.
class HeadlessRunner {
public:
    static constexpr float kFrameDelta = 1.0f / 60.0f;

    struct Options {
        std::uint64_t seed = 1;
        double seconds = 60.0;
        std::filesystem::path saveDir;  // empty: a fresh folder, removed afterwards
    };

    explicit HeadlessRunner(Options options) : options_(std::move(options)) {}

    // The JSON line of the run.
    std::string Run();

private:
    Options options_;
};
