#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Adds up the runs of a session for its closing line: how long the runs lasted and what they
// scored (mean, median, quartiles), which stages they reached, what was banked and spent.
class SessionSummary {
public:
    void Add(double seconds, int score, int banked, const nlohmann::ordered_json& stages);
    // Cash paid in the shop between runs.
    void Spend(int cash) { spent_ += cash; }
    nlohmann::ordered_json Line(int bank) const;

private:
    std::vector<double> seconds_;
    std::vector<double> scores_;
    std::vector<int> stageCounts_;
    std::map<std::string, int> reached_;  // runs that saw each stage
    long long banked_ = 0;
    long long spent_ = 0;
};
