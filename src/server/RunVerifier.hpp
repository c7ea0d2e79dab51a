#pragma once

#include <string>

// What replaying a recording found: the run's own score, computed, never taken from the player.
struct Verdict {
    bool played = false;
    std::string reason;  // when not played: why
    int score = 0;
    double seconds = 0.0;  // game seconds of the run
    int stage = -1;        // the stage the run was set to begin with; -1: the game's own draw
    std::string lane;      // the daily lane's day the recording flies; empty: none
};

// Replays one run's recording. The one place that knows the recording's format and the game's
// replay code; everything above it sees verdicts.
class RunVerifier {
public:
    virtual ~RunVerifier() = default;
    // Throws std::runtime_error for a failure of the verifier's own, which says nothing of the run.
    virtual Verdict Verify(const std::string& recording) = 0;
};
