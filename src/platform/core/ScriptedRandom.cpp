/*
 * Plays back one list of numbers for both kinds of range, clamped to the bounds.
 */
#include "platform/core/ScriptedRandom.hpp"

#include <algorithm>
#include <utility>

ScriptedRandom::ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}

double ScriptedRandom::Next() {
    if (values_.empty()) return 0.0;
    // Once the list runs out its last value repeats: {3, 5} gives 3, 5, 5.
    const double value = values_[std::min(next_, values_.size() - 1)];
    if (next_ < values_.size()) ++next_;
    return value;
}

int ScriptedRandom::Range(int a, int b) {
    if (b <= a) {
        // Draws anyway, so that an empty range uses up a value too.
        Next();
        return a;
    }
    return static_cast<int>(std::clamp(Next(), static_cast<double>(a), static_cast<double>(b - 1)));
}

float ScriptedRandom::Range(float a, float b) {
    const float lo = std::min(a, b), hi = std::max(a, b);
    return std::clamp(static_cast<float>(Next()), lo, hi);
}
