#include "game/content/Noise.hpp"

float Noise::Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

int Noise::Below(int count) {
    state_ = state_ * 1664525u + 1013904223u;
    // The high bits: an LCG's low bits repeat with short periods.
    return static_cast<int>((static_cast<std::uint64_t>(state_ >> 8) * static_cast<std::uint64_t>(count)) >> 24);
}
