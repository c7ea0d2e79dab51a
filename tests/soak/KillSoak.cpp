// The kill soak: headless sessions on one save folder, each killed (SIGKILL) at a random moment,
// as a power cut or a killed process would. After each kill the save is read back and checked:
//   torn:   the save does not read as the game's whole save (or was set aside as damaged);
//   lost:   the bank or the run history holds less than before the session;
//   orphan: a run banked in the session is not on the history (the bank grew by more or less
//           than the cash of the runs the history gained).
// It prints the four figures and fails when any but the kills is above 0.
//
//   kill_soak [sessions] [longest life of a session in ms]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "sim/HeadlessRunner.hpp"

namespace {
constexpr long long kStartingBank = 1000000;
// The history keeps 50 runs: a session plays no more than fit, and a fresh folder comes before the
// history is full, so that every run it gains shows.
constexpr std::size_t kHistory = 50;
constexpr std::size_t kFreshFolderAfter = 40;

struct Stored {
    bool whole = false;
    long long bank = kStartingBank;
    std::vector<long long> cash;  // of the history's runs, oldest first
};

Stored Read(const std::filesystem::path& folder) {
    Stored stored;
    std::ifstream file(folder / "save.json", std::ios::binary);
    if (!file) {
        stored.whole = true;  // no save yet: nothing to tear
        return stored;
    }
    const nlohmann::json save = nlohmann::json::parse(file, nullptr, false);
    if (save.is_discarded() || !save.contains("records") || !save["records"].contains("PlayerInfo")) return stored;
    const nlohmann::json& records = save["records"];
    stored.bank = records["PlayerInfo"].value("totalMoney", -1LL);
    if (records.contains("RunHistory"))
        for (const nlohmann::json& run : records["RunHistory"].value("runs", nlohmann::json::array()))
            stored.cash.push_back(run.value("cash", 0LL));
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find("damaged") != std::string::npos) return stored;
    stored.whole = true;
    return stored;
}
}  // namespace

int main(int argc, char** argv) {
    const int sessions = argc > 1 ? std::atoi(argv[1]) : 300;
    const int longestMs = argc > 2 ? std::atoi(argv[2]) : 1500;
    if (sessions < 1 || longestMs < 1) {
        std::fprintf(stderr, "usage: kill_soak [sessions] [longest life of a session in ms]\n");
        return 2;
    }
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> life(0, longestMs * 1000);
    auto folder = std::make_unique<ScratchFolder>();
    int kills = 0, lost = 0, torn = 0, orphans = 0, banked = 0;
    for (int session = 0; session < sessions; ++session) {
        const Stored before = Read(folder->Path());
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0) {
            const Log::Capture quiet;  // the child's lines are not the soak's
            HeadlessRunner::Options options;
            options.seed = static_cast<std::uint64_t>(session + 1);
            options.seconds = 1800.0;
            options.saveDir = folder->Path();
            options.steer = glm::vec2(0.5f, 0.45f);  // into the lane's middle: a crash within minutes
            options.runs = static_cast<int>(kHistory - before.cash.size());
            try {
                HeadlessRunner(options).Run([](const std::string&) {});
            } catch (...) {
                _exit(3);
            }
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(life(random)));
        int status = 0;
        // Killed only while it runs: one that played all its runs has ended by itself.
        if (waitpid(child, &status, WNOHANG) == 0) {
            if (kill(child, SIGKILL) == 0) ++kills;
            waitpid(child, &status, 0);
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
            std::fprintf(stderr, "kill_soak: session %d refused\n", session);

        const Stored after = Read(folder->Path());
        if (!after.whole) {
            ++torn;
            std::fprintf(stderr, "kill_soak: session %d left a torn save\n", session);
            folder = std::make_unique<ScratchFolder>();
            continue;
        }
        if (after.bank < before.bank || after.cash.size() < before.cash.size()) {
            ++lost;
            std::fprintf(stderr, "kill_soak: session %d lost progress (bank %lld -> %lld, history %zu -> %zu)\n",
                         session, before.bank, after.bank, before.cash.size(), after.cash.size());
        }
        long long gained = 0;
        for (std::size_t i = before.cash.size(); i < after.cash.size(); ++i) gained += after.cash[i];
        banked += static_cast<int>(after.cash.size() - std::min(after.cash.size(), before.cash.size()));
        if (after.bank - before.bank != gained) {
            ++orphans;
            std::fprintf(stderr, "kill_soak: session %d banked %lld, its new runs on the history hold %lld\n", session,
                         after.bank - before.bank, gained);
        }
        if (after.cash.size() >= kFreshFolderAfter) folder = std::make_unique<ScratchFolder>();
    }
    std::printf("{\"sessions\":%d,\"kills\":%d,\"runsRecorded\":%d,\"lost\":%d,\"torn\":%d,\"orphanRuns\":%d}\n",
                sessions, kills, banked, lost, torn, orphans);
    return lost || torn || orphans ? 1 : 0;
}
