#pragma once

#include <string>

#include "platform/device/DateTime.hpp"
#include "server/RunVerifier.hpp"

// What a player says of a run, beside its recording.
struct RunClaim {
    std::string lane;  // "all-time", or a UTC day ("2027-01-04"): the daily lane of that day
    int score = 0;
    std::string gameVersion;
};

// Why a replayed run does not count, in words for its player; empty when it counts.
namespace RunRules {
// `now`: the UTC date and time.
std::string Refusal(const RunClaim& claim, const Verdict& verdict, const DateTime& now);
}  // namespace RunRules
