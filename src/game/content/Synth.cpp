/*
 * Scales a sound to a chosen peak and can ramp its tail to zero.
 */
#include "game/content/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Synth {

std::vector<float> AtPeak(std::vector<float> samples, float peak, bool fadeOut) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Empty or all-zero input has no peak to divide by, so it stays silent.
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    for (float& s : samples) s *= scale;
    if (fadeOut) {
        const std::size_t fade = std::min<std::size_t>(samples.size(), kRate / 100);
        // Counts back from the end: i = 0 zeroes the last sample.
        for (std::size_t i = 0; i < fade; ++i)
            samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return samples;
}

}  // namespace Synth
