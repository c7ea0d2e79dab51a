#pragma once

#include <cstdint>

// A small fixed-seed number source for what the game synthesises (sounds, music), so that
// every build sounds the same and the game's own random source is never drawn from for them.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}

    // In [-1, 1).
    float Next();
    // A whole number in [0, count), count > 0.
    int Below(int count);

private:
    std::uint32_t state_;
};
