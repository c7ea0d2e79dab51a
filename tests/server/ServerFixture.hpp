#pragma once

#include <cstdint>
#include <httplib.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// One real starlane-server process on a test's database, on a free port of 127.0.0.1.
class ServerProcess {
public:
    ServerProcess(const std::string& database, std::vector<std::string> extra);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }
    // SIGSTOP: it holds everything where it is.
    void Pause();
    // SIGKILL, as a crash or the OOM killer would end it.
    void KillHard();

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// A player as the game keeps one: the id and the secret the server handed out.
struct TestPlayer {
    long long id = 0;
    std::string secret;  // bytes
};

// A recorded single run and the score its own headless line gave.
struct TestRun {
    std::string recording;
    int score = 0;
};

// Each test gets a fresh database of the PostgreSQL the test script started (its address in
// STARLANE_TEST_DATABASE) and skips, saying so, where there is none.
class ServerFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // A server on this test's database; `extra` are further options (players' rate limit high
    // unless given).
    ServerProcess& StartServer(std::vector<std::string> extra = {});
    httplib::Client Client(const ServerProcess& server) const;

    TestPlayer NewPlayer(const ServerProcess& server, const std::string& name = "Tester");
    // A request signed by `player` with a nonce larger than any before.
    httplib::Result Signed(const ServerProcess& server, const TestPlayer& player, const std::string& method,
                           const std::string& path, const std::string& body = {});
    static std::string RunBody(const TestRun& run, int score, const std::string& board = "all-time",
                               const std::string& date = {});
    // Waits (up to a minute) until the run is judged; its JSON.
    nlohmann::json WaitJudged(const ServerProcess& server, const TestPlayer& player, const std::string& run);
    // SQL on the test's database: the first column of the first row, as text.
    std::string Query(const std::string& sql) const;

    // The autopilot's single run of `seconds` from `stage` (-1: the game's own draw), recorded;
    // with `daily`, the lane of that day instead of the seed.
    static TestRun Record(std::uint64_t seed, double seconds, int stage, const std::string& daily = {});
    // Today's UTC date, "2027-01-04", and the day `offset` days from it.
    static std::string Day(int offset = 0);

    std::string database_;

private:
    std::string name_;
    std::string admin_;
    std::vector<std::unique_ptr<ServerProcess>> servers_;
    std::uint64_t nonce_ = 0;
};
