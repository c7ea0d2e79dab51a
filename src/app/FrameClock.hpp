#pragma once

#include <chrono>

// Paces the window's frames at the game's target frame rate: frames start a steady period apart,
// and a frame that ran late starts the next one at once instead of sending a burst to catch up.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    // When the next frame should start, asked once the work of a frame is done at `now`.
    Clock::time_point NextStart(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point next_{};
    bool started_ = false;
};
