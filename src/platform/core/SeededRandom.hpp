#pragma once

#include <cstdint>

#include "platform/core/RandomSource.hpp"

// A small, fast generator (xoshiro128**) whose sequence depends on the seed alone, so that a
// seed replays the same run on every machine and standard library.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);

    int Range(int a, int b) override;
    float Range(float a, float b) override;

private:
    std::uint32_t Next();
    std::uint32_t state_[4];
};
