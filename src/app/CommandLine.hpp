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
    bool autopilot = false;          // headless: the bot flies

    // Null and a message in `error` when an argument is unknown or malformed.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
