/*
 * Each start is reckoned from the last one unless that moment has passed, so ordinary work does
 * not stretch the period.
 */
#include "FrameClock.hpp"

#include <algorithm>

FrameClock::Clock::time_point FrameClock::NextStart(Clock::time_point now, int framesPerSecond) {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(framesPerSecond > 0 ? framesPerSecond : 60, 1)));
    next_ = started_ ? std::max(next_ + period, now) : now + period;
    started_ = true;
    return next_;
}
