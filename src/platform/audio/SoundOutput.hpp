#pragma once

#include <cstdint>

#include "platform/audio/MixLevels.hpp"

class SoundClip;

// Names one voice of the output; the mixer gives one to each sound source that plays (0 names none).
// Ids of sources that went away are handed out again, so a front end can keep one device voice per id.
using VoiceId = std::uint32_t;

// Where the mix is heard: the front end's device, or nothing. The model drives it; it never
// reports back, since whether a sound still plays is reckoned in game time.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Plays the clip on the voice from its first sample, replacing what the voice played.
    virtual void StartVoice(VoiceId voice, const SoundClip& clip, SoundGroup group, float volume, bool loop) = 0;
    // Silences the voice; stopping a silent voice does nothing.
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    // The master and group gains that scale every voice.
    virtual void SetMix(const MixLevels& levels) = 0;
    // True when nothing is heard at all (the null output): what is only made to be heard, such
    // as music, need not be made.
    virtual bool Silent() const { return false; }
};
