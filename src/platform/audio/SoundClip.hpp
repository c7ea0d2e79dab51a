#pragma once

#include <string>
#include <vector>

// A sound made once (the game synthesises its clips in code): mono samples in [-1, 1] at a
// sample rate. Sources point at clips; whoever makes the clips keeps them alive.
class SoundClip {
public:
    SoundClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const { return samples_; }
    // Seconds it plays for.
    float Length() const { return length_; }

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
    float length_;
};
