#pragma once

#include <functional>
#include <httplib.h>
#include <optional>
#include <pqxx/transaction_base>
#include <string>

#include <nlohmann/json.hpp>

#include "server/ConnectionPool.hpp"
#include "server/RateLimiter.hpp"
#include "server/ServerOptions.hpp"

// The HTTP/JSON interface (see the README's table): players, runs, boards. Every answer is
// JSON; a refusal is {"error": why} with its status, and a refused request changes nothing.
class ScoreApi {
public:
    static constexpr std::size_t kLargestBody = 1 << 20;

    ScoreApi(ConnectionPool& pool, const ServerOptions& options);
    void Mount(httplib::Server& server);

private:
    // Why a request is refused, with its status; thrown from inside a handler.
    struct Refusal {
        int status;
        std::string error;
        int retryAfter = 0;  // seconds, for 429 and 503
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&, pqxx::transaction_base&)>;
    // Runs `handler` in a transaction committed only when it answers without a refusal.
    void Guarded(const httplib::Request& request, httplib::Response& response, const Handler& handler);
    // The signing player, checked, and their nonce spent. Refuses an unsigned, unknown, wrongly
    // signed or replayed request, and a player over their rate.
    long long SignedPlayer(const httplib::Request& request, pqxx::transaction_base& work);

    void NewPlayer(const httplib::Request& request, httplib::Response& response, pqxx::transaction_base& work);
    void Rename(const httplib::Request& request, httplib::Response& response, pqxx::transaction_base& work);
    void SubmitRun(const httplib::Request& request, httplib::Response& response, pqxx::transaction_base& work);
    void ShowRun(const httplib::Request& request, httplib::Response& response, pqxx::transaction_base& work);
    void PlayerRuns(const httplib::Request& request, httplib::Response& response, pqxx::transaction_base& work);
    void ShowBoard(const std::string& lane, const httplib::Request& request, httplib::Response& response,
                   pqxx::transaction_base& work);

    static nlohmann::json BodyJson(const httplib::Request& request);
    static std::string NameFrom(const nlohmann::json& body);
    static void Reply(httplib::Response& response, int status, const nlohmann::json& body);

    ConnectionPool& pool_;
    const ServerOptions& options_;
    RateLimiter addresses_;
    RateLimiter players_;
};
