// The score server's verification speed: recorded autopilot runs (from open space, up to ten
// minutes each) replayed as the server judges them, in this process (ReplayVerifier) and in a
// child process a run, as the server does (ReplayProcess, the program's start included).
// Reports game seconds replayed per wall second on one core.
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "game/level/LevelGeneration.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "server/ReplayProcess.hpp"
#include "server/ReplayVerifier.hpp"
#include "sim/HeadlessRunner.hpp"

namespace {
struct Run {
    std::string recording;
    double seconds;
};

const std::vector<Run>& Runs() {
    static const std::vector<Run> runs = [] {
        std::vector<Run> made;
        ScratchFolder folder;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            HeadlessRunner::Options options;
            options.seed = seed;
            options.seconds = 600.0;
            options.autopilot = true;
            options.stage = *LevelGeneration::RunStageNamed("Space");
            options.record = folder.Path() / "run.rec";
            const nlohmann::json line = nlohmann::json::parse(HeadlessRunner(options).Run());
            std::ifstream in(options.record);
            std::stringstream text;
            text << in.rdbuf();
            made.push_back({text.str(), line["seconds"].get<double>()});
        }
        return made;
    }();
    return runs;
}

// CPU time of this process and its children, which the wall clock of a busy machine overstates.
double CpuSeconds() {
    double seconds = 0.0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        seconds += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    }
    return seconds;
}

void Judge(benchmark::State& state, RunVerifier& verifier) {
    const std::vector<Run>& runs = Runs();
    double played = 0.0;
    const double cpuStart = CpuSeconds();
    std::size_t next = 0;
    for (auto _ : state) {
        const Run& run = runs[next++ % runs.size()];
        const Verdict verdict = verifier.Verify(run.recording);
        if (!verdict.played) state.SkipWithError(verdict.reason.c_str());
        played += verdict.seconds;
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["game_s_per_cpu_s"] = played / (CpuSeconds() - cpuStart);
    state.counters["mean_run_s"] = played / double(state.iterations());
}

void InProcess(benchmark::State& state) {
    ReplayVerifier verifier(3 * 3600.0);
    Judge(state, verifier);
}
BENCHMARK(InProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void ChildPerRun(benchmark::State& state) {
    ReplayProcess verifier(STARLANE_SERVER_PROGRAM, 3 * 3600.0, std::chrono::seconds(120));
    Judge(state, verifier);
}
BENCHMARK(ChildPerRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
}  // namespace

BENCHMARK_MAIN();
