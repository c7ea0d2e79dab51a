#pragma once

#include <cstdint>
#include <string>

#include "server/RunVerifier.hpp"
#include "sim/ReplayFormat.hpp"

// Replays a recording in this process with the headless runner. The game keeps its state in
// process-wide records, so one process replays one run at a time: the server runs each in a
// child of its own (ReplayProcess), the benchmark and the child itself use this directly.
class ReplayVerifier final : public RunVerifier {
public:
    static constexpr std::uint64_t kLargestRecording = 1 << 20;

    explicit ReplayVerifier(double longestRun) : longestRun_(longestRun) {}

    // Reads and checks a recording without playing it: one single run, within `longestRun` game
    // seconds and its frames within bounds. Throws ReplayFormat::Error with the reason.
    static ReplayFormat::Recording Check(const std::string& recording, double longestRun);

    Verdict Verify(const std::string& recording) override;

private:
    double longestRun_;
};
