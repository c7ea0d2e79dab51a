#pragma once

#include <cstdint>

// The clock the game reads: seconds of game time since the scene began, this frame's delta,
// the frame number, and the rendering settings the game chooses (frame rate, quality level).
struct GameTime {
    double time = 0.0;
    float deltaTime = 0.0f;
    std::uint64_t frameCount = 0;
    int targetFrameRate = 60;
    int qualityLevel = 2;

    // Game code keeps its due times in float, as the designers' tables do.
    float Now() const { return static_cast<float>(time); }
};
