#include "game/content/SoundBank.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/content/Noise.hpp"
#include "game/content/Synth.hpp"

namespace {
using Synth::AtPeak;
using Synth::kRate;
constexpr float kTau = 6.2831853f;

// The loudest sample of each kind of sound. The music peaks at MusicBank::kPeak; these leave
// room for it and for each other: the crash with its two explosions and the music under the
// crash's mix, or the music at full volume with the engine and two cues at once, stay within
// full scale (MixHeadroomTest).
constexpr float kCuePeak = 0.22f;  // pickups, cash, purchases, bonuses
constexpr float kRefusalPeak = 0.2f;
constexpr float kHeaderPeak = 0.18f;
constexpr float kCrashPeak = 0.35f;
constexpr float kExplosionPeak = 0.2f;
constexpr float kEnginePeak = 0.15f;  // before the ship's own engine and boost volumes
constexpr float kBoostPeak = 0.25f;

struct Note {
    float frequency;  // Hz
    float seconds;
};

// Notes one after the other, each with a quick attack, an exponential fall and a 5 ms release
// into the next, so that no note ends in a click.
std::vector<float> Melody(std::initializer_list<Note> notes, float decay) {
    std::vector<float> samples;
    for (const Note& note : notes) {
        const int count = static_cast<int>(note.seconds * kRate);
        const int release = kRate / 200;
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float end = std::min(1.0f, static_cast<float>(count - i) / release);
            const float envelope = std::min(1.0f, t * 200.0f) * std::exp(-decay * t) * end;
            const float tone = std::sin(kTau * note.frequency * t) + 0.3f * std::sin(kTau * 2.0f * note.frequency * t);
            samples.push_back(envelope * tone);
        }
    }
    return samples;
}

// A low rumble of filtered noise whose pitch falls: crashes and explosions.
std::vector<float> Rumble(float seconds, float brightness, std::uint32_t seed) {
    Noise noise(seed);
    std::vector<float> samples;
    const int count = static_cast<int>(seconds * kRate);
    float low = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float cutoff = brightness * std::exp(-3.0f * t);
        low += cutoff * (noise.Next() - low);
        const float envelope = std::min(1.0f, t * 100.0f) * std::exp(-2.5f * t / seconds);
        samples.push_back(envelope * low);
    }
    // Rounded off: the first crack of noise would otherwise set the peak for the whole rumble and
    // leave its body quiet.
    samples = AtPeak(std::move(samples), 1.0f, false);
    for (float& s : samples) s = std::tanh(3.0f * s);
    return samples;
}

// A steady tone for looping, whole cycles long so that the loop has no click.
std::vector<float> Hum(float frequency, float seconds) {
    const int cycles = static_cast<int>(frequency * seconds);
    const int count = static_cast<int>(cycles * kRate / frequency);
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float phase = kTau * frequency * static_cast<float>(i) / kRate;
        samples[static_cast<std::size_t>(i)] = 0.7f * std::sin(phase) + 0.3f * std::sin(3.0f * phase) / 3.0f;
    }
    return samples;
}

// A rising sweep: the boost and the stage header.
std::vector<float> Sweep(float from, float to, float seconds) {
    std::vector<float> samples;
    const int count = static_cast<int>(seconds * kRate);
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / count;
        phase += kTau * (from + (to - from) * t) / kRate;
        samples.push_back(std::sin(phase) * std::sin(3.14159265f * t));
    }
    return samples;
}
}  // namespace

SoundBank::SoundBank()
    : pickup("pickup", kRate, AtPeak(Melody({{880.0f, 0.08f}, {1320.0f, 0.16f}}, 14.0f), kCuePeak)),
      refusal("refusal", kRate, AtPeak(Melody({{180.0f, 0.12f}, {150.0f, 0.18f}}, 6.0f), kRefusalPeak)),
      cash("cash", kRate, AtPeak(Melody({{1046.0f, 0.06f}, {1318.0f, 0.06f}, {1568.0f, 0.2f}}, 10.0f), kCuePeak)),
      buy("buy", kRate, AtPeak(Melody({{660.0f, 0.07f}, {990.0f, 0.07f}, {1320.0f, 0.25f}}, 8.0f), kCuePeak)),
      bonus("bonus", kRate,
            AtPeak(Melody({{523.0f, 0.05f}, {659.0f, 0.05f}, {784.0f, 0.05f}, {1046.0f, 0.2f}}, 9.0f), kCuePeak)),
      crash("crash", kRate, AtPeak(Rumble(1.4f, 0.5f, 7u), kCrashPeak)),
      engineHum("engineHum", kRate, AtPeak(Hum(110.0f, 1.0f), kEnginePeak, false)),
      boost("boost", kRate, AtPeak(Sweep(200.0f, 700.0f, 0.5f), kBoostPeak)),
      header("header", kRate, AtPeak(Sweep(300.0f, 900.0f, 0.35f), kHeaderPeak)),
      explosions{SoundClip("explosion1", kRate, AtPeak(Rumble(1.0f, 0.35f, 11u), kExplosionPeak)),
                 SoundClip("explosion2", kRate, AtPeak(Rumble(1.2f, 0.25f, 23u), kExplosionPeak)),
                 SoundClip("explosion3", kRate, AtPeak(Rumble(0.8f, 0.45f, 42u), kExplosionPeak))} {}
