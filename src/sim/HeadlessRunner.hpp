#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

#include "sim/ReplayFormat.hpp"

// Plays the game without a window at a fixed frame delta, as a player would, through the input
// snapshot and the on-screen buttons (see BotPlayer): presses the hold button, flies (lets go,
// holds the pointer at one point, or lets the autopilot fly), and after a crash lets the end of
// the run play out (declining the double-cash offer, so the bank grows by the run's cash): the
// banking, the restart and the save.
//
// A single run (runs 0) stops at the crash or when the game time is up and is reported as one
// JSON line. A session of K runs plays them in a row in one game, each to its crash or its time
// limit, one JSON line per run and a closing summary line. A session can be recorded to a file
// and played back from it, line for line the same; so can a session recorded in the window (at
// its own frame lengths, to its last frame), to the lines the window printed.
class HeadlessRunner {
public:
    static constexpr float kFrameDelta = 1.0f / 60.0f;

    // The run cannot start as asked, for a reason of the machine's rather than of the program's:
    // the save folder is another game's. Exit code 2, as for a refused option.
    struct Refused : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct Options {
        std::uint64_t seed = 1;
        double seconds = 60.0;           // a single run: the game time; a session: each run's limit
        std::filesystem::path saveDir;   // empty: a fresh folder, removed afterwards
        std::optional<glm::vec2> steer;  // where to hold the pointer, in fractions of the screen
        bool autopilot = false;          // the bot flies instead
        int runs = 0;                    // 0: a single run; K: a session of K runs
        bool shop = false;               // spend the bank in the shop between runs
        std::filesystem::path record{};  // write the session's seed and input here
        std::filesystem::path replay{};  // play this recording back; it holds the other options
        int stage = -1;                  // every run begins with this stage of kRunStages; -1: drawn
        std::string daily{};             // fly the daily lane of this UTC day ("2027-01-04") instead of the seed
    };

    explicit HeadlessRunner(Options options) : options_(std::move(options)) {}
    // Plays back a recording already read (the score server's, from a request); `source` names
    // it in errors.
    HeadlessRunner(ReplayFormat::Recording recording, std::string source)
        : recording_(std::move(recording)), source_(std::move(source)) {}

    // Plays, handing each JSON line to `emit` as soon as it is known. Throws ReplayFormat::Error
    // when the recording to play is damaged or does not fit the game, Refused when the save folder
    // is held by another game (nothing is played), std::runtime_error for other failures.
    void Run(const std::function<void(const std::string&)>& emit);
    // The lines, each ended by a newline but the last.
    std::string Run();

private:
    Options options_;
    std::optional<ReplayFormat::Recording> recording_;
    std::string source_;
};
