#pragma once

#include <memory>
#include <vector>

#include "platform/audio/MixLevels.hpp"
#include "platform/audio/SoundOutput.hpp"

struct ALCcontext_struct;
struct ALCdevice_struct;

// The mix heard through OpenAL: one OpenAL source per voice, one buffer per clip (made when the
// clip first plays), a voice's gain its volume times its group's gain, the master gain on the
// listener. Muting and pausing belong to the front end and sit on top of the game's mix.
class SoundOutputAl final : public SoundOutput {
public:
    // Null, after one log line, when no sound device opens: the game then plays silently.
    static std::unique_ptr<SoundOutputAl> Open();
    ~SoundOutputAl() override;
    SoundOutputAl(const SoundOutputAl&) = delete;
    SoundOutputAl& operator=(const SoundOutputAl&) = delete;

    void StartVoice(VoiceId voice, const SoundClip& clip, SoundGroup group, float volume, bool loop) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetMix(const MixLevels& levels) override;

    void SetMuted(bool muted);
    bool Muted() const { return muted_; }
    // Holds every sounding voice where it is, and lets them go on.
    void SetPaused(bool paused);
    // Whether the device still plays any voice of the group (sounds end on their own).
    bool AnyVoiceSounding(SoundGroup group) const;

private:
    struct Voice {
        unsigned source = 0;
        SoundGroup group = SoundGroup::Effects;
        float volume = 1.0f;
    };
    struct Buffer {
        const SoundClip* clip;
        unsigned buffer;
    };

    SoundOutputAl(ALCdevice_struct* device, ALCcontext_struct* context) : device_(device), context_(context) {}
    Voice* VoiceFor(VoiceId id, bool make);
    unsigned BufferFor(const SoundClip& clip);
    void ApplyGain(const Voice& voice) const;
    void ApplyMaster() const;

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::vector<Voice> voices_;  // at id - 1
    std::vector<Buffer> buffers_;
    std::vector<unsigned> paused_;
    MixLevels mix_;
    bool muted_ = false;
};
