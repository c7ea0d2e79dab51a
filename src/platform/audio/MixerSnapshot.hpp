#pragma once

#include <string>

#include "platform/audio/MixLevels.hpp"

class SoundMixer;

// A named state of the mix (a run, a crash); made and kept by the scene's mixer.
class MixerSnapshot {
public:
    MixerSnapshot(SoundMixer& mixer, std::string name, const MixLevels& levels);
    MixerSnapshot(const MixerSnapshot&) = delete;
    MixerSnapshot& operator=(const MixerSnapshot&) = delete;

    const std::string& Name() const { return name_; }
    const MixLevels& Levels() const { return levels_; }

    // Blends the mix from where it stands now to this state over `seconds` of game time; with
    // 0 or less it is there inside the call.
    void TransitionTo(float seconds);

private:
    SoundMixer& mixer_;
    std::string name_;
    MixLevels levels_;
};
