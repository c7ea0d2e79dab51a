#include "server/RunRules.hpp"

#include "game/core/DailyLane.hpp"

std::string RunRules::Refusal(const RunClaim& claim, const Verdict& verdict, const DateTime& now) {
    // The server replays with its own build: a run of another version may play otherwise.
    if (claim.gameVersion != STARLANE_VERSION)
        return "the server knows game version " + std::string(STARLANE_VERSION) + ", not " + claim.gameVersion;
    if (!verdict.played) return "the replay failed: " + verdict.reason;
    if (claim.lane == "all-time") {
        if (!verdict.lane.empty()) return "the lane of " + verdict.lane + " counts on that day's board";
    } else {
        const std::optional<DateTime> day = DailyLane::ParseDay(claim.lane);
        if (!day) return "no such day: " + claim.lane;
        if (*day > now.Midnight().AddDays(1)) return "the day " + claim.lane + " has not begun";
        // The recording's reader has checked that its seed is its day's.
        if (verdict.lane != claim.lane || verdict.stage != -1) return "the run is not the lane of " + claim.lane;
    }
    if (verdict.score != claim.score)
        return "the replay scores " + std::to_string(verdict.score) + ", not the " + std::to_string(claim.score) +
               " claimed";
    return {};
}
