#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

// The daily lanes the player has flown: each day's best score and its number of tries, for the
// latest kDaysKept days, earliest first. A run counts for the day whose lane it flew and no
// other, so a clock set back or forward adds to that day alone and never touches another's best.
class DailyRecords {
public:
    static constexpr std::size_t kDaysKept = 60;

    struct Day {
        std::int32_t day = 0;  // the date as a number, 20270104
        std::int32_t best = 0;
        std::int32_t tries = 0;
        // The best attempt's ship, kGhostRate times a second from its start: its ghost's path.
        std::vector<glm::vec3> ghost;
    };
    static constexpr float kGhostRate = 20.0f;
    // Five minutes of a ghost's path at most (about 100 KB in the save): a longer best attempt's
    // ghost flies its first five minutes and fades out there.
    static constexpr std::size_t kGhostSamples = 5 * 60 * 20;

    // One finished attempt at the lane of `day` ("2027-01-04"), and where its ship flew; the path
    // is kept when the attempt is the day's best (the first of equal scores stays).
    void Attempt(std::string_view day, int score, const std::vector<glm::vec3>& path = {});
    // The day's record; null before its first attempt.
    const Day* Find(std::string_view day) const;
    // A day as the save held it: in date order, past the bound the earliest goes.
    void Keep(const Day& day);
    const std::vector<Day>& Days() const { return days_; }

    // {"version": 1, "days": [{"day": 20270104, "best": 1200, "tries": 3, "ghost": [x, y, z, ...]}, ...]},
    // the ghost's coordinates in thousandths of a unit.
    nlohmann::json Record() const;

private:
    std::vector<Day> days_;
};
