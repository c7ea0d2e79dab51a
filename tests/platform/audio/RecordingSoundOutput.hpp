/*
 * Stands in for a sound device: each call is appended to the list of its kind and nothing is
 * played. Order is kept within a list, not between lists.
 */
#pragma once

#include <vector>

#include "platform/audio/SoundOutput.hpp"

// Keeps what the mixer asked of the device, for tests to read back.
class RecordingSoundOutput final : public SoundOutput {
public:
    struct Start {
        VoiceId voice;
        // Kept as a pointer to compare identity; the clip must outlive its use.
        const SoundClip* clip;
        SoundGroup group;
        float volume;
        bool loop;
    };
    struct Volume {
        VoiceId voice;
        float volume;
    };

    void StartVoice(VoiceId voice, const SoundClip& clip, SoundGroup group, float volume, bool loop) override {
        starts.push_back({voice, &clip, group, volume, loop});
    }
    void StopVoice(VoiceId voice) override { stops.push_back(voice); }
    // Holds later changes only; a voice's first volume is in starts.
    void SetVoiceVolume(VoiceId voice, float volume) override { volumes.push_back({voice, volume}); }
    void SetMix(const MixLevels& levels) override { mixes.push_back(levels); }

    std::vector<Start> starts;
    std::vector<VoiceId> stops;
    std::vector<Volume> volumes;
    std::vector<MixLevels> mixes;
};
