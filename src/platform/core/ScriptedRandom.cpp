#include "platform/core/ScriptedRandom.hpp"

#include <utility>

ScriptedRandom::ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}

int ScriptedRandom::Range(int a, int b) {
    if (next_ < values_.size()) return static_cast<int>(values_[next_++]);
    return fallback_.Range(a, b);
}

float ScriptedRandom::Range(float a, float b) {
    if (next_ < values_.size()) return static_cast<float>(values_[next_++]);
    return fallback_.Range(a, b);
}
