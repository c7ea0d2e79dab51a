#pragma once

#include <chrono>
#include <string>

#include "server/RunVerifier.hpp"

// What a player says of a run, beside its recording.
struct RunClaim {
    std::string lane;  // "all-time", or a day's date: the daily lane of that day
    int score = 0;
    std::string gameVersion;
};

// Why a replayed run does not count, in words for its player; empty when it counts.
namespace RunRules {
std::string Refusal(const RunClaim& claim, const Verdict& verdict, std::chrono::sys_days today);
}
