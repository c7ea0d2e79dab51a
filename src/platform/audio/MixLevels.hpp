#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The groups a sound source belongs to; a mix gives each its own gain.
enum class SoundGroup : std::uint8_t { Music, Effects, Count };

// Gains of one state of the mix, each in [0, 1]. A voice is heard at its own volume times the
// gain of its group times the master gain.
struct MixLevels {
    static constexpr std::size_t kGroups = static_cast<std::size_t>(SoundGroup::Count);

    float master = 1.0f;
    std::array<float, kGroups> groups = [] {
        std::array<float, kGroups> all{};
        all.fill(1.0f);
        return all;
    }();

    float& Group(SoundGroup group) { return groups[static_cast<std::size_t>(group)]; }
    float Group(SoundGroup group) const { return groups[static_cast<std::size_t>(group)]; }

    bool operator==(const MixLevels&) const = default;
};

// `from` at t = 0, `to` at t = 1, gain by gain.
MixLevels Blend(const MixLevels& from, const MixLevels& to, float t);

// A volume or gain from content or code, made safe: NaN is logged and gives 0, others are
// clamped to [0, 1].
float UnitGain(float value, const char* what);
