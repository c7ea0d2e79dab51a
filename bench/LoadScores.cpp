// A load test of the score server (run by scripts/load-scores, which starts the database and the
// server): `players` players send `runs` recorded runs between them, signed, from `clients`
// threads on 127.0.0.1, each thread reading a board after every fifth run. Prints the latency of
// POST /runs and GET /boards (p50, p99), how fast the runs were verified (per second, and per
// CPU second of the server and its replays), and checks on the database that every run it took
// was judged exactly once.
//
//   load_scores PORT SERVER_PID DATABASE_URI RUN_FOLDER [runs players clients seconds]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <mutex>
#include <pqxx/pqxx>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/level/LevelGeneration.hpp"
#include "server/Crypto.hpp"
#include "server/RequestSignature.hpp"
#include "sim/HeadlessRunner.hpp"

namespace {
using Clock = std::chrono::steady_clock;
// Bounds: the whole test stops waiting after this long.
constexpr auto kLongest = std::chrono::minutes(10);

struct Run {
    std::string recording;
    int score;
};

// Run `index`'s recording and score, made once and kept in `folder` for the next load test.
// Made by `workers` forked processes side by side: the game keeps its state process-wide.
std::vector<Run> Recordings(const std::filesystem::path& folder, int count, double seconds, int workers) {
    std::filesystem::create_directories(folder);
    const auto file = [&](int i) { return folder / ("run" + std::to_string(i) + ".rec"); };
    const auto score = [&](int i) { return folder / ("run" + std::to_string(i) + ".score"); };
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        const pid_t child = fork();
        if (child != 0) {
            children.push_back(child);
            continue;
        }
        for (int i = w; i < count; i += workers) {
            if (std::filesystem::exists(score(i))) continue;
            HeadlessRunner::Options options;
            options.seed = 1000 + std::uint64_t(i);
            options.seconds = seconds;
            options.autopilot = true;
            options.stage = *LevelGeneration::RunStageNamed("Space");
            options.record = file(i);
            const nlohmann::json line = nlohmann::json::parse(HeadlessRunner(options).Run());
            std::ofstream(score(i)) << line["score"].get<int>() << '\n';
        }
        _exit(0);
    }
    for (const pid_t child : children) waitpid(child, nullptr, 0);
    std::vector<Run> runs;
    for (int i = 0; i < count; ++i) {
        std::ifstream in(file(i));
        std::stringstream text;
        text << in.rdbuf();
        int value = 0;
        std::ifstream(score(i)) >> value;
        runs.push_back({text.str(), value});
    }
    return runs;
}

// CPU seconds of a process and of the children it has waited for (its replays).
double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0.0;
    for (int i = 3; i <= 17 && fields >> field; ++i)
        if (i >= 14) ticks += std::stod(field);  // utime, stime, cutime, cstime
    return ticks / double(sysconf(_SC_CLK_TCK));
}

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
}

struct Player {
    long long id;
    std::string key;
    std::atomic<std::uint64_t> nonce{0};
};
}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: load_scores PORT SERVER_PID DATABASE_URI RUN_FOLDER [runs players clients seconds]\n");
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const pid_t server = std::atoi(argv[2]);
    const std::string database = argv[3];
    const int runCount = argc > 5 ? std::atoi(argv[5]) : 10000;
    const int playerCount = argc > 6 ? std::atoi(argv[6]) : 200;
    const int clients = argc > 7 ? std::atoi(argv[7]) : 32;
    const double seconds = argc > 8 ? std::atof(argv[8]) : 30.0;

    const auto madeAt = Clock::now();
    const std::vector<Run> runs = Recordings(argv[4], runCount, seconds, 4);
    std::printf("load_scores: %d recordings of %.0f game s at most ready in %.1f s\n", runCount, seconds,
                std::chrono::duration<double>(Clock::now() - madeAt).count());

    std::vector<std::unique_ptr<Player>> players;
    httplib::Client setup("127.0.0.1", port);
    for (int i = 0; i < playerCount; ++i) {
        const auto made =
            setup.Post("/players", nlohmann::json{{"name", "Pilot " + std::to_string(i)}}.dump(), "application/json");
        if (!made || made->status != 201) {
            std::fprintf(stderr, "load_scores: no player %d\n", i);
            return 1;
        }
        const nlohmann::json body = nlohmann::json::parse(made->body);
        auto player = std::make_unique<Player>();
        player->id = body["player"].get<long long>();
        player->key = RequestSignature::KeyOf(*Crypto::FromHex(body["secret"].get<std::string>()));
        players.push_back(std::move(player));
    }

    std::mutex mutex;
    std::vector<double> postMs, boardMs;
    std::atomic<int> next{0}, accepted{0}, refused{0}, retried{0};
    const double cpuStart = CpuSeconds(server);
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < clients; ++t) {
        threads.emplace_back([&] {
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(30);
            // One connection each, opened before the clock starts, as a reverse proxy keeps
            // them: the library listens with a backlog of 5, and of 32 clients connecting
            // anew for every request some wait a second for their SYN to be sent again.
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.Get("/health");
            std::vector<double> posts, boards;
            for (int i; (i = next++) < runCount && Clock::now() - start < kLongest;) {
                Player& player = *players[std::size_t(i % playerCount)];
                const std::string body = nlohmann::json{
                    {"recording", runs[std::size_t(i)].recording},
                    {"score", runs[std::size_t(i)].score},
                    {"board", "all-time"},
                    {"game",
                     STARLANE_VERSION}}.dump();
                for (int attempt = 0; attempt < 20; ++attempt) {
                    const std::uint64_t nonce = ++player.nonce;
                    const httplib::Headers headers = {
                        {"Starlane-Player", std::to_string(player.id)},
                        {"Starlane-Nonce", std::to_string(nonce)},
                        {"Starlane-Signature", RequestSignature::Sign(player.key, "POST", "/runs", nonce, body)}};
                    const auto began = Clock::now();
                    const auto answer = client.Post("/runs", headers, body, "application/json");
                    posts.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
                    // Two threads may sign for one player out of order: the later nonce wins
                    // and the other is sent again, as the game would.
                    if (answer && (answer->status == 202 || answer->status == 200)) {
                        ++accepted;
                        break;
                    }
                    if (answer && answer->status != 401 && answer->status != 429 && answer->status != 503) {
                        ++refused;
                        break;
                    }
                    ++retried;
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                if (i % 5 == 0) {
                    const std::string path = "/boards/all-time?player=" + std::to_string(player.id);
                    const auto began = Clock::now();
                    client.Get(path.c_str());
                    boards.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
                }
            }
            const std::lock_guard lock(mutex);
            postMs.insert(postMs.end(), posts.begin(), posts.end());
            boardMs.insert(boardMs.end(), boards.begin(), boards.end());
        });
    }
    for (std::thread& thread : threads) thread.join();
    const double sendSeconds = std::chrono::duration<double>(Clock::now() - start).count();

    pqxx::connection connection(database);
    const auto count = [&](const char* sql) {
        return pqxx::nontransaction(connection).exec(sql)[0][0].as<long long>();
    };
    while (count("SELECT count(*) FROM runs WHERE status = 'queued'") > 0 && Clock::now() - start < kLongest)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const double allSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = CpuSeconds(server) - cpuStart;
    const long long stored = count("SELECT count(*) FROM runs");
    const long long judged = count("SELECT count(*) FROM runs WHERE status <> 'queued'");
    const long long verified = count("SELECT count(*) FROM runs WHERE status = 'verified'");
    const long long once = count("SELECT count(*) FROM runs WHERE verifications = 1");
    const double gameSeconds =
        pqxx::nontransaction(connection).exec("SELECT coalesce(sum(game_seconds), 0) FROM runs")[0][0].as<double>();

    std::printf("load_scores: %d runs from %d players on %d connections: %d accepted, %d refused, %d sent again\n",
                runCount, playerCount, clients, accepted.load(), refused.load(), retried.load());
    std::printf("load_scores: POST /runs p50 %.1f ms, p99 %.1f ms (%zu requests in %.1f s)\n", Quantile(postMs, 0.5),
                Quantile(postMs, 0.99), postMs.size(), sendSeconds);
    std::printf("load_scores: GET /boards/all-time p50 %.1f ms, p99 %.1f ms (%zu requests)\n", Quantile(boardMs, 0.5),
                Quantile(boardMs, 0.99), boardMs.size());
    std::printf(
        "load_scores: %lld of %lld stored runs judged (%lld verified), %lld exactly once, in %.1f s: %.0f runs/s\n",
        judged, stored, verified, once, allSeconds, double(judged) / allSeconds);
    std::printf(
        "load_scores: the server used %.1f CPU s (replays included): %.0f runs and %.0f game s verified per CPU s\n",
        cpu, double(judged) / cpu, gameSeconds / cpu);
    for (const pqxx::row& row : pqxx::nontransaction(connection)
                                    .exec("SELECT reason, count(*) FROM runs WHERE status = 'refused'"
                                          " GROUP BY reason ORDER BY count(*) DESC LIMIT 5"))
        std::printf("load_scores: refused %lld: %s\n", row[1].as<long long>(), row[0].c_str());
    const bool whole = stored == accepted && judged == stored && once == stored;
    std::printf("load_scores: %s\n", whole ? "nothing lost, every run judged once" : "RUNS LOST OR JUDGED TWICE");
    return whole ? 0 : 1;
}
