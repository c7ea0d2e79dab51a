#pragma once

#include <cstdint>
#include <string>

// Runs the scene without a window at a fixed frame delta and reports the run as one JSON line.
class HeadlessRunner {
public:
    static constexpr float kFrameDelta = 1.0f / 60.0f;

    HeadlessRunner(std::uint64_t seed, double seconds) : seed_(seed), seconds_(seconds) {}

    // The JSON line of the run.
    std::string Run();

private:
    std::uint64_t seed_;
    double seconds_;
};
