/*
 * Keeps the figures of each added run and works out the statistics when the closing line is asked
 * for. Quantiles need the single values, so lengths and scores are stored one by one, while banked
 * and spent cash are running totals. With no runs, the means and quantiles come out as 0.
 */
#include "sim/SessionSummary.hpp"

#include <algorithm>
#include <numeric>
#include <set>

namespace {
// The value a fraction `q` of the way through the sorted values, between neighbours.
double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Values 10, 20, 30, 40 with q 0.25: `at` is 0.75, between the first two, which gives 17.5.
    // With q 1, `above` is held to the last index.
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0.0
                          : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}
}  // namespace

void SessionSummary::Add(double seconds, int score, int banked, const nlohmann::ordered_json& stages) {
    seconds_.push_back(seconds);
    scores_.push_back(score);
    banked_ += banked;
    stageCounts_.push_back(static_cast<int>(stages.size()));
    // A stage met twice in one run counts once here but twice in stageCounts_: A, B, A gives 3
    // stages, and one run each for A and B.
    std::set<std::string> seen;
    for (const auto& stage : stages) seen.insert(stage.get<std::string>());
    for (const std::string& name : seen) ++reached_[name];
}

nlohmann::ordered_json SessionSummary::Line(int bank) const {
    nlohmann::ordered_json line;
    line["runs"] = seconds_.size();
    line["meanSeconds"] = Mean(seconds_);
    line["medianSeconds"] = Quantile(seconds_, 0.5);
    line["q1Seconds"] = Quantile(seconds_, 0.25);
    line["q3Seconds"] = Quantile(seconds_, 0.75);
    line["meanScore"] = Mean(scores_);
    line["medianScore"] = Quantile(scores_, 0.5);
    std::vector<double> counts(stageCounts_.begin(), stageCounts_.end());
    line["meanStages"] = Mean(counts);
    // This goes by entries, so a run whose first stage was drawn again is included.
    line["runsPastFirstStage"] = std::count_if(stageCounts_.begin(), stageCounts_.end(), [](int n) { return n > 1; });
    nlohmann::ordered_json reached = nlohmann::json::object();
    for (const auto& [name, runs] : reached_) reached[name] = runs;
    line["stagesReached"] = reached;
    line["totalBanked"] = banked_;
    line["spent"] = spent_;
    line["bank"] = bank;
    return line;
}
