#include <gtest/gtest.h>

#include "app/FrameClock.hpp"

using namespace std::chrono_literals;

TEST(FrameClock, FramesStartAPeriodApartAndALateFrameStartsTheNextAtOnce) {
    FrameClock clock;
    const FrameClock::Clock::time_point t0{};
    const auto period =
        std::chrono::duration_cast<FrameClock::Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    const auto first = clock.NextStart(t0 + 2ms, 60);
    EXPECT_EQ(first, t0 + 2ms + period);
    // Short work keeps the steady spacing, whatever it took.
    const auto second = clock.NextStart(first + 5ms, 60);
    EXPECT_EQ(second, first + period);
    // A stall of 100 ms: the next frame starts at once, and no burst of frames follows.
    const auto late = second + 100ms;
    EXPECT_EQ(clock.NextStart(late, 60), late);
    EXPECT_EQ(clock.NextStart(late + 1ms, 60), late + period);
}

TEST(FrameClock, ThirtyFramesASecondDoublesThePeriod) {
    FrameClock clock;
    const FrameClock::Clock::time_point t0{};
    const auto a = clock.NextStart(t0, 30);
    const auto b = clock.NextStart(a, 30);
    EXPECT_NEAR(std::chrono::duration<double>(b - a).count(), 1.0 / 30.0, 1e-6);
}
