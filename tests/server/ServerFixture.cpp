#include "ServerFixture.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <pqxx/pqxx>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "game/core/DailyLane.hpp"
#include "platform/device/DateTime.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "server/Crypto.hpp"
#include "server/RequestSignature.hpp"
#include "sim/HeadlessRunner.hpp"

extern char** environ;

ServerProcess::ServerProcess(const std::string& database, std::vector<std::string> extra) {
    std::vector<std::string> args = {STARLANE_SERVER_PROGRAM, "--listen", "127.0.0.1:0", "--database", database};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) throw std::runtime_error("cannot start the server");
    // The server names its port on its first line, once it takes connections.
    std::string line;
    for (char c; read(out[0], &c, 1) == 1 && c != '\n';) line.push_back(c);
    close(out[0]);
    const std::size_t colon = line.rfind(':');
    if (line.find("listening on") == std::string::npos || colon == std::string::npos)
        throw std::runtime_error("the server did not start: " + line);
    port_ = std::stoi(line.substr(colon + 1));
}

ServerProcess::~ServerProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

void ServerProcess::Pause() { kill(pid_, SIGSTOP); }

void ServerProcess::KillHard() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void ServerFixture::SetUp() {
    const char* uri = std::getenv("STARLANE_TEST_DATABASE");
    if (!uri || !*uri) GTEST_SKIP() << "no PostgreSQL for the server's tests (scripts/test-server starts one)";
    admin_ = uri;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    name_ = "t" + std::to_string(getpid()) + "_" + std::to_string(std::hash<std::string>{}(info->name()) % 100000);
    pqxx::connection admin(admin_);
    pqxx::nontransaction(admin).exec("DROP DATABASE IF EXISTS " + name_);
    pqxx::nontransaction(admin).exec("CREATE DATABASE " + name_);
    database_ = admin_.substr(0, admin_.rfind('/') + 1) + name_;
}

void ServerFixture::TearDown() {
    servers_.clear();
    if (name_.empty()) return;
    pqxx::connection admin(admin_);
    pqxx::nontransaction(admin).exec("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
}

ServerProcess& ServerFixture::StartServer(std::vector<std::string> extra) {
    // A test polls for its verdicts faster than a game would: players' limits out of the way
    // unless the test is about them.
    if (std::find(extra.begin(), extra.end(), "--player-rate") == extra.end())
        extra.insert(extra.end(), {"--player-rate", "100000"});
    servers_.push_back(std::make_unique<ServerProcess>(database_, std::move(extra)));
    return *servers_.back();
}

httplib::Client ServerFixture::Client(const ServerProcess& server) const {
    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(30);
    return client;
}

TestPlayer ServerFixture::NewPlayer(const ServerProcess& server, const std::string& name) {
    const auto result = Client(server).Post("/players", nlohmann::json{{"name", name}}.dump(), "application/json");
    if (!result || result->status != 201) throw std::runtime_error("no new player");
    const nlohmann::json body = nlohmann::json::parse(result->body);
    return {body["player"].get<long long>(), *Crypto::FromHex(body["secret"].get<std::string>())};
}

httplib::Result ServerFixture::Signed(const ServerProcess& server, const TestPlayer& player, const std::string& method,
                                      const std::string& path, const std::string& body) {
    const std::uint64_t nonce = ++nonce_;
    const std::string signature =
        RequestSignature::Sign(RequestSignature::KeyOf(player.secret), method, path, nonce, body);
    const httplib::Headers headers = {{"Starlane-Player", std::to_string(player.id)},
                                      {"Starlane-Nonce", std::to_string(nonce)},
                                      {"Starlane-Signature", signature}};
    httplib::Client client = Client(server);
    if (method == "POST") return client.Post(path.c_str(), headers, body, "application/json");
    if (method == "PUT") return client.Put(path.c_str(), headers, body, "application/json");
    return client.Get(path.c_str(), headers);
}

std::string ServerFixture::RunBody(const TestRun& run, int score, const std::string& board, const std::string& date) {
    nlohmann::json body = {
        {"recording", run.recording}, {"score", score}, {"board", board}, {"game", STARLANE_VERSION}};
    if (!date.empty()) body["date"] = date;
    return body.dump();
}

nlohmann::json ServerFixture::WaitJudged(const ServerProcess& server, const TestPlayer& player,
                                         const std::string& run) {
    for (int i = 0; i < 600; ++i) {
        const auto result = Signed(server, player, "GET", "/runs/" + run);
        if (result && result->status == 200) {
            nlohmann::json body = nlohmann::json::parse(result->body);
            if (body["status"] != "queued") return body;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    throw std::runtime_error("the run was never judged");
}

std::string ServerFixture::Query(const std::string& sql) const {
    pqxx::connection connection(database_);
    const pqxx::result result = pqxx::nontransaction(connection).exec(sql);
    return result[0][0].is_null() ? "" : result[0][0].as<std::string>();
}

std::string ServerFixture::Day(int offset) {
    return DailyLane::Day(DateTime::UtcFromTimePoint(std::chrono::system_clock::now()).AddDays(offset));
}

TestRun ServerFixture::Record(std::uint64_t seed, double seconds, int stage, const std::string& daily) {
    ScratchFolder folder;
    HeadlessRunner::Options options;
    options.seed = seed;
    options.seconds = seconds;
    options.autopilot = true;
    options.stage = stage;
    options.daily = daily;
    options.record = folder.Path() / "run.rec";
    const nlohmann::json line = nlohmann::json::parse(HeadlessRunner(options).Run());
    std::ifstream in(options.record);
    std::stringstream text;
    text << in.rdbuf();
    return {text.str(), line["score"].get<int>()};
}
