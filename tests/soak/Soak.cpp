// The soak: many autopilot runs in one process, shopping between them, built with the address and
// undefined-behaviour sanitizers. After every run it reads the save file back and checks that it
// holds the bank and the record; at the end it checks that the bank is what the runs earned less
// what the shop took, and that the resident memory has stopped growing.
//
//   soak [runs] [seconds per run]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "game/core/PlayerInfo.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "sim/HeadlessRunner.hpp"

// Sanitizer findings end the process with an error, so that the test fails on the first one. The
// address sanitizer keeps freed memory aside for a while to catch late uses; a small reserve
// fills within the first runs, so that the memory check below sees the game's own growth.
extern "C" const char* __asan_default_options() { return "detect_leaks=1:quarantine_size_mb=1:abort_on_error=0"; }
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

namespace {
constexpr int kStartingBank = 1000000;

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int failures = 0;
void Check(bool ok, const std::string& what) {
    if (ok) return;
    ++failures;
    std::fprintf(stderr, "soak: FAILED: %s\n", what.c_str());
}
}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 600.0;
    if (runs < 2 || !(seconds > 0.0)) {
        std::fprintf(stderr, "usage: soak [runs, at least 2] [seconds per run]\n");
        return 2;
    }
    // Memory is compared between this run and the last one.
    const int reference = runs >= 40 ? 20 : runs / 2;

    ScratchFolder folder;
    HeadlessRunner::Options options;
    options.seed = 2026;
    options.seconds = seconds;
    options.saveDir = folder.Path();
    options.autopilot = true;
    options.runs = runs;
    options.shop = true;

    long long banked = 0, cash = 0;
    long referenceKiB = 0, lastKiB = 0;
    int done = 0;
    HeadlessRunner(options).Run([&](const std::string& text) {
        const nlohmann::json line = nlohmann::json::parse(text);
        if (!line.contains("run")) {
            Check(line["totalBanked"] == banked, "the summary's banked cash is the sum of the runs'");
            Check(line["bank"].get<long long>() == kStartingBank + banked - line["spent"].get<long long>(),
                  "the bank is the starting bank, plus what the runs banked, less what the shop took");
            Check(line["bank"] == PlayerInfo.totalMoney, "the summary's bank is the player's");
            std::printf("%s\n", text.c_str());
            return;
        }
        ++done;
        banked += line["banked"].get<long long>();
        cash += line["cash"].get<long long>();
        const std::string run = "run " + std::to_string(done);
        Check(line["banked"] == line["cash"], run + ": banked its cash");

        std::ifstream file(folder.Path() / "save.json");
        const nlohmann::json save = nlohmann::json::parse(file, nullptr, false);
        Check(!save.is_discarded() && save.contains("records") && save["records"].contains("PlayerInfo"),
              run + ": the save file is whole");
        if (!save.is_discarded() && save.contains("records") && save["records"].contains("PlayerInfo")) {
            const nlohmann::json& player = save["records"]["PlayerInfo"];
            Check(player.value("totalMoney", -1) == PlayerInfo.totalMoney, run + ": the save holds the bank");
            Check(player.value("curRecord", -1) == PlayerInfo.curRecord, run + ": the save holds the record");
        }
        lastKiB = ResidentKiB();
        if (done == reference) referenceKiB = lastKiB;
        if (done % 10 == 0 || done == reference)
            std::printf("run %d: %.0f s, score %d, resident %ld KiB\n", done, line["seconds"].get<double>(),
                        line["score"].get<int>(), lastKiB);
        std::fflush(stdout);
    });
    Check(done == runs, "every run was played");
    Check(banked == cash, "the bank grew by the cash of every run");
    const double growth =
        referenceKiB ? static_cast<double>(lastKiB - referenceKiB) / static_cast<double>(referenceKiB) : 0.0;
    std::printf("resident memory: %ld KiB after run %d, %ld KiB after run %d (%+.1f%%)\n", referenceKiB, reference,
                lastKiB, runs, 100.0 * growth);
    Check(growth <= 0.05, "resident memory after the last run within 5% of the reference run");
    if (failures) return 1;
    std::printf("soak: %d runs passed\n", runs);
    return 0;
}
