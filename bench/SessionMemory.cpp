// Peak resident memory of a long headless session: 1,000 autopilot runs in one process (each held
// to a minute of flight so that the session takes seconds), shopping between runs. Prints the
// resident memory after the 10th, 100th and last run and the peak, in KiB.
//
//   bench_session_memory [runs] [seconds per run]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "sim/HeadlessRunner.hpp"

namespace {
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
}  // namespace

int main(int argc, char** argv) {
    HeadlessRunner::Options options;
    options.seed = 5;
    options.runs = argc > 1 ? std::atoi(argv[1]) : 1000;
    options.seconds = argc > 2 ? std::atof(argv[2]) : 60.0;
    options.autopilot = true;
    options.shop = true;
    int done = 0;
    double flown = 0.0;
    const auto start = std::chrono::steady_clock::now();
    HeadlessRunner(options).Run([&](const std::string& text) {
        const nlohmann::json line = nlohmann::json::parse(text);
        if (!line.contains("run")) return;
        flown += line["seconds"].get<double>();
        ++done;
        if (done == 10 || done == 100 || done == options.runs)
            std::printf("after run %d: resident %ld KiB\n", done, ResidentKiB());
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%d runs, %.0f s of flight in %.1f s (%.0fx): peak resident %ld KiB\n", done, flown, wall, flown / wall,
                usage.ru_maxrss);
    return 0;
}
