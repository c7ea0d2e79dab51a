#pragma once

#include <chrono>

// Paces the window's frames at the game's target frame rate. Each frame is due one period after
// the frame before was due, not after whenever that one came, so that a late wake-up pushes no
// later frame back; a frame more than a period late (a stall: the window dragged, the machine
// busy) starts the count afresh from now instead of sending a burst of frames to catch up.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    // When the next frame is due, asked once the work of a frame is done at `now`.
    Clock::time_point NextStart(Clock::time_point now, int framesPerSecond);

    // Until when to sleep before `due`: the system's sleep may wake a fraction of a millisecond
    // late, so the last stretch is spun instead.
    static Clock::time_point SleepUntil(Clock::time_point due);
    // Returns at `due` (at once when it has passed): sleeps, then spins.
    static void WaitUntil(Clock::time_point due);

private:
    Clock::time_point next_{};
    bool started_ = false;
};
