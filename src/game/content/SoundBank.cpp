/*
 * Computes the game's sounds from formulas instead of loading recordings. Four generators turn
 * pitch, length and loudness into vectors of float samples at one shared rate, and the constructor
 * hands those vectors to the clips. The generators share no state: the noise source is local to
 * the rumble that seeds it, so a clip does not depend on which others were made before it.
 */
#include "game/content/SoundBank.hpp"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {
// Samples per second. The generators size their buffers with it and the clips are told the same
// value; if the two differed, pitch and length would both be off.
constexpr int kRate = 22050;
constexpr float kTau = 6.2831853f;

struct Note {
    float frequency;  // Hz; 0 for noise
    float seconds;
};

// A small deterministic noise source, so that every build sounds the same.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next() {
        // Unsigned arithmetic wraps, so a seed gives the same sequence every time. Dropping the
        // low eight bits leaves 0 to 16777215, which the next line maps to -1 up to just under 1.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Notes one after the other, each with a quick attack and an exponential fall.
std::vector<float> Melody(std::initializer_list<Note> notes, float decay, float volume) {
    std::vector<float> samples;
    for (const Note& note : notes) {
        const int count = static_cast<int>(note.seconds * kRate);
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / kRate;
            // Time restarts with each note, so each one rises from silence to full level in 5 ms,
            // about 110 samples. The 1.3 below is the sum of the two sine weights and keeps peaks
            // within the volume.
            const float envelope = std::min(1.0f, t * 200.0f) * std::exp(-decay * t);
            const float tone = std::sin(kTau * note.frequency * t) + 0.3f * std::sin(kTau * 2.0f * note.frequency * t);
            samples.push_back(volume * envelope * tone / 1.3f);
        }
    }
    return samples;
}

// A low rumble of filtered noise whose pitch falls: crashes and explosions.
std::vector<float> Rumble(float seconds, float brightness, std::uint32_t seed, float volume) {
    Noise noise(seed);
    std::vector<float> samples;
    const int count = static_cast<int>(seconds * kRate);
    float low = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float cutoff = brightness * std::exp(-3.0f * t);
        // A one-pole low-pass: the smaller the cutoff, the slower low follows the noise and the
        // duller the sound. A brightness of 0.5 has shrunk to about 0.025 after one second. Values
        // from 0 to 1 keep low within the noise's range.
        low += cutoff * (noise.Next() - low);
        const float envelope = std::min(1.0f, t * 100.0f) * std::exp(-2.5f * t / seconds);
        samples.push_back(volume * envelope * low * 2.0f);
    }
    return samples;
}

// A steady tone for looping, whole cycles long so that the loop has no click.
std::vector<float> Hum(float frequency, float seconds, float volume) {
    const int cycles = static_cast<int>(frequency * seconds);
    // Sized from the whole cycles, not from the seconds asked for: 110 Hz for one second gives 110
    // cycles and 22050 samples. The frequency must be above zero, and less than one full cycle
    // gives an empty buffer.
    const int count = static_cast<int>(cycles * kRate / frequency);
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float phase = kTau * frequency * static_cast<float>(i) / kRate;
        samples[static_cast<std::size_t>(i)] = volume * (0.7f * std::sin(phase) + 0.3f * std::sin(3.0f * phase) / 3.0f);
    }
    return samples;
}

// A rising sweep: the boost and the stage header.
std::vector<float> Sweep(float from, float to, float seconds, float volume) {
    std::vector<float> samples;
    const int count = static_cast<int>(seconds * kRate);
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / count;
        // The phase is summed step by step because the frequency changes; multiplying the current
        // frequency by the elapsed time would overshoot the target pitch. The half sine below
        // fades the sweep in and out.
        phase += kTau * (from + (to - from) * t) / kRate;
        samples.push_back(volume * std::sin(phase) * std::sin(3.14159265f * t));
    }
    return samples;
}
}  // namespace

// The explosions differ in seed, length and brightness, so they are three distinct sounds, not one
// at three volumes.
SoundBank::SoundBank()
    : pickup("pickup", kRate, Melody({{880.0f, 0.08f}, {1320.0f, 0.16f}}, 14.0f, 0.6f)),
      refusal("refusal", kRate, Melody({{180.0f, 0.12f}, {150.0f, 0.18f}}, 6.0f, 0.6f)),
      cash("cash", kRate, Melody({{1046.0f, 0.06f}, {1318.0f, 0.06f}, {1568.0f, 0.2f}}, 10.0f, 0.55f)),
      buy("buy", kRate, Melody({{660.0f, 0.07f}, {990.0f, 0.07f}, {1320.0f, 0.25f}}, 8.0f, 0.55f)),
      bonus("bonus", kRate, Melody({{523.0f, 0.05f}, {659.0f, 0.05f}, {784.0f, 0.05f}, {1046.0f, 0.2f}}, 9.0f, 0.55f)),
      crash("crash", kRate, Rumble(1.4f, 0.5f, 7u, 0.9f)),
      engineHum("engineHum", kRate, Hum(110.0f, 1.0f, 0.25f)),
      boost("boost", kRate, Sweep(200.0f, 700.0f, 0.5f, 0.4f)),
      header("header", kRate, Sweep(300.0f, 900.0f, 0.35f, 0.35f)),
      explosions{SoundClip("explosion1", kRate, Rumble(1.0f, 0.35f, 11u, 0.8f)),
                 SoundClip("explosion2", kRate, Rumble(1.2f, 0.25f, 23u, 0.8f)),
                 SoundClip("explosion3", kRate, Rumble(0.8f, 0.45f, 42u, 0.8f))} {}
