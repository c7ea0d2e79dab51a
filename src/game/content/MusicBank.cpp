#include "game/content/MusicBank.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/content/Noise.hpp"
#include "game/content/Synth.hpp"

namespace {
using Synth::kRate;

// One cycle of a sine looked up by a 32-bit phase: a harmonic's phase is a whole multiple of the
// note's, which wraps exactly, and a lookup costs a fraction of std::sin at every sample.
class SineTable {
public:
    SineTable() {
        for (std::size_t i = 0; i < kSize; ++i)
            table_[i] = static_cast<float>(std::sin(6.283185307179586 * static_cast<double>(i) / kSize));
    }
    float operator()(std::uint32_t phase) const { return table_[phase >> kShift]; }

private:
    static constexpr std::size_t kSize = 4096;
    static constexpr int kShift = 20;  // 32 bits of phase down to 12 of index
    std::array<float, kSize> table_{};
};

// Made once: every loop reads the same cycle.
const SineTable& SharedSine() {
    static const SineTable table;
    return table;
}

std::uint32_t PhaseStep(double frequency) { return static_cast<std::uint32_t>(frequency / kRate * 4294967296.0); }

double Pitch(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Per-sample factor of a level that falls to 1/e in `seconds`.
float Fall(float seconds) { return seconds > 0.0f ? std::exp(-1.0f / (seconds * kRate)) : 1.0f; }

// How an instrument sounds: the weights of its first four harmonics, a linear attack, a fall
// while the note is held (0: it holds its level) and a release after it.
struct Timbre {
    std::array<float, 4> harmonics;
    float attack;   // seconds
    float fall;     // seconds to 1/e while held; 0 holds
    float release;  // seconds to 1/e after the note
};

constexpr Timbre kPad{{0.8f, 0.0f, 0.2f, 0.0f}, 0.5f, 0.0f, 0.4f};
constexpr Timbre kPluck{{0.7f, 0.35f, 0.15f, 0.08f}, 0.004f, 0.25f, 0.06f};
constexpr Timbre kBass{{0.8f, 0.35f, 0.2f, 0.0f}, 0.006f, 0.5f, 0.04f};
constexpr Timbre kLead{{0.6f, 0.45f, 0.3f, 0.2f}, 0.02f, 1.2f, 0.1f};
constexpr Timbre kSaw{{0.6f, 0.3f, 0.2f, 0.15f}, 0.003f, 0.12f, 0.03f};

struct Chord {
    int root;  // MIDI note
    bool minor;
    // Tone 0, 1, 2 of the triad, then on up by octaves.
    int Tone(int index) const {
        static constexpr std::array<int, 3> kMinor{0, 3, 7};
        static constexpr std::array<int, 3> kMajor{0, 4, 7};
        const auto& triad = minor ? kMinor : kMajor;
        return root + 12 * (index / 3) + triad[static_cast<std::size_t>(index % 3)];
    }
};

// Steps of a bar marked "x" in a pattern of sixteen.
bool On(const char* pattern, int step) { return pattern[step % 16] == 'x'; }

// A loop being written: bars of sixteen steps at a tempo, every sound added in and wrapped
// around the end, so that what rings past it sounds over the start.
class Loop {
public:
    Loop(double bpm, int bars)
        : stepSamples_(kRate * 60.0 / bpm / 4.0),
          steps_(bars * 16),
          samples_(static_cast<std::size_t>(std::lround(steps_ * stepSamples_))) {}

    int Steps() const { return steps_; }

    // A note held for `steps` from step `at`.
    void Note(double at, double steps, int midi, const Timbre& timbre, float level) {
        const std::size_t start = Start(at);
        const auto held = static_cast<std::size_t>(steps * stepSamples_);
        // Four release times take it under 2 % of its level: the cut is inaudible.
        const auto length = held + static_cast<std::size_t>(4.0f * timbre.release * kRate);
        const float attack = std::max(1.0f, timbre.attack * kRate);
        const float fall = Fall(timbre.fall);
        const float release = Fall(timbre.release);
        const auto [h1, h2, h3, h4] = timbre.harmonics;
        const std::uint32_t step = PhaseStep(Pitch(midi));
        std::uint32_t phase = 0;
        float envelope = 1.0f;
        for (std::size_t i = 0; i < length; ++i) {
            const float rise = std::min(1.0f, static_cast<float>(i) / attack);
            envelope *= i < held ? fall : release;
            const float tone =
                h1 * sine_(phase) + h2 * sine_(2u * phase) + h3 * sine_(3u * phase) + h4 * sine_(4u * phase);
            Add(start, i, level * rise * envelope * tone);
            phase += step;
        }
    }

    // A sine that drops from a click to a low thump.
    void Kick(double at, float level) {
        const std::size_t start = Start(at);
        const auto length = static_cast<std::size_t>(0.3f * kRate);
        const float sweepFall = Fall(0.03f);
        const float fall = Fall(0.12f);
        float sweep = 1.0f;
        float envelope = level;
        std::uint32_t phase = 0;
        for (std::size_t i = 0; i < length; ++i) {
            Add(start, i, envelope * sine_(phase));
            phase += PhaseStep(45.0 + 110.0 * sweep);
            sweep *= sweepFall;
            envelope *= fall;
        }
    }

    // Bright noise over a short tone.
    void Snare(double at, float level, Noise& noise) { Hiss(at, level, 0.07f, 185.0, 0.6f, noise); }
    void Hat(double at, float level, Noise& noise) { Hiss(at, level, 0.02f, 0.0, 0.0f, noise); }

    // Scaled so that its loudest sample is MusicBank::kPeak; a loop has no end to fade.
    std::vector<float> Finish() { return Synth::AtPeak(std::move(samples_), MusicBank::kPeak, false); }

private:
    std::size_t Start(double at) const {
        return static_cast<std::size_t>(std::lround(at * stepSamples_)) % samples_.size();
    }
    // No sound is longer than a loop, so one wrap is enough (and far cheaper than a division).
    void Add(std::size_t start, std::size_t offset, float value) {
        std::size_t at = start + offset;
        if (at >= samples_.size()) at -= samples_.size();
        samples_[at] += value;
    }

    // High-passed noise falling to 1/e in `seconds`, over a tone of `frequency` (`tone` of the level).
    void Hiss(double at, float level, float seconds, double frequency, float tone, Noise& noise) {
        const std::size_t start = Start(at);
        const auto length = static_cast<std::size_t>(5.0f * seconds * kRate);
        const float fall = Fall(seconds);
        const float toneFall = Fall(0.04f);
        const std::uint32_t step = PhaseStep(frequency);
        float envelope = level;
        float toneLevel = level * tone;
        float last = 0.0f;
        std::uint32_t phase = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const float white = noise.Next();
            Add(start, i, envelope * (1.0f - tone) * 0.5f * (white - last) + toneLevel * sine_(phase));
            last = white;
            phase += step;
            envelope *= fall;
            toneLevel *= toneFall;
        }
    }

    const SineTable& sine_ = SharedSine();
    double stepSamples_;
    int steps_;
    std::vector<float> samples_;
};

// The progression, a bar a chord, under the whole loop.
const Chord& ChordAt(const std::vector<Chord>& chords, int step) {
    return chords[static_cast<std::size_t>(step / 16) % chords.size()];
}

void Pads(Loop& loop, const std::vector<Chord>& chords, float level) {
    for (int bar = 0; bar * 16 < loop.Steps(); ++bar)
        for (int tone = 0; tone < 3; ++tone)
            loop.Note(bar * 16, 16, ChordAt(chords, bar * 16).Tone(tone) + 12, kPad, level);
}

// One bar's walk through the chord's tones, every `every` steps, `octave` above its root.
void Arpeggio(Loop& loop, const std::vector<Chord>& chords, std::initializer_list<int> walk, int every, int octave,
              const Timbre& timbre, float level, int from = 0) {
    int i = 0;
    for (int step = from; step < loop.Steps(); step += every, ++i) {
        const int tone = *(walk.begin() + i % static_cast<int>(walk.size()));
        loop.Note(step, every, ChordAt(chords, step).Tone(tone) + 12 * octave, timbre, level);
    }
}

void Bass(Loop& loop, const std::vector<Chord>& chords, const char* pattern, double steps, float level) {
    for (int step = 0; step < loop.Steps(); ++step)
        if (On(pattern, step)) loop.Note(step, steps, ChordAt(chords, step).root - 12, kBass, level);
}

void Drums(Loop& loop, const char* kick, const char* snare, const char* hat, float level, std::uint32_t seed,
           int from = 0) {
    Noise noise(seed);
    for (int step = from; step < loop.Steps(); ++step) {
        if (On(kick, step)) loop.Kick(step, level);
        if (On(snare, step)) loop.Snare(step, 0.6f * level, noise);
        if (On(hat, step)) loop.Hat(step, (step % 2 == 0 ? 0.25f : 0.15f) * level, noise);
    }
}

// A tune of chord tones drawn from `seed`: each bar's notes fall on the steps `rhythm` marks.
void Tune(Loop& loop, const std::vector<Chord>& chords, const char* rhythm, double steps, const Timbre& timbre,
          float level, std::uint32_t seed, int from = 0) {
    Noise noise(seed);
    for (int step = from; step < loop.Steps(); ++step)
        if (On(rhythm, step))
            loop.Note(step, steps, ChordAt(chords, step).Tone(3 + noise.Below(4)) + 12, timbre, level);
}

std::vector<float> Menu() {
    Loop loop(96.0, 4);
    const std::vector<Chord> chords{{57, true}, {53, false}, {60, false}, {55, false}};
    Pads(loop, chords, 0.1f);
    Arpeggio(loop, chords, {0, 1, 2, 3, 4, 3, 2, 1}, 2, 1, kPluck, 0.16f);
    Bass(loop, chords, "x.......x.......", 6.0, 0.3f);
    return loop.Finish();
}

std::vector<float> Space() {
    Loop loop(112.0, 4);
    const std::vector<Chord> chords{{50, true}, {46, false}, {53, false}, {48, false}};
    Pads(loop, chords, 0.07f);
    Arpeggio(loop, chords, {0, 1, 2, 3, 2, 1}, 1, 1, kPluck, 0.12f);
    Bass(loop, chords, "x.x.x.x.x.x.x.x.", 1.5, 0.25f);
    Drums(loop, "x.......x.......", "................", "..x...x...x...x.", 0.45f, 3u);
    return loop.Finish();
}

std::vector<float> Asters() {
    Loop loop(120.0, 4);
    const std::vector<Chord> chords{{52, true}, {48, false}, {45, true}, {47, false}};
    Pads(loop, chords, 0.05f);
    Bass(loop, chords, "x..x..x...x.x...", 2.0, 0.3f);
    Drums(loop, "x.......x.x.....", "....x.......x...", "xxxxxxxxxxxxxxxx", 0.5f, 5u);
    Tune(loop, chords, "x..x...x..x.x...", 2.0, kPluck, 0.15f, 17u);
    return loop.Finish();
}

std::vector<float> Warp() {
    Loop loop(144.0, 8);
    const std::vector<Chord> chords{{53, true}, {49, false}, {56, false}, {51, false}};
    Pads(loop, chords, 0.06f);
    Arpeggio(loop, chords, {0, 1, 2, 1}, 1, 1, kSaw, 0.12f);
    Arpeggio(loop, chords, {3, 4, 5, 4}, 1, 1, kSaw, 0.08f, 64);  // the second half climbs
    Bass(loop, chords, "..x...x...x...x.", 1.5, 0.25f);
    Drums(loop, "x...x...x...x...", "................", "..x...x...x...x.", 0.5f, 9u);
    Drums(loop, "................", "....x.......x...", "................", 0.35f, 13u, 64);
    return loop.Finish();
}

std::vector<float> Battle() {
    Loop loop(128.0, 8);
    const std::vector<Chord> chords{{48, true}, {44, false}, {46, false}, {43, false}};
    Pads(loop, chords, 0.04f);
    Bass(loop, chords, "xxxxxxxxxxxxxxxx", 0.8, 0.2f);
    Drums(loop, "x..x....x..x....", "....x.......x...", "x.x.x.x.x.x.x.x.", 0.5f, 21u);
    Tune(loop, chords, "x...x...x...x...", 4.0, kLead, 0.15f, 29u, 64);  // the second half gets a tune
    return loop.Finish();
}
}  // namespace

const SoundClip& MusicBank::Loop(MusicMood mood) {
    std::optional<SoundClip>& loop = loops_[static_cast<std::size_t>(mood)];
    if (!loop) {
        switch (mood) {
            case MusicMood::Menu:
                loop.emplace("menuMusic", kRate, Menu());
                break;
            case MusicMood::Space:
                loop.emplace("spaceMusic", kRate, Space());
                break;
            case MusicMood::Asters:
                loop.emplace("astersMusic", kRate, Asters());
                break;
            case MusicMood::Warp:
                loop.emplace("warpMusic", kRate, Warp());
                break;
            case MusicMood::Battle:
                loop.emplace("battleMusic", kRate, Battle());
                break;
        }
    }
    return *loop;
}

bool MusicBank::MakeNext() {
    for (std::size_t i = 0; i < loops_.size(); ++i) {
        if (loops_[i]) continue;
        Loop(static_cast<MusicMood>(i));
        return true;
    }
    return false;
}
