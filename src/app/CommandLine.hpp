#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

// The options of the `starlane` program.
struct CommandLine {
    bool headless = false;
    bool help = false;
    double seconds = 60.0;
    std::uint64_t seed = 1;
    std::string saveDir;  // empty: the user's data folder
    std::optional<glm::vec2> steer;  // headless: hold the pointer here, in fractions of the screen

    bool fullscreen = false;
    int width = 540;
    int height = 960;
    bool developerKeys = false;
    std::string screenshot;  // empty: play
    double after = 8.0;      // game seconds before the screenshot
    bool idle = false;       // the screenshot run never presses the hold button
    bool frameStats = false;

    // Null and a message in `error` when an argument is unknown or malformed.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
