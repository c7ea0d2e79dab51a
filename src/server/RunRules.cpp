#include "server/RunRules.hpp"

#include "server/LaneOfDay.hpp"
#include "server/ServerOptions.hpp"

std::string RunRules::Refusal(const RunClaim& claim, const Verdict& verdict, std::chrono::sys_days today) {
    // The server replays with its own build: a run of another version may play otherwise.
    if (claim.gameVersion != STARLANE_VERSION)
        return "the server knows game version " + std::string(STARLANE_VERSION) + ", not " + claim.gameVersion;
    if (!verdict.played) return "the replay failed: " + verdict.reason;
    if (claim.lane != "all-time") {
        const auto day = LaneOfDay::Parse(claim.lane);
        if (!day) return "no such day: " + claim.lane;
        if (*day > today + std::chrono::days(1)) return "the day " + claim.lane + " has not begun";
        if (verdict.seed != LaneOfDay::Seed(*day) || verdict.stage != -1)
            return "the run is not the lane of " + claim.lane;
    }
    if (verdict.score != claim.score)
        return "the replay scores " + std::to_string(verdict.score) + ", not the " + std::to_string(claim.score) +
               " claimed";
    return {};
}
