#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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
    };

    // One finished attempt at the lane of `day` ("2027-01-04").
    void Attempt(std::string_view day, int score);
    // The day's record; null before its first attempt.
    const Day* Find(std::string_view day) const;
    // A day as the save held it: in date order, past the bound the earliest goes.
    void Keep(const Day& day);
    const std::vector<Day>& Days() const { return days_; }

    // {"version": 1, "days": [{"day": 20270104, "best": 1200, "tries": 3}, ...]}
    nlohmann::json Record() const;

private:
    std::vector<Day> days_;
};
