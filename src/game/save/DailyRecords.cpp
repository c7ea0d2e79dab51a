/*
 * Keeps one record per day in a list sorted by date number and turns it into JSON for the save.
 * Attempt updates a known day in place and sends a new one through Keep, which holds both the
 * order and the size limit. Lookups go by the number DayNumber makes of the date text.
 */
#include "game/save/DailyRecords.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/core/DailyLane.hpp"
#include "game/core/Tally.hpp"

namespace {
constexpr int kVersion = 1;

// "2027-01-04" as 20270104; 0 for what is no day.
std::int32_t DayNumber(std::string_view day) {
    const std::optional<DateTime> date = DailyLane::ParseDay(day);
    // Year, month and day fill separate decimal places, so comparing numbers compares dates:
    // 20261231 is below 20270104.
    return date ? date->Year() * 10000 + date->Month() * 100 + date->Day() : 0;
}
}  // namespace

void DailyRecords::Attempt(std::string_view day, int score, const std::vector<glm::vec3>& path) {
    const std::int32_t number = DayNumber(day);
    if (number == 0) return;
    // Cuts the path to its first 6000 points; a shorter one is copied whole.
    const std::vector<glm::vec3> kept(path.begin(),
                                      path.begin() + static_cast<std::ptrdiff_t>(std::min(path.size(), kGhostSamples)));
    const auto at = std::find_if(days_.begin(), days_.end(), [number](const Day& d) { return d.day == number; });
    if (at == days_.end()) {
        Keep({number, std::max(score, 0), 1, kept});
        return;
    }
    // Counted before the score test, so a weaker attempt still adds a try.
    at->tries = Tally::Add(at->tries, 1);
    if (score <= at->best) return;
    at->best = score;
    at->ghost = kept;
}

const DailyRecords::Day* DailyRecords::Find(std::string_view day) const {
    const std::int32_t number = DayNumber(day);
    const auto at = std::find_if(days_.begin(), days_.end(), [number](const Day& d) { return d.day == number; });
    return at == days_.end() ? nullptr : &*at;
}

void DailyRecords::Keep(const Day& day) {
    // The binary search relies on days_ being sorted, which inserting at this spot preserves.
    const auto at = std::lower_bound(days_.begin(), days_.end(), day.day,
                                     [](const Day& held, std::int32_t number) { return held.day < number; });
    if (at != days_.end() && at->day == day.day) return;  // the first of a day stands
    days_.insert(at, day);
    // A 61st day pushes out the earliest, which is the new one itself if it predates the others.
    if (days_.size() > kDaysKept) days_.erase(days_.begin());
}

nlohmann::json DailyRecords::Record() const {
    nlohmann::json days = nlohmann::json::array();
    for (const Day& day : days_) {
        nlohmann::json ghost = nlohmann::json::array();
        // Points are written flat, three whole numbers each: 1.5 becomes 1500.
        for (const glm::vec3& point : day.ghost)
            for (int i = 0; i < 3; ++i) ghost.push_back(static_cast<std::int32_t>(std::lround(point[i] * 1000.0f)));
        days.push_back({{"day", day.day}, {"best", day.best}, {"tries", day.tries}, {"ghost", std::move(ghost)}});
    }
    return {{"version", kVersion}, {"days", days}};
}
