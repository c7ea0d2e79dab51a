/*
 * Interpolates between two sets of gains and brings single gains into [0, 1].
 */
#include "platform/audio/MixLevels.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.hpp"

MixLevels Blend(const MixLevels& from, const MixLevels& to, float t) {
    MixLevels out;
    // Weighted so that both ends come out exact, not merely close.
    const auto mix = [t](float a, float b) { return a * (1.0f - t) + b * t; };
    out.master = mix(from.master, to.master);
    for (std::size_t i = 0; i < MixLevels::kGroups; ++i) out.groups[i] = mix(from.groups[i], to.groups[i]);
    return out;
}

float UnitGain(float value, const char* what) {
    // NaN needs its own branch: std::clamp's comparisons are false for it, so it would come back
    // unchanged.
    if (std::isnan(value)) {
        Log::Line(std::string(what) + " is not a number; using 0");
        return 0.0f;
    }
    return std::clamp(value, 0.0f, 1.0f);
}
