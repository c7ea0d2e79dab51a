#pragma once

#include <chrono>
#include <string>

#include "server/RunVerifier.hpp"

// Replays each recording in a child process of its own (`starlane-server --verify-run`): the
// game's records are process-wide, so threads cannot share one process, and a child that fails
// or takes too long is ended without the server. The child dies with the server.
class ReplayProcess final : public RunVerifier {
public:
    // `program`: the server's own executable; `limit`: wall time one replay may take.
    ReplayProcess(std::string program, double longestRun, std::chrono::seconds limit)
        : program_(std::move(program)), longestRun_(longestRun), limit_(limit) {}

    // Throws std::runtime_error when no child can be started (the run is not to blame).
    Verdict Verify(const std::string& recording) override;

    // The child's side: reads the recording from standard input, replays it and writes the
    // verdict as one JSON line to standard output. Returns the exit code.
    static int Serve(double longestRun);

private:
    std::string program_;
    double longestRun_;
    std::chrono::seconds limit_;
};
