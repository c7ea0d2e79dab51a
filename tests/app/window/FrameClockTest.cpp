#include <gtest/gtest.h>

#include "app/window/FrameClock.hpp"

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

namespace {
FrameClock::Clock::duration Period(int framesPerSecond) {
    return std::chrono::duration_cast<FrameClock::Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
}
}  // namespace

TEST(FrameClock, LateWakeUpsAndUnevenWorkKeepTheBeat) {
    FrameClock clock;
    const FrameClock::Clock::time_point t0{};
    const auto period = Period(60);
    auto due = clock.NextStart(t0, 60);
    const auto first = due;
    // Each frame wakes up to 0.9 ms late and works 2 to 12 ms: the due times stay on the grid
    // the first frame set, with no drift from the late wake-ups.
    for (int frame = 1; frame <= 600; ++frame) {
        const auto woke = due + std::chrono::microseconds(100 * (frame % 10));
        due = clock.NextStart(woke + std::chrono::milliseconds(2 + frame % 11), 60);
        ASSERT_EQ(due, first + frame * period) << "frame " << frame;
    }
}

TEST(FrameClock, AFrameLessThanAPeriodLateGoesAtOnceAndTheNextKeepsTheBeat) {
    FrameClock clock;
    const FrameClock::Clock::time_point t0{};
    const auto period = Period(60);
    const auto first = clock.NextStart(t0, 60);
    // The work of the next frame ran 10 ms past its due time: it is already due, and the one
    // after comes a period after that due time, not a period after now.
    const auto late = first + period + 10ms;
    const auto second = clock.NextStart(late, 60);
    EXPECT_EQ(second, first + period);
    EXPECT_LT(second, late);
    EXPECT_EQ(clock.NextStart(late + 1ms, 60), first + 2 * period);
}

TEST(FrameClock, AStallOfAPeriodOrMoreStartsTheCountAfreshFromNow) {
    FrameClock clock;
    const FrameClock::Clock::time_point t0{};
    const auto period = Period(60);
    const auto first = clock.NextStart(t0, 60);
    // Exactly a period late: the frame that was due is gone; no burst follows.
    const auto stall = first + 2 * period;
    EXPECT_EQ(clock.NextStart(stall, 60), stall);
    EXPECT_EQ(clock.NextStart(stall + 3ms, 60), stall + period);
    EXPECT_EQ(clock.NextStart(stall + period + 4ms, 60), stall + 2 * period);
}

TEST(FrameClock, ANewRateTakesEffectFromTheLastDueTime) {
    FrameClock clock;
    const FrameClock::Clock::time_point t0{};
    const auto first = clock.NextStart(t0, 60);
    // The pause's slower rate: the next frame is due a twentieth of a second after the last.
    EXPECT_EQ(clock.NextStart(first + 1ms, 20), first + Period(20));
}

TEST(FrameClock, TheSleepEndsAMillisecondBeforeTheDueTimeAndTheRestIsSpun) {
    const FrameClock::Clock::time_point due = FrameClock::Clock::time_point{} + 1s;
    EXPECT_EQ(FrameClock::SleepUntil(due), due - 1ms);
}
