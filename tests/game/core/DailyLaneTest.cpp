#include <chrono>
#include <set>

#include <gtest/gtest.h>

#include "game/core/DailyLane.hpp"

namespace {
struct DailyCase {
    const char* day;
    std::uint64_t seed;
};
class DailySeeds : public ::testing::TestWithParam<DailyCase> {};
}  // namespace

// Written down once: every build must fly these days' lanes from these seeds, or the day's
// scores would not compare. A changed number here is a different lane for everyone that day.
TEST_P(DailySeeds, ADayHasOneSeedOnEveryBuild) {
    const std::optional<DateTime> day = DailyLane::ParseDay(GetParam().day);
    ASSERT_TRUE(day);
    EXPECT_EQ(DailyLane::Day(*day), GetParam().day);
    EXPECT_EQ(DailyLane::Seed(*day), GetParam().seed);
    // Any time of that day is the same lane.
    EXPECT_EQ(DailyLane::Seed(day->AddDays(1) + std::chrono::milliseconds(-1)), GetParam().seed);
}

INSTANTIATE_TEST_SUITE_P(Days, DailySeeds,
                         ::testing::Values(DailyCase{"2027-01-04", 1348889646332320372ull},
                                           DailyCase{"2027-01-05", 18162570881412272625ull},
                                           DailyCase{"2028-02-29", 3792080678136949382ull},
                                           DailyCase{"1999-12-31", 8021482156435399799ull},
                                           DailyCase{"9999-12-30", 5060161145123234401ull}));

TEST(DailyLane, NeighbouringDaysAndYearsFlyOtherLanes) {
    std::set<std::uint64_t> seeds;
    const DateTime first = *DailyLane::ParseDay("2026-01-01");
    for (int i = 0; i < 3 * 366; ++i) seeds.insert(DailyLane::Seed(first.AddDays(i)));
    EXPECT_EQ(seeds.size(), 3u * 366u);
}

TEST(DailyLane, OnlyARealDayInItsOwnLayoutIsADay) {
    for (const char* text : {"2027-02-30", "2027-1-04", "2027-01-04T00:00:00", "20270104", "", "today"})
        EXPECT_FALSE(DailyLane::ParseDay(text)) << text;
}

// The lane follows the UTC date: at one instant it is the same day everywhere, whatever the zone.
TEST(DailyLane, TheDayIsTheUtcDate) {
    const auto instant =
        std::chrono::sys_days{std::chrono::year{2027} / 1 / 4} + std::chrono::hours(23) + std::chrono::minutes(59);
    EXPECT_EQ(DailyLane::Day(DateTime::UtcFromTimePoint(instant)), "2027-01-04");
    EXPECT_EQ(DailyLane::Day(DateTime::UtcFromTimePoint(instant + std::chrono::minutes(1))), "2027-01-05");
}
