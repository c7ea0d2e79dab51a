/*
 * Answers the score server's HTTP requests: new players and their names, submitted runs, and the
 * boards. Mount ties addresses to handlers, and all but the health check pass through Guarded,
 * which takes a database connection, opens a transaction, runs the handler and commits. A handler
 * fills the response with Reply or throws a Refusal, which becomes the error answer and leaves the
 * transaction uncommitted. Handlers acting for an existing player get the id from SignedPlayer.
 * SubmitRun only queues a run; its replay happens elsewhere.
 */
#include "server/ScoreApi.hpp"

#include <chrono>
#include <cstdio>
#include <limits>
#include <pqxx/pqxx>

#include "game/core/DailyLane.hpp"
#include "server/Boards.hpp"
#include "server/Crypto.hpp"
#include "server/DisplayName.hpp"
#include "server/OneLine.hpp"
#include "server/ReplayVerifier.hpp"
#include "server/RequestSignature.hpp"

namespace {
// A whole number of at most `digits` digits, nothing else.
std::optional<unsigned long long> Digits(const std::string& text, std::size_t digits) {
    // Callers pass 18 digits, and the largest such number, 10^18 - 1, fits a signed 64-bit
    // integer, so their casts to long long keep the value.
    if (text.empty() || text.size() > digits) return std::nullopt;
    unsigned long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + unsigned(c - '0');
    }
    return value;
}

// Takes a row selected with kRunColumns. A run not yet judged has no score or reason, and both are
// then sent as JSON null, so the keys are there in either case.
nlohmann::json RunJson(const pqxx::row& run) {
    nlohmann::json json = {{"run", run["id"].as<std::string>()},
                           {"status", run["status"].as<std::string>()},
                           {"lane", run["lane"].as<std::string>()},
                           {"claimed", run["claimed_score"].as<int>()}};
    json["score"] = run["score"].is_null() ? nlohmann::json() : nlohmann::json(run["score"].as<int>());
    json["reason"] = run["reason"].is_null() ? nlohmann::json() : nlohmann::json(run["reason"].as<std::string>());
    return json;
}

// RunJson looks these columns up by name, so one added there must be added here too.
constexpr const char* kRunColumns = "id, status, lane, claimed_score, score, reason";
}  // namespace

// Each limiter gets a rate per minute and a burst of a sixth of it, ten seconds' worth, but no
// less than a floor. An address rate of 120 gives a burst of 20; a rate of 30 would give 5 and is
// raised to 10.
ScoreApi::ScoreApi(ConnectionPool& pool, const ServerOptions& options)
    : pool_(pool),
      options_(options),
      addresses_(options.addressRate, std::max(10.0, options.addressRate / 6)),
      players_(options.playerRate, std::max(5.0, options.playerRate / 6)) {}

void ScoreApi::Reply(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump() + "\n", "application/json");
}

void ScoreApi::Mount(httplib::Server& server) {
    // Makes an httplib handler out of a member function, so that each route listed below runs
    // inside Guarded with a transaction of its own.
    const auto route = [this](auto member) {
        return [this, member](const httplib::Request& request, httplib::Response& response) {
            Guarded(request, response, [this, member](auto&... args) { (this->*member)(args...); });
        };
    };
    server.set_payload_max_length(kLargestBody);
    // Runs before routing, so a request over the limit costs no database connection. Unhandled
    // lets the request go on to its route; Handled ends it with the answer given here. Health
    // checks are not counted.
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/health") return httplib::Server::HandlerResponse::Unhandled;
        // Behind a reverse proxy every request comes from it: the proxy names the client instead.
        const std::string& header = options_.addressHeader;
        const std::string address = header.empty() ? request.remote_addr : request.get_header_value(header.c_str());
        if (const int wait = addresses_.Take(address)) {
            response.set_header("Retry-After", std::to_string(wait));
            Reply(response, 429, {{"error", "too many requests from this address"}});
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Stays outside Guarded, so it answers even when the database is down: it tells only that the
    // process is serving.
    server.Get("/health", [](const httplib::Request&, httplib::Response& response) {
        Reply(response, 200, {{"ok", true}});
    });
    server.Post("/players", route(&ScoreApi::NewPlayer));
    // The pattern allows as many digits as SignedPlayer accepts in an id.
    server.Put(R"(/players/(\d{1,18})/name)", route(&ScoreApi::Rename));
    server.Get(R"(/players/(\d{1,18})/runs)", route(&ScoreApi::PlayerRuns));
    server.Post("/runs", route(&ScoreApi::SubmitRun));
    server.Get(R"(/runs/([0-9a-f]{64}))", route(&ScoreApi::ShowRun));
    server.Get("/boards/all-time", [this](const httplib::Request& request, httplib::Response& response) {
        Guarded(request, response, [this](auto& req, auto& res, auto& work) { ShowBoard("all-time", req, res, work); });
    });
    server.Get(R"(/boards/daily/([^/]{1,32}))", [this](const httplib::Request& request, httplib::Response& response) {
        Guarded(request, response, [this](auto& req, auto& res, auto& work) {
            const auto day = DailyLane::ParseDay(req.matches[1].str());
            if (!day) throw Refusal{400, "a day is written YYYY-MM-DD"};
            // The lane is written from the parsed day, as SubmitRun does, so both name a board in
            // the same way.
            ShowBoard(DailyLane::Day(*day), req, res, work);
        });
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // httplib calls this for each error status, including those set through Reply; an answer
        // that already has a body is left as it is.
        if (!response.body.empty()) return;
        const char* what = response.status == 413   ? "the request is too large: a body of JSON up to 1 MB"
                           : response.status == 404 ? "no such address"
                           : response.status == 400 ? "a malformed request"
                                                    : "the request cannot be served";
        Reply(response, response.status, {{"error", what}});
    });
}

void ScoreApi::Guarded(const httplib::Request& request, httplib::Response& response, const Handler& handler) {
    // Declared outside the try so that the handlers below can still mark the connection broken.
    // The transaction lives inside it and is gone by the time they run.
    std::optional<ConnectionPool::Lease> lease;
    // The transaction went with the connection: nothing of the request was kept.
    const auto unavailable = [&] {
        if (lease) lease->Broken();
        response.set_header("Retry-After", "2");
        Reply(response, 503, {{"error", "the database cannot be reached; try again"}});
    };
    try {
        lease.emplace(pool_.Acquire());
        pqxx::work work(**lease);
        handler(request, response, work);
        // The handler has already filled in the response, but it is sent only after this returns.
        // If the commit fails, a handler below replaces the success with an error.
        work.commit();
    } catch (const Refusal& refusal) {
        // The transaction ended without a commit, so whatever the handler had written is undone,
        // the player's new nonce included.
        if (refusal.retryAfter > 0) response.set_header("Retry-After", std::to_string(refusal.retryAfter));
        Reply(response, refusal.status, {{"error", refusal.error}});
    } catch (const pqxx::broken_connection&) {
        unavailable();
    } catch (const pqxx::in_doubt_error&) {  // the connection went during the commit
        unavailable();
    } catch (const std::exception& failure) {
        // The details go to the log only; the client gets a general message.
        std::fprintf(stderr, "starlane-server: %s %s: %s\n", request.method.c_str(), request.path.c_str(),
                     OneLine(failure.what()).c_str());
        Reply(response, 500, {{"error", "the server failed; the request was not kept"}});
    }
}

nlohmann::json ScoreApi::BodyJson(const httplib::Request& request) {
    // With exceptions turned off, text that is not JSON comes back as a discarded value. A body
    // such as [1] parses but is refused as well, since the callers look fields up by name.
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) throw Refusal{400, "the body is not a JSON object"};
    return body;
}

std::string ScoreApi::NameFrom(const nlohmann::json& body) {
    const auto name = body.find("name");
    if (name == body.end() || !name->is_string()) throw Refusal{400, "\"name\" must be a string"};
    // What is returned is the normalised name, which can differ from the one sent, so callers
    // store that and send it back to the player.
    const DisplayName::Result result = DisplayName::Normalise(name->get<std::string>());
    if (!result.Ok()) throw Refusal{400, result.error};
    return result.name;
}

// Finds who sent the request and proves it, or throws. The order matters: the signature is checked
// before the nonce and the rate, so a request the player did not sign neither uses up their nonce
// nor takes one of their tokens. The new nonce is kept only if the handler's transaction commits.
long long ScoreApi::SignedPlayer(const httplib::Request& request, pqxx::transaction_base& work) {
    const auto player = Digits(request.get_header_value("Starlane-Player"), 18);
    const auto nonce = Digits(request.get_header_value("Starlane-Nonce"), 18);
    const auto signature = Crypto::FromHex(request.get_header_value("Starlane-Signature"));
    if (!player || !nonce || !signature || signature->size() != 32)
        throw Refusal{401, "the request is not signed (Starlane-Player, -Nonce, -Signature)"};
    // FOR UPDATE makes one player's requests take turns: a second one waits here until the first
    // has ended, then reads the nonce that one stored. Without it, two copies sent together could
    // both pass the nonce check.
    const pqxx::result row = work.exec_params(
        "SELECT encode(key_hash, 'hex'), last_nonce FROM players WHERE id = $1 FOR UPDATE", (long long)*player);
    if (row.empty()) throw Refusal{401, "unknown player"};
    // encode() gives two hex digits for each byte, so FromHex has a value here.
    const std::string key = *Crypto::FromHex(row[0][0].as<std::string>());
    // Signs the path without its query and the body exactly as received, before any parsing; a
    // client that reformats its JSON after signing fails here.
    const std::string expected =
        Crypto::HmacSha256(key, RequestSignature::Message(request.method, request.path, *nonce, request.body));
    if (!Crypto::SameBytes(expected, *signature)) throw Refusal{401, "wrong signature"};
    // The nonce must grow: after 1000, another 1000 is refused and 1001 passes. Gaps do no harm.
    if ((long long)*nonce <= row[0][1].as<long long>()) throw Refusal{401, "the request was sent before (its nonce)"};
    if (const int wait = players_.Take(std::to_string(*player)))
        throw Refusal{429, "too many requests from this player", wait};
    work.exec_params("UPDATE players SET last_nonce = $2 WHERE id = $1", (long long)*player, (long long)*nonce);
    return (long long)*player;
}

void ScoreApi::NewPlayer(const httplib::Request& request, httplib::Response& response, pqxx::transaction_base& work) {
    const std::string name = NameFrom(BodyJson(request));
    // There is no signature to check yet, as this call creates the key. The secret leaves the
    // server only in this reply; the table gets its hash. KeyOf hashes the 32 raw bytes while the
    // reply carries 64 hex digits, so a client must decode them before hashing.
    const std::string secret = Crypto::RandomBytes(RequestSignature::kSecretBytes);
    const long long id =
        work.exec_params("INSERT INTO players (key_hash, name) VALUES (decode($1, 'hex'), $2) RETURNING id",
                         Crypto::Hex(RequestSignature::KeyOf(secret)), name)[0][0]
            .as<long long>();
    Reply(response, 201, {{"player", id}, {"secret", Crypto::Hex(secret)}, {"name", name}});
}

void ScoreApi::Rename(const httplib::Request& request, httplib::Response& response, pqxx::transaction_base& work) {
    const long long player = SignedPlayer(request, work);
    // Compared as text, so an id with leading zeros in the path, such as 007 for player 7, is
    // refused too.
    if (std::to_string(player) != request.matches[1].str()) throw Refusal{403, "a player renames only themselves"};
    const std::string name = NameFrom(BodyJson(request));
    work.exec_params("UPDATE players SET name = $2 WHERE id = $1", player, name);
    Reply(response, 200, {{"player", player}, {"name", name}});
}

void ScoreApi::SubmitRun(const httplib::Request& request, httplib::Response& response, pqxx::transaction_base& work) {
    const nlohmann::json body = BodyJson(request);
    const long long player = SignedPlayer(request, work);
    // Looks up a required field and returns a copy of it once `check` accepts it. The check must
    // test the type first, because the conversions below rely on it.
    const auto field = [&body](const char* name, auto check) {
        const auto found = body.find(name);
        if (found == body.end() || !check(*found)) throw Refusal{400, std::string("a bad or missing \"") + name + "\""};
        return *found;
    };
    const std::string recording = field("recording", [](auto& v) { return v.is_string(); });
    // Bounded to what an int holds, so the get<int>() below loses nothing. An unsigned value
    // beyond the signed 64-bit range turns negative in the conversion and fails the first test;
    // 12.0 is not an integer here and is refused.
    const nlohmann::json score = field("score", [](auto& v) {
        return v.is_number_integer() && v.template get<long long>() >= 0 &&
               v.template get<long long>() <= std::numeric_limits<int>::max();
    });
    const std::string game = field("game", [](auto& v) { return v.is_string() && v.size() <= 32; });
    const std::string board =
        field("board", [](auto& v) { return v.is_string() && (v == "all-time" || v == "daily"); });
    std::string lane = "all-time";
    if (board == "daily") {
        const std::string date = field("date", [](auto& v) { return v.is_string(); });
        const auto day = DailyLane::ParseDay(date);
        if (!day) throw Refusal{400, "a day is written YYYY-MM-DD"};
        lane = DailyLane::Day(*day);
    }
    try {
        // Reads the recording without playing it, so the player hears at once of one that cannot
        // be played and it never takes a verifier's time. The parsed result is dropped; the queue
        // keeps the text.
        ReplayVerifier::Check(recording, options_.longestRun);
    } catch (const ReplayFormat::Error& failure) {
        throw Refusal{422, std::string("the recording cannot be played: ") + failure.what()};
    }

    // The id comes from the recording alone, so the same bytes sent twice meet the same row. Its
    // 64 lower-case digits are the form the /runs/ route accepts.
    const std::string id = Crypto::Hex(Crypto::Sha256(recording));
    const pqxx::result added = work.exec_params(
        "INSERT INTO runs (id, player_id, lane, claimed_score, game_version, recording) VALUES ($1, $2, $3, $4, $5, $6)"
        " ON CONFLICT (id) DO NOTHING RETURNING id",
        id, player, lane, score.get<int>(), game, recording);
    // On a conflict DO NOTHING returns no row, so a row here means that the run is new.
    if (!added.empty()) {
        Reply(response, 202, {{"run", id}, {"status", "queued"}});
        return;
    }
    // Sent before (its answer lost on the way, say): the same run, as it stands.
    const pqxx::result known =
        work.exec_params(std::string("SELECT player_id, ") + kRunColumns + " FROM runs WHERE id = $1", id);
    // The id does not depend on the player, so the row found may belong to someone else.
    if (known[0]["player_id"].as<long long>() != player) throw Refusal{409, "another player sent this run"};
    // The lane and score stored the first time stand; those of the repeated request are not looked
    // at.
    Reply(response, 200, RunJson(known[0]));
}

void ScoreApi::ShowRun(const httplib::Request& request, httplib::Response& response, pqxx::transaction_base& work) {
    const long long player = SignedPlayer(request, work);
    // The player is part of the condition, so another player's run gets the same 404 as one that
    // does not exist.
    const pqxx::result run =
        work.exec_params(std::string("SELECT ") + kRunColumns + " FROM runs WHERE id = $1 AND player_id = $2",
                         request.matches[1].str(), player);
    if (run.empty()) throw Refusal{404, "no such run of this player"};
    Reply(response, 200, RunJson(run[0]));
}

void ScoreApi::PlayerRuns(const httplib::Request& request, httplib::Response& response, pqxx::transaction_base& work) {
    const long long player = SignedPlayer(request, work);
    if (std::to_string(player) != request.matches[1].str()) throw Refusal{403, "a player sees only their own runs"};
    const pqxx::result runs = work.exec_params(
        std::string("SELECT ") + kRunColumns + " FROM runs WHERE player_id = $1 ORDER BY seq DESC LIMIT 50", player);
    // Made an array at the start, so a player without runs gets [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const pqxx::row& run : runs) list.push_back(RunJson(run));
    Reply(response, 200, {{"runs", list}});
}

// Boards are open to read, with no signature. The optional "player" parameter is only passed on to
// Boards::Read and proves nothing about who asks.
void ScoreApi::ShowBoard(const std::string& lane, const httplib::Request& request, httplib::Response& response,
                         pqxx::transaction_base& work) {
    std::optional<long long> player;
    if (request.has_param("player")) {
        const auto id = Digits(request.get_param_value("player"), 18);
        if (!id) throw Refusal{400, "\"player\" is a player's id"};
        player = static_cast<long long>(*id);
    }
    Reply(response, 200, Boards::Read(work, lane, player));
}
