#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <pqxx/pqxx>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ServerFixture.hpp"
#include "game/level/LevelGeneration.hpp"
#include "sim/ReplayFormat.hpp"

namespace {
int Space() { return *LevelGeneration::RunStageNamed("Space"); }

std::string RunId(const httplib::Result& result) { return nlohmann::json::parse(result->body)["run"]; }

// The recording with its frames after the first `kept` frame lines replaced by a pointer held
// still (which a lane soon runs into), its frame count and hash made good again, as a forger would.
std::string HeldStillAfter(const std::string& recording, int kept) {
    std::istringstream in(recording);
    std::string out, line;
    bool frames = false;
    int frameLines = 0;
    std::uint64_t count = 0, hash = ReplayFormat::kHashStart;
    const auto add = [&](const std::string& text) {
        out += text + "\n";
        if (frames) hash = ReplayFormat::Hash(hash, text + "\n");
    };
    while (std::getline(in, line)) {
        if (line == "frames") {
            out += line + "\n";
            frames = true;
            hash = ReplayFormat::Hash(hash, line + "\n");
            continue;
        }
        if (!frames || line.rfind("delta", 0) == 0) {
            if (line.rfind("end ", 0) != 0) add(line);
            continue;
        }
        if (line.rfind("end ", 0) == 0 || frameLines == kept) break;
        if (line.rfind("* ", 0) == 0)
            count += std::stoull(line.substr(2));
        else if (line.rfind("click", 0) != 0 && line != "stop")
            ++count, ++frameLines;
        add(line);
    }
    add("H 540 900");
    add("* 3000");
    count += 3001;
    char end[64];
    std::snprintf(end, sizeof end, "end %llu %016llx", static_cast<unsigned long long>(count),
                  static_cast<unsigned long long>(hash));
    return out + end + "\n";
}

struct Forged {
    const char* name;
    std::function<std::string(const TestRun&)> body;
    const char* reason;  // part of the refusal the player sees
};

const Forged kForged[] = {
    {"EditedScore", [](const TestRun& run) { return ServerFixture::RunBody(run, run.score + 500); }, "claimed"},
    {"EditedInputs",
     [](const TestRun& run) {
         return ServerFixture::RunBody({HeldStillAfter(run.recording, 300), run.score}, run.score);
     },
     ""},
    {"UnknownGameVersion",
     [](const TestRun& run) {
         nlohmann::json body = nlohmann::json::parse(ServerFixture::RunBody(run, run.score));
         body["game"] = "0.1.0";
         return body.dump();
     },
     "game version"},
    {"AnotherDaysLane",
     [](const TestRun&) {
         static const TestRun yesterday = ServerFixture::Record(0, 15, -1, ServerFixture::Day(-1));
         return ServerFixture::RunBody(yesterday, yesterday.score, "daily", ServerFixture::Day());
     },
     "not the lane of"},
    {"DailyLaneOnTheAllTimeBoard",
     [](const TestRun&) {
         static const TestRun today = ServerFixture::Record(0, 15, -1, ServerFixture::Day());
         return ServerFixture::RunBody(today, today.score);
     },
     "that day's board"},
    {"NormalRunOnTheDailyBoard",
     [](const TestRun& run) { return ServerFixture::RunBody(run, run.score, "daily", ServerFixture::Day()); },
     "not the lane of"},
};

class ForgedRun : public ServerFixture, public ::testing::WithParamInterface<Forged> {};
}  // namespace

// Each is taken (202) and refused once replayed, with the reason for its player to read, and
// stays off the boards.
TEST_P(ForgedRun, IsRefusedByTheReplay) {
    static const TestRun run = Record(21, 60.0, Space());
    ServerProcess& server = StartServer();
    const TestPlayer player = NewPlayer(server);
    const auto sent = Signed(server, player, "POST", "/runs", GetParam().body(run));
    ASSERT_EQ(sent->status, 202) << sent->body;
    const nlohmann::json judged = WaitJudged(server, player, RunId(sent));
    EXPECT_EQ(judged["status"], "refused");
    EXPECT_NE(judged["reason"].get<std::string>().find(GetParam().reason), std::string::npos) << judged.dump();
    EXPECT_EQ(Query("SELECT count(*) FROM board_entries"), "0");
}

INSTANTIATE_TEST_SUITE_P(Table, ForgedRun, ::testing::ValuesIn(kForged),
                         [](const auto& row) { return std::string(row.param.name); });

using RunQueueTest = ServerFixture;

// The day's lane flown and sent for its day counts on that day's board and not the all-time one.
TEST_F(RunQueueTest, DailyLaneCountsOnItsDay) {
    const std::string today = Day();
    const TestRun run = Record(0, 15, -1, today);
    ServerProcess& server = StartServer();
    const TestPlayer player = NewPlayer(server);
    const auto sent = Signed(server, player, "POST", "/runs", RunBody(run, run.score, "daily", today));
    ASSERT_EQ(sent->status, 202) << sent->body;
    EXPECT_EQ(WaitJudged(server, player, RunId(sent))["status"], "verified");
    const auto board = Client(server).Get(("/boards/daily/" + today).c_str());
    EXPECT_EQ(nlohmann::json::parse(board->body)["top"].size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(Client(server).Get("/boards/all-time")->body)["top"].size(), 0u);
}

// Two servers on one database share its queue: every run is judged, each exactly once.
TEST_F(RunQueueTest, TwoServersJudgeEachRunOnce) {
    ServerProcess& one = StartServer({"--verifiers", "2"});
    ServerProcess& two = StartServer({"--verifiers", "2"});
    const TestPlayer players[] = {NewPlayer(one, "One"), NewPlayer(two, "Two")};
    constexpr int kRuns = 16;
    for (int i = 0; i < kRuns; ++i) {
        const TestRun run = Record(100 + i, 10.0, Space());
        const auto sent = Signed(i % 2 ? one : two, players[i % 2], "POST", "/runs", RunBody(run, run.score));
        ASSERT_EQ(sent->status, 202) << sent->body;
    }
    for (int i = 0; i < 600 && Query("SELECT count(*) FROM runs WHERE status = 'queued'") != "0"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Query("SELECT count(*) FROM runs WHERE status = 'verified'"), std::to_string(kRuns));
    EXPECT_EQ(Query("SELECT sum(verifications) FROM runs"), std::to_string(kRuns));
    EXPECT_EQ(Query("SELECT max(verifications) FROM runs"), "1");
}

// A server killed outright while it replays a run leaves the run queued, and a server started
// afterwards judges it, once.
TEST_F(RunQueueTest, RunOfAKilledServerIsJudgedOnceAfterTheRestart) {
    pqxx::connection watch(database_);
    const auto count = [&watch](const std::string& sql) {
        return pqxx::nontransaction(watch).exec(sql)[0][0].as<int>();
    };
    std::unique_ptr<ServerProcess> first;
    TestPlayer player;
    std::string run;
    int score = 0;
    // Runs of some twenty minutes (about 700 KB): a replay of a fraction of a second, caught
    // while a verifier holds it, the server then stopped (its child may finish, nobody commits)
    // and killed. Should the commit slip in before the stop, on a busy machine, another run.
    for (const std::uint64_t seed : {63, 72, 40}) {
        const TestRun flown = Record(seed, 3600.0, Space());
        first = std::make_unique<ServerProcess>(database_, std::vector<std::string>{"--verifiers", "1"});
        player = NewPlayer(*first);
        const auto sent = Signed(*first, player, "POST", "/runs", RunBody(flown, flown.score));
        ASSERT_EQ(sent->status, 202) << sent->body;
        run = RunId(sent);
        score = flown.score;
        const std::string queued = "SELECT count(*) FROM runs WHERE status = 'queued' AND id = '" + run + "'";
        // Queued and held by a verifier: being replayed. (A free row is locked by this query
        // only for its own moment.)
        const std::string held = "SELECT (" + queued + ") - (SELECT count(*) FROM (SELECT 1 FROM runs WHERE id = '" +
                                 run + "' AND status = 'queued' FOR UPDATE SKIP LOCKED) AS free)";
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (count(held) != 1 && count(queued) == 1 && std::chrono::steady_clock::now() < until) {
        }
        first->Pause();
        if (count(queued) == 1) break;
        first->KillHard();
        first.reset();
    }
    ASSERT_TRUE(first) << "every replay ended before its server could be stopped";
    first->KillHard();
    EXPECT_EQ(Query("SELECT verifications FROM runs WHERE id = '" + run + "'"), "0");

    ServerProcess& second = StartServer({"--verifiers", "1"});
    const nlohmann::json judged = WaitJudged(second, player, run);
    EXPECT_EQ(judged["status"], "verified") << judged.dump();
    EXPECT_EQ(judged["score"], score);
    EXPECT_EQ(Query("SELECT verifications FROM runs WHERE id = '" + run + "'"), "1");
}

// PostgreSQL restarted under requests: those it catches get 503 with Retry-After (never a 500),
// the server reconnects by itself, and its verifiers judge the next run.
TEST_F(RunQueueTest, DatabaseRestartedUnderLoadIsRiddenOut) {
    const char* restart = std::getenv("STARLANE_TEST_RESTART_DATABASE");
    if (!restart) GTEST_SKIP() << "no command to restart the database (scripts/test-server gives one)";
    ServerProcess& server = StartServer({"--address-rate", "1000000"});
    const TestPlayer player = NewPlayer(server);
    std::atomic<bool> stop{false};
    std::atomic<int> served{0}, unavailable{0}, other{0}, servedAfter{0};
    std::atomic<bool> restarted{false};
    std::thread load([&] {
        httplib::Client client("127.0.0.1", server.Port());
        while (!stop) {
            const auto answer = client.Post("/players", R"({"name":"Load"})", "application/json");
            if (answer && answer->status == 201) {
                ++served;
                if (restarted) ++servedAfter;
            } else if (answer && answer->status == 503 && answer->has_header("Retry-After")) {
                ++unavailable;
            } else {
                ++other;
            }
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(std::system(restart), 0);
    restarted = true;
    for (int i = 0; i < 300 && servedAfter < 20; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
    load.join();
    EXPECT_EQ(other, 0);
    EXPECT_GE(servedAfter, 20);

    const TestRun run = Record(61, 10.0, Space());
    const auto sent = Signed(server, player, "POST", "/runs", RunBody(run, run.score));
    ASSERT_EQ(sent->status, 202) << sent->body;
    EXPECT_EQ(WaitJudged(server, player, RunId(sent))["status"], "verified");
}
