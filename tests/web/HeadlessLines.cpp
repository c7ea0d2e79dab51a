// The headless session in the browser build's code, for Node.js: scripts/web-test compares its
// lines with the desktop build's, byte for byte. Arguments: the first and last seed, then the
// options of `starlane --headless` it plays for each (the autopilot, runs, seconds, shop).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "sim/HeadlessRunner.hpp"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: headless_lines FIRST_SEED LAST_SEED RUNS SECONDS\n");
        return 2;
    }
    const unsigned long long first = std::strtoull(argv[1], nullptr, 10), last = std::strtoull(argv[2], nullptr, 10);
    const int runs = std::atoi(argv[3]);
    const double seconds = std::atof(argv[4]);
    try {
        for (unsigned long long seed = first; seed <= last; ++seed) {
            HeadlessRunner::Options options;
            options.seed = seed;
            options.autopilot = true;
            options.runs = runs;
            options.seconds = seconds;
            options.shop = true;
            HeadlessRunner(options).Run([](const std::string& line) { std::printf("%s\n", line.c_str()); });
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "headless_lines: %s\n", failure.what());
        return 1;
    }
    return 0;
}
