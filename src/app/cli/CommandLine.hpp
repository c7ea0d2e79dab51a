#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "sim/PicturedScreen.hpp"

// The options of the `starlane` program.
struct CommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    double seconds = 60.0;
    std::uint64_t seed = 1;
    std::string saveDir;             // empty: the user's data folder
    int stage = -1;                  // every run begins with this stage of LevelGeneration::kRunStages
    std::optional<glm::vec2> steer;  // headless: hold the pointer here, in fractions of the screen
    bool autopilot = false;          // the bot flies (in the window: a demo, until the player clicks)
    bool secondsGiven = false;
    int runs = 0;        // headless: 0 for one run, else a session of that many
    bool shop = false;   // headless sessions: spend the bank between runs
    std::string record;  // write the session's input to this file
    std::string replay;  // play this recording back
    std::string daily;   // headless: fly the daily lane of this UTC day ("2027-01-04")

    // The time limit the headless runner gets: --seconds, else a minute for a plain run and an
    // hour for each run the autopilot flies or a session plays.
    double HeadlessSeconds() const;

    bool fullscreen = false;
    int width = 540;
    int height = 960;
    bool developerKeys = false;
    std::string screenshot;                    // empty: play
    double after = 8.0;                        // game seconds before the screenshot
    bool idle = false;                         // the screenshot run never presses the hold button
    std::optional<PicturedScreen::Name> show;  // the screenshot pictures this screen
    bool frameStats = false;

    // Null and a message naming the option in `error` when an argument is unknown, malformed or
    // means nothing beside the others. --help and --version set `help` and `version` alone.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    // The help text, from the same declarations Parse reads by.
    static std::string Usage();
    // "starlane" and the version.
    static std::string Version();
};
