#include "app/window/FrameClock.hpp"

#include <algorithm>
#include <thread>

namespace {
using namespace std::chrono_literals;

constexpr auto kSpin = 1ms;
}  // namespace

FrameClock::Clock::time_point FrameClock::NextStart(Clock::time_point now, int framesPerSecond) {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(framesPerSecond > 0 ? framesPerSecond : 60, 1)));
    // Less than a period late, the frame goes at once and the next one keeps the beat.
    const bool stalled = !started_ || now >= next_ + 2 * period;
    next_ = stalled ? (started_ ? now : now + period) : next_ + period;
    started_ = true;
    return next_;
}

FrameClock::Clock::time_point FrameClock::SleepUntil(Clock::time_point due) { return due - kSpin; }

void FrameClock::WaitUntil(Clock::time_point due) {
    std::this_thread::sleep_until(SleepUntil(due));
    // Yielding while it spins leaves the core to whoever else is ready, which on a busy machine
    // may be the display server the frame goes to.
    while (Clock::now() < due) std::this_thread::yield();
}
