#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <pqxx/connection>
#include <string>
#include <thread>
#include <vector>

#include "server/RunVerifier.hpp"

// The verifier threads. Queued runs wait in the table `runs`; a thread takes the oldest that no
// other holds (FOR UPDATE SKIP LOCKED), replays it and records the verdict in the transaction
// that holds the run, so any number of threads in any number of servers share one queue, each
// run is judged once, and a server that dies mid-replay leaves its run queued for the next.
class RunQueue {
public:
    using MakeVerifier = std::function<std::unique_ptr<RunVerifier>()>;

    // Starts `threads` verifiers, each with its own connection to `uri`.
    RunQueue(std::string uri, int threads, MakeVerifier make);
    RunQueue(const RunQueue&) = delete;
    RunQueue& operator=(const RunQueue&) = delete;
    // Lets each thread finish the run in its hands.
    ~RunQueue();

private:
    void Work(RunVerifier& verifier);
    // Takes, judges and records one run; false when none is queued.
    bool JudgeOne(pqxx::connection& connection, RunVerifier& verifier);
    void Pause(int milliseconds);

    std::string uri_;
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};
