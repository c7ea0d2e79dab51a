#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "App.hpp"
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
    try {
        if (options->headless) {
            HeadlessRunner runner({options->seed, options->seconds, options->saveDir, options->steer});
            std::puts(runner.Run().c_str());
            return 0;
        }
        App app(*options);
        return app.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "starlane: %s\n", failure.what());
        return 1;
    }
}
