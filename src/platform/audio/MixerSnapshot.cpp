/*
 * Holds a set of gains, made valid once at construction, and hands it to the mixer as the target
 * of a blend.
 */
#include "platform/audio/MixerSnapshot.hpp"

#include "platform/audio/SoundMixer.hpp"

MixerSnapshot::MixerSnapshot(SoundMixer& mixer, std::string name, const MixLevels& levels)
    : mixer_(mixer), name_(std::move(name)) {
    levels_.master = UnitGain(levels.master, "mix master gain");
    for (std::size_t i = 0; i < MixLevels::kGroups; ++i)
        levels_.groups[i] = UnitGain(levels.groups[i], "mix group gain");
}

void MixerSnapshot::TransitionTo(float seconds) { mixer_.BlendTo(levels_, seconds); }
