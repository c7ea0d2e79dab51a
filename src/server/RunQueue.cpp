/*
 * Takes queued runs from the database, has them replayed and records the outcome. Each thread
 * stays in Work, which keeps a connection open and calls JudgeOne until the queue is empty or the
 * server stops. One transaction spans the claim, the replay and the result, so an exception on the
 * way undoes them together. The threads share only the connection string and the stop flag.
 */
#include "server/RunQueue.hpp"

#include <chrono>
#include <cstdio>
#include <optional>
#include <pqxx/pqxx>

#include "platform/device/DateTime.hpp"
#include "server/OneLine.hpp"
#include "server/RunRules.hpp"

RunQueue::RunQueue(std::string uri, int threads, MakeVerifier make) : uri_(std::move(uri)) {
    // make() runs here, in the constructing thread, once for each worker, so no two workers share
    // a verifier. A worker may start at once: uri_ and stopping_ are declared before threads_ and
    // are already set.
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this, verifier = make()] { Work(*verifier); });
}

RunQueue::~RunQueue() {
    stopping_ = true;
    for (std::thread& thread : threads_) thread.join();
}

void RunQueue::Pause(int milliseconds) {
    // Sleeps in steps of 10 ms, so a long backoff does not hold up the destructor's join.
    for (int waited = 0; waited < milliseconds && !stopping_; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void RunQueue::Work(RunVerifier& verifier) {
    int backoff = 100;
    while (!stopping_) {
        try {
            pqxx::connection connection(uri_);
            // A connection that opened ends the streak of failures, so the next loss starts again
            // from the short wait.
            backoff = 100;
            while (!stopping_)
                if (!JudgeOne(connection, verifier)) Pause(100);
        } catch (const pqxx::broken_connection& failure) {
            // The database went away: the run in hand stays queued; try again, less often.
            std::fprintf(stderr, "starlane-server: verifier lost the database (%s); retrying\n",
                         OneLine(failure.what()).c_str());
            Pause(backoff);
            // The waits go 100, 200, 400 and so on to 3200 ms, then stay at 5000.
            backoff = std::min(backoff * 2, 5000);
        } catch (const std::exception& failure) {
            // The run in hand goes back to the queue with the transaction.
            std::fprintf(stderr, "starlane-server: verifier: %s\n", OneLine(failure.what()).c_str());
            Pause(1000);
        }
    }
}

bool RunQueue::JudgeOne(pqxx::connection& connection, RunVerifier& verifier) {
    pqxx::work work(connection);
    const pqxx::result queued = work.exec(
        "SELECT id, seq, player_id, lane, claimed_score, game_version, recording FROM runs"
        " WHERE status = 'queued' ORDER BY seq LIMIT 1 FOR UPDATE SKIP LOCKED");
    // Leaving without a commit rolls back a transaction that changed nothing.
    if (queued.empty()) return false;
    const pqxx::row run = queued[0];
    const std::string id = run["id"].as<std::string>();
    const RunClaim claim{run["lane"].as<std::string>(), run["claimed_score"].as<int>(),
                         run["game_version"].as<std::string>()};
    // The row stays locked for the whole replay, which is what makes other workers skip this run.
    const Verdict verdict = verifier.Verify(run["recording"].as<std::string>());
    const std::string refusal =
        RunRules::Refusal(claim, verdict, DateTime::UtcFromTimePoint(std::chrono::system_clock::now()));
    if (refusal.empty()) {
        work.exec_params(
            "UPDATE runs SET status = 'verified', score = $2, game_seconds = $3, verifications = verifications + 1,"
            " verified_at = now() WHERE id = $1",
            id, verdict.score, verdict.seconds);
        // A player's best on each board; between equal scores the earlier run keeps its place.
        work.exec_params(
            "INSERT INTO board_entries (lane, player_id, score, tie, run_id) VALUES ($1, $2, $3, -$4::bigint, $5)"
            " ON CONFLICT (lane, player_id) DO UPDATE SET score = EXCLUDED.score, tie = EXCLUDED.tie,"
            " run_id = EXCLUDED.run_id WHERE board_entries.score < EXCLUDED.score",
            claim.lane, run["player_id"].as<long long>(), verdict.score, run["seq"].as<long long>(), id);
    } else {
        // The score is kept for a run that played but was refused; one that never played has none,
        // so NULL is stored.
        work.exec_params(
            "UPDATE runs SET status = 'refused', reason = $2, score = $3, verifications = verifications + 1,"
            " verified_at = now() WHERE id = $1",
            id, refusal, verdict.played ? std::optional<int>(verdict.score) : std::nullopt);
    }
    // The run's status and its board entry appear together, and the row lock is released.
    work.commit();
    return true;
}
