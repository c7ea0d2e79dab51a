#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/RandomSource.hpp"
#include "platform/core/SeededRandom.hpp"

// Returns the given values in order, whatever the bounds, so that a test can pin every draw of
// a draw order. Once the script is used up it falls back to a seeded generator.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values = {});

    void Push(double value) { values_.push_back(value); }
    std::size_t Remaining() const { return values_.size() - next_; }

    int Range(int a, int b) override;
    float Range(float a, float b) override;

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
    SeededRandom fallback_{0};
};
