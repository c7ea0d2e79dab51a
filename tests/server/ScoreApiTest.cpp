#include <chrono>
#include <functional>
#include <map>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ServerFixture.hpp"
#include "game/level/LevelGeneration.hpp"
#include "server/RequestSignature.hpp"

namespace {
int Space() { return *LevelGeneration::RunStageNamed("Space"); }

// Runs recorded once for the whole program: each costs a flight.
const TestRun& Flown(std::uint64_t seed) {
    static std::map<std::uint64_t, TestRun> runs;
    auto found = runs.find(seed);
    if (found == runs.end()) found = runs.emplace(seed, ServerFixture::Record(seed, 40.0, Space())).first;
    return found->second;
}

std::string RunId(const httplib::Result& result) { return nlohmann::json::parse(result->body)["run"]; }
}  // namespace

using ScoreApi = ServerFixture;

// A player signs up, sends a run, the replay confirms its score, and the boards show it with
// the player's place among the others.
TEST_F(ScoreApi, RunIsReplayedAndRanked) {
    ServerProcess& server = StartServer();
    const TestPlayer ann = NewPlayer(server, "  Ann   Lee ");
    const TestPlayer bob = NewPlayer(server, "Bob");
    const TestRun& first = Flown(11);
    const TestRun& second = Flown(12);

    const auto sent = Signed(server, ann, "POST", "/runs", RunBody(first, first.score));
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->status, 202) << sent->body;
    const nlohmann::json judged = WaitJudged(server, ann, RunId(sent));
    EXPECT_EQ(judged["status"], "verified") << judged.dump();
    EXPECT_EQ(judged["score"], first.score);
    // Sent again (an answer lost on the way): the same run, not a second one.
    const auto again = Signed(server, ann, "POST", "/runs", RunBody(first, first.score));
    EXPECT_EQ(again->status, 200);
    EXPECT_EQ(Query("SELECT count(*) FROM runs"), "1");

    const auto other = Signed(server, bob, "POST", "/runs", RunBody(second, second.score));
    ASSERT_EQ(other->status, 202) << other->body;
    WaitJudged(server, bob, RunId(other));

    const auto board = Client(server).Get(("/boards/all-time?player=" + std::to_string(bob.id)).c_str());
    ASSERT_EQ(board->status, 200);
    const nlohmann::json shown = nlohmann::json::parse(board->body);
    ASSERT_EQ(shown["top"].size(), 2u);
    EXPECT_EQ(shown["top"][0]["name"], first.score >= second.score ? "Ann Lee" : "Bob");
    const int bobPlace = first.score >= second.score ? 2 : 1;
    EXPECT_EQ(shown["you"]["place"], bobPlace);
    EXPECT_EQ(shown["around"].size(), 2u);

    const auto renamed =
        Signed(server, bob, "PUT", "/players/" + std::to_string(bob.id) + "/name", R"({"name":"Robert"})");
    EXPECT_EQ(renamed->status, 200);
    const auto mine = Signed(server, bob, "GET", "/players/" + std::to_string(bob.id) + "/runs");
    ASSERT_EQ(mine->status, 200);
    EXPECT_EQ(nlohmann::json::parse(mine->body)["runs"].size(), 1u);
}

// Every request of this table is refused with its status and a reason, and leaves no run.
struct Refused {
    const char* name;
    int status;
    // Sends the request; `run` is a good recording to spoil.
    std::function<httplib::Result(ServerFixture&, ServerProcess&, const TestPlayer&, const TestRun&)> send;
};

class RefusedRequest : public ServerFixture, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedRequest, IsRefusedAndKeepsNothing) {
    ServerProcess& server = StartServer();
    const TestPlayer player = NewPlayer(server);
    const auto result = GetParam().send(*this, server, player, Flown(13));
    ASSERT_TRUE(result) << "no answer";
    EXPECT_EQ(result->status, GetParam().status) << result->body;
    EXPECT_TRUE(nlohmann::json::parse(result->body).contains("error")) << result->body;
    EXPECT_EQ(Query("SELECT count(*) FROM runs"), "0");
    EXPECT_EQ(Query("SELECT count(*) FROM players"), "1");
}

namespace {
httplib::Result Post(ServerProcess& server, const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", server.Port());
    return client.Post(path.c_str(), body, "application/json");
}
httplib::Result SignedPost(ServerFixture& test, ServerProcess& server, const TestPlayer& player,
                           const std::string& body) {
    return test.Signed(server, player, "POST", "/runs", body);
}
httplib::Result Rename(ServerFixture& test, ServerProcess& server, const TestPlayer& player, const std::string& name) {
    return test.Signed(server, player, "PUT", "/players/" + std::to_string(player.id) + "/name",
                       nlohmann::json{{"name", name}}.dump());
}
httplib::Result NewNamed(ServerProcess& server, const std::string& name) {
    return Post(server, "/players", nlohmann::json{{"name", name}}.dump());
}

const Refused kRefused[] = {
    {"BodyOverOneMegabyte", 413,
     [](ServerFixture&, ServerProcess& server, const TestPlayer&, const TestRun&) {
         return Post(server, "/runs", "{\"recording\":\"" + std::string(1100000, 'a') + "\"}");
     }},
    {"BadJson", 400,
     [](ServerFixture& test, ServerProcess& server, const TestPlayer& player, const TestRun&) {
         return SignedPost(test, server, player, "{\"recording\": ");
     }},
    {"RecordingThatDoesNotParse", 422,
     [](ServerFixture& test, ServerProcess& server, const TestPlayer& player, const TestRun& run) {
         TestRun spoiled = run;
         spoiled.recording.replace(0, 15, "starlane-replay 9");
         return SignedPost(test, server, player, ServerFixture::RunBody(spoiled, run.score));
     }},
    {"TruncatedRecording", 422,
     [](ServerFixture& test, ServerProcess& server, const TestPlayer& player, const TestRun& run) {
         TestRun cut = run;
         cut.recording.resize(run.recording.size() * 2 / 3);
         return SignedPost(test, server, player, ServerFixture::RunBody(cut, run.score));
     }},
    {"MissingScore", 400,
     [](ServerFixture& test, ServerProcess& server, const TestPlayer& player, const TestRun& run) {
         nlohmann::json body = nlohmann::json::parse(ServerFixture::RunBody(run, run.score));
         body.erase("score");
         return SignedPost(test, server, player, body.dump());
     }},
    {"Unsigned", 401,
     [](ServerFixture&, ServerProcess& server, const TestPlayer&, const TestRun& run) {
         return Post(server, "/runs", ServerFixture::RunBody(run, run.score));
     }},
    {"WrongSignature", 401,
     [](ServerFixture& test, ServerProcess& server, const TestPlayer& player, const TestRun& run) {
         TestPlayer impostor = player;
         impostor.secret[0] ^= 1;
         return SignedPost(test, server, impostor, ServerFixture::RunBody(run, run.score));
     }},
    {"UnknownPlayer", 401,
     [](ServerFixture& test, ServerProcess& server, const TestPlayer& player, const TestRun& run) {
         TestPlayer stranger = player;
         stranger.id += 1000;
         return SignedPost(test, server, stranger, ServerFixture::RunBody(run, run.score));
     }},
    {"ReplayedSignature", 401,
     [](ServerFixture&, ServerProcess& server, const TestPlayer& player, const TestRun&) {
         // A rename caught on the wire and sent again, headers and all.
         const std::string path = "/players/" + std::to_string(player.id) + "/name";
         const std::string body = R"({"name":"Twice"})";
         const std::string signature =
             RequestSignature::Sign(RequestSignature::KeyOf(player.secret), "PUT", path, 777, body);
         const httplib::Headers headers = {{"Starlane-Player", std::to_string(player.id)},
                                           {"Starlane-Nonce", "777"},
                                           {"Starlane-Signature", signature}};
         httplib::Client client("127.0.0.1", server.Port());
         auto first = client.Put(path.c_str(), headers, body, "application/json");
         if (!first || first->status != 200) return first;
         return client.Put(path.c_str(), headers, body, "application/json");
     }},
    {"NameWithControlCharacter", 400,
     [](ServerFixture&, ServerProcess& server, const TestPlayer&, const TestRun&) {
         return NewNamed(server, "Ann\aLee");
     }},
    {"NameTooLong", 400,
     [](ServerFixture&, ServerProcess& server, const TestPlayer&, const TestRun&) {
         return NewNamed(server, "Seventeen Letters");
     }},
    {"NameOfSpacesOnly", 400,
     [](ServerFixture& test, ServerProcess& server, const TestPlayer& player, const TestRun&) {
         return Rename(test, server, player, "   ");
     }},
    {"NameInTwoScripts", 400,
     [](ServerFixture&, ServerProcess& server, const TestPlayer&, const TestRun&) {
         return NewNamed(server, "Anna Анна");
     }},
    {"SqlInName", 400,
     [](ServerFixture&, ServerProcess& server, const TestPlayer&, const TestRun&) {
         return NewNamed(server, "x'); DROP TABLE runs;--");
     }},
    {"SqlInDay", 400,
     [](ServerFixture&, ServerProcess& server, const TestPlayer&, const TestRun&) {
         httplib::Client client("127.0.0.1", server.Port());
         return client.Get("/boards/daily/1'%20OR%20'1'='1");
     }},
    {"SqlInPlayer", 400,
     [](ServerFixture&, ServerProcess& server, const TestPlayer&, const TestRun&) {
         httplib::Client client("127.0.0.1", server.Port());
         return client.Get("/boards/all-time?player=1%3BDELETE%20FROM%20players");
     }},
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Table, RefusedRequest, ::testing::ValuesIn(kRefused),
                         [](const auto& row) { return std::string(row.param.name); });

// A letter name that reads as SQL is only a name: kept as typed, the tables untouched.
TEST_F(ScoreApi, SqlLikeNameIsOnlyText) {
    ServerProcess& server = StartServer();
    const auto made = NewNamed(server, "DROP TABLE runs");
    ASSERT_EQ(made->status, 201);
    EXPECT_EQ(Query("SELECT name FROM players"), "DROP TABLE runs");
    EXPECT_EQ(Query("SELECT count(*) FROM runs"), "0");
}

// A flood from one player, then from one address, is held back with 429 and when to try again.
TEST_F(ScoreApi, FloodsGet429WithRetryAfter) {
    ServerProcess& server = StartServer({"--player-rate", "6", "--address-rate", "60"});
    const TestPlayer player = NewPlayer(server);
    // The answers' status and Retry-After, until the first 429.
    const auto flood = [](const std::function<httplib::Result()>& send) {
        for (int i = 0; i < 30; ++i) {
            const auto answer = send();
            if (answer->status == 429) return std::stoi(answer->get_header_value("Retry-After", 0));
        }
        return 0;
    };
    const std::string runs = "/players/" + std::to_string(player.id) + "/runs";
    EXPECT_GE(flood([&] { return Signed(server, player, "GET", runs); }), 1);
    httplib::Client client("127.0.0.1", server.Port());
    EXPECT_GE(flood([&] { return client.Get("/boards/all-time"); }), 1);
}

// A client that starts a request and stalls is cut off after the read timeout, and the server
// answers others meanwhile.
TEST_F(ScoreApi, SlowClientTimesOut) {
    ServerProcess& server = StartServer({"--read-timeout", "1"});
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string start = "POST /runs HTTP/1.1\r\nHost: x\r\nContent-Length: 500\r\n\r\n{\"recording\"";
    ASSERT_EQ(write(socket, start.data(), start.size()), static_cast<ssize_t>(start.size()));
    EXPECT_EQ(Client(server).Get("/health")->status, 200);
    const auto began = std::chrono::steady_clock::now();
    char buffer[512];
    timeval wait{10, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    while (read(socket, buffer, sizeof buffer) > 0) {
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    close(socket);
    EXPECT_LT(seconds, 5.0);
    EXPECT_EQ(Query("SELECT count(*) FROM runs"), "0");
}

// A player's place far down a long board, with ties and scores on the stretches' edges, is the
// count of the entries above, before and after players improve.
TEST_F(ScoreApi, PlaceOnALongBoardIsTheCountAbove) {
    ServerProcess& server = StartServer({"--address-rate", "100000"});
    Query(
        "WITH p AS (INSERT INTO players (key_hash, name) SELECT sha256(int8send(g)), 'P' || g"
        " FROM generate_series(1, 3000) g RETURNING id),"
        " r AS (INSERT INTO runs (id, player_id, lane, claimed_score, game_version, recording, status, score)"
        " SELECT encode(sha256(int8send(id)), 'hex'), id, 'all-time', 0, '-', '', 'verified',"
        " CASE WHEN id % 7 = 0 THEN 512 ELSE (id * 7919) % 5000 END FROM p RETURNING id, seq, player_id, score)"
        " INSERT INTO board_entries SELECT 'all-time', player_id, score, -seq, id FROM r RETURNING 1");
    Query("UPDATE board_entries SET score = score + 300 WHERE player_id % 11 = 0 RETURNING 1");
    for (const int player : {1, 7, 14, 700, 1500, 2999}) {
        const auto board = Client(server).Get(("/boards/all-time?player=" + std::to_string(player)).c_str());
        ASSERT_EQ(board->status, 200);
        const nlohmann::json shown = nlohmann::json::parse(board->body);
        const std::string above = Query(
            "SELECT count(*) FROM board_entries b, board_entries me WHERE me.player_id = " + std::to_string(player) +
            " AND (b.score > me.score OR (b.score = me.score AND b.tie > me.tie))");
        EXPECT_EQ(shown["you"]["place"].get<long long>(), std::stoll(above) + 1) << player;
        ASSERT_FALSE(shown["around"].empty());
        for (std::size_t i = 1; i < shown["around"].size(); ++i)
            EXPECT_EQ(shown["around"][i]["place"], shown["around"][i - 1]["place"].get<long long>() + 1);
    }
    EXPECT_EQ(nlohmann::json::parse(Client(server).Get("/boards/all-time")->body)["top"].size(), 100u);
}
