#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.hpp"
#include "sim/HeadlessRunner.hpp"

int main(int argc, char** argv) {
    std::string error;
    const auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "starlane: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    // Until the window lands, every run is headless.
    try {
        HeadlessRunner runner({options->seed, options->seconds, options->saveDir, options->steer, options->autopilot});
        std::puts(runner.Run().c_str());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "starlane: %s\n", failure.what());
        return 1;
    }
    return 0;
}
