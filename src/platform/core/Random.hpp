#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/RandomSource.hpp"

// The scene's one source of randomness; the source behind it can be swapped (seed, script).
class Random {
public:
    explicit Random(std::uint64_t seed = 1);

    void Seed(std::uint64_t seed);
    void SetSource(std::unique_ptr<RandomSource> source);

    // Integer in [a, b); a when a equals b.
    int Range(int a, int b) { return source_->Range(a, b); }
    // Float in [a, b], both bounds included.
    float Range(float a, float b) { return source_->Range(a, b); }

private:
    std::unique_ptr<RandomSource> source_;
};
