/*
 * Reads the command line, answers help and version requests at once, and otherwise runs either the
 * headless runner or the App. The exit code is 2 for bad options, a replay format error or a
 * refused headless run, 1 for any other standard exception, and the App's own result when it ran.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/App.hpp"
#include "app/cli/CommandLine.hpp"
#include "sim/HeadlessRunner.hpp"
#include "sim/ReplayFormat.hpp"

int main(int argc, char** argv) {
    std::string error;
    const auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "starlane: %s\nRun with --help for the options.\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts(CommandLine::Version().c_str());
        return 0;
    }
    // Building the runner or the App is inside the try too, so a failure in a constructor is
    // reported like one during the run.
    try {
        if (options->headless) {
            HeadlessRunner runner({options->seed, options->HeadlessSeconds(), options->saveDir, options->steer,
                                   options->autopilot, options->runs, options->shop, options->record, options->replay,
                                   options->stage, options->daily});
            runner.Run(PrintLine);
            return 0;
        }
        App app(*options);
        return app.Run();
    } catch (const ReplayFormat::Error& failure) {
        std::fprintf(stderr, "starlane: %s\n", failure.what());
        return 2;
    } catch (const HeadlessRunner::Refused& failure) {
        std::fprintf(stderr, "starlane: %s\n", failure.what());
        return 2;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "starlane: %s\n", failure.what());
        // This general handler comes last: placed earlier, it would also take those of the errors
        // above that derive from std::exception, and return 1 for them.
        return 1;
    }
}
