#pragma once

#include "platform/audio/SoundOutput.hpp"

// Hears nothing: headless runs, tests, and a machine where no sound device opens.
class NullSoundOutput final : public SoundOutput {
public:
    void StartVoice(VoiceId, const SoundClip&, SoundGroup, float, bool) override {}
    void StopVoice(VoiceId) override {}
    void SetVoiceVolume(VoiceId, float) override {}
    void SetMix(const MixLevels&) override {}
    bool Silent() const override { return true; }
};
