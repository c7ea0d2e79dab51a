#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/window/FrameReport.hpp"

namespace {
constexpr double kPeriod = 1000.0 / 60.0;

nlohmann::json Intervals(const FrameReport& report) {
    return nlohmann::json::parse(report.Json({540, 960}, "gl"))["interval_ms"];
}
}  // namespace

TEST(FrameReport, IntervalsCountTheSteadyShareAndTheFramesMissed) {
    FrameReport report;
    // The first second builds caches and is left out, however uneven.
    for (int i = 0; i < 60; ++i) report.AddInterval(100.0, kPeriod);
    for (int i = 0; i < 96; ++i) report.AddInterval(kPeriod + (i % 2 ? 1.5 : -1.5), kPeriod);
    report.AddInterval(19.0, kPeriod);           // more than 10 % long, but no frame lost
    report.AddInterval(2 * kPeriod, kPeriod);    // one frame missed
    report.AddInterval(3.2 * kPeriod, kPeriod);  // two
    report.AddInterval(2.0, kPeriod);            // a burst after a stall: short, nothing missed
    const nlohmann::json intervals = Intervals(report);
    EXPECT_DOUBLE_EQ(intervals["within_10_percent"].get<double>(), 0.96);
    EXPECT_EQ(intervals["missed"], 3);
    EXPECT_DOUBLE_EQ(intervals["max"].get<double>(), 3.2 * kPeriod);
    EXPECT_NEAR(intervals["p50"].get<double>(), kPeriod, 1.5);
}

TEST(FrameReport, ASessionWithoutShownFramesHasNoIntervals) {
    FrameReport report;
    report.Add(3.0, 2.0, 8, 30);
    EXPECT_TRUE(Intervals(report).is_null());
}
