/*
 * Computes a clip's length once, at construction.
 */
#include "platform/audio/SoundClip.hpp"

#include <cassert>

// length_ counts samples_, the member declared before it, since the parameter is already moved
// from.
SoundClip::SoundClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      samples_(std::move(samples)),
      length_(sampleRate > 0 ? static_cast<float>(samples_.size()) / static_cast<float>(sampleRate) : 0.0f) {
    assert(sampleRate > 0 && "a clip needs a positive sample rate");
}
