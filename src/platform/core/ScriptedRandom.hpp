#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/RandomSource.hpp"

// Returns the given values in order, so that a test can pin every draw of a draw order. Each
// value is brought into the bounds of its draw (an integer draw in [a, b) gives at most b - 1),
// and once the script is used up its last value repeats: a one-value script is a constant
// source, and a huge value makes every chance roll fail while indexes stay valid.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values = {});

    int Range(int a, int b) override;
    float Range(float a, float b) override;

private:
    double Next();

    std::vector<double> values_;
    std::size_t next_ = 0;
};
