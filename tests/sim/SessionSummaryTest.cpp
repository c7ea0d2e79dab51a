/*
 * Feeds hand-made runs into a SessionSummary and checks the JSON that Line returns: interpolated
 * quartiles in the first test, stage counts and cash totals in the second.
 */
#include <gtest/gtest.h>

#include "sim/SessionSummary.hpp"

namespace {
struct Case {
    std::vector<double> seconds;
    double mean, median, q1, q3;
};

class SessionSummaryQuantiles : public ::testing::TestWithParam<Case> {};
}  // namespace

TEST_P(SessionSummaryQuantiles, InterpolateBetweenSortedRuns) {
    SessionSummary summary;
    // Scores are ten times the seconds, so the median score must be ten times the median time;
    // whole seconds keep the int cast exact.
    for (double s : GetParam().seconds) summary.Add(s, static_cast<int>(s) * 10, 1, nlohmann::ordered_json::array());
    const nlohmann::ordered_json line = summary.Line(0);
    EXPECT_DOUBLE_EQ(line["meanSeconds"].get<double>(), GetParam().mean);
    EXPECT_DOUBLE_EQ(line["medianSeconds"].get<double>(), GetParam().median);
    EXPECT_DOUBLE_EQ(line["q1Seconds"].get<double>(), GetParam().q1);
    EXPECT_DOUBLE_EQ(line["q3Seconds"].get<double>(), GetParam().q3);
    EXPECT_DOUBLE_EQ(line["medianScore"].get<double>(), GetParam().median * 10);
}

// An empty session gives zeros. Sorted, the four runs are 10, 20, 30, 40: q1 sits at index 0.25 *
// 3 = 0.75, hence 17.5.
INSTANTIATE_TEST_SUITE_P(Runs, SessionSummaryQuantiles,
                         ::testing::Values(Case{{}, 0, 0, 0, 0}, Case{{7}, 7, 7, 7, 7},
                                           Case{{40, 10, 30, 20}, 25, 25, 17.5, 32.5}, Case{{5, 1, 3}, 3, 3, 2, 4}));

TEST(SessionSummary, CountsEachStageOncePerRunAndAddsUpTheCash) {
    SessionSummary summary;
    summary.Add(100, 1, 30, nlohmann::ordered_json{"Tutorial", "Space"});
    summary.Add(200, 2, 50, nlohmann::ordered_json{"Space", "Warp", "Space"});
    summary.Add(50, 3, 20, nlohmann::ordered_json{"Warp"});
    summary.Spend(15);
    const nlohmann::ordered_json line = summary.Line(1234);
    // Space repeats within the second run but counts once there; ordered_json equality also checks
    // key order.
    EXPECT_EQ(line["stagesReached"], (nlohmann::ordered_json{{"Space", 2}, {"Tutorial", 1}, {"Warp", 2}}));
    EXPECT_EQ(line["runsPastFirstStage"], 2);
    // Repeats do count here: (2 + 3 + 1) / 3.
    EXPECT_DOUBLE_EQ(line["meanStages"].get<double>(), 2.0);
    EXPECT_EQ(line["totalBanked"], 100);
    EXPECT_EQ(line["spent"], 15);
    EXPECT_EQ(line["bank"], 1234);
}
