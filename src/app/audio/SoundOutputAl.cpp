/*
 * Turns voice ids into OpenAL sources and clips into OpenAL buffers, both made on first use and
 * kept until the destructor. StartVoice takes its source from VoiceFor and its samples from
 * BufferFor, while stopping or changing a voice only looks up what exists. Volume and group are
 * stored with each voice so that SetMix can work out the gains again. A slot whose source is 0 has
 * nothing on the device yet, so loops over voices_ skip it.
 */
#include "app/audio/SoundOutputAl.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/SoundClip.hpp"
#include "platform/core/Log.hpp"

#ifndef __EMSCRIPTEN__
#include "app/audio/QuietAlsa.hpp"
#endif

namespace {
constexpr std::size_t kVoices = 64;  // as many as the mixer hands out before it grows
}

std::unique_ptr<SoundOutputAl> SoundOutputAl::Open() {
    // OpenAL Soft writes its own notes to standard error; the game says what matters in one line.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = nullptr;
    {
#ifndef __EMSCRIPTEN__
        const QuietAlsa quiet;  // ALSA's own lines too, while OpenAL probes it
#endif
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        Log::Line("no sound device opens; the game plays silently");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        // A failure undoes what was opened before it, the context ahead of the device it belongs
        // to.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Line("the sound device gives no context; the game plays silently");
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique.
    std::unique_ptr<SoundOutputAl> output(new SoundOutputAl(device, context));
    output->voices_.reserve(kVoices);
    output->paused_.reserve(kVoices);
    return output;
}

SoundOutputAl::~SoundOutputAl() {
    // Sources go first, as OpenAL refuses to delete a buffer still attached to one. The context is
    // then released before it is destroyed.
    for (const Voice& voice : voices_)
        if (voice.source) alDeleteSources(1, &voice.source);
    for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Ids start at 1: id 3 is slot 2, and making it first creates three slots, two of them without a
// source. The pointer holds only until another voice is made, since growing the vector may move
// it.
SoundOutputAl::Voice* SoundOutputAl::VoiceFor(VoiceId id, bool make) {
    if (id == 0) return nullptr;
    const std::size_t index = id - 1;
    if (index >= voices_.size()) {
        if (!make) return nullptr;
        voices_.resize(index + 1);
    }
    Voice& voice = voices_[index];
    if (!voice.source && make) {
        // Clears any older error, so that the check below speaks of alGenSources alone.
        alGetError();
        alGenSources(1, &voice.source);
        if (alGetError() != AL_NO_ERROR) {
            voice.source = 0;
            Log::Line("the sound device has no more voices; a sound is left out");
            return nullptr;
        }
    }
    return voice.source ? &voice : nullptr;
}

// Clips are known by their address, so a clip has to stay in place, its samples unchanged, for as
// long as it may be played here.
unsigned SoundOutputAl::BufferFor(const SoundClip& clip) {
    for (const Buffer& known : buffers_)
        if (known.clip == &clip) return known.buffer;
    std::vector<std::int16_t> pcm(clip.Samples().size());
    std::transform(clip.Samples().begin(), clip.Samples().end(), pcm.begin(), [](float s) {
        // std::clamp lets NaN through, so NaN is made silence first. 1.0 becomes 32767, -1.0
        // becomes -32767 and 0.5 rounds to 16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(std::isnan(s) ? 0.0f : s, -1.0f, 1.0f) * 32767.0f));
    });
    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip.SampleRate());
    buffers_.push_back({&clip, buffer});
    return buffer;
}

void SoundOutputAl::ApplyGain(const Voice& voice) const {
    alSourcef(voice.source, AL_GAIN, voice.volume * mix_.Group(voice.group));
}

// Muting leaves mix_ alone, so unmuting brings back the latest master level, even one set while
// muted.
void SoundOutputAl::ApplyMaster() const { alListenerf(AL_GAIN, muted_ ? 0.0f : mix_.master); }

void SoundOutputAl::StartVoice(VoiceId id, const SoundClip& clip, SoundGroup group, float volume, bool loop) {
    if (clip.Samples().empty() || clip.SampleRate() <= 0) return;
    Voice* voice = VoiceFor(id, true);
    if (!voice) return;
    // OpenAL does not let a playing or paused source change its buffer.
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    alSourcei(voice->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(voice->source, AL_SOURCE_RELATIVE, AL_TRUE);  // every sound plays at the listener
    // Stored before ApplyGain, which reads both.
    voice->group = group;
    voice->volume = volume;
    ApplyGain(*voice);
    alSourcePlay(voice->source);
}

void SoundOutputAl::StopVoice(VoiceId id) {
    if (Voice* voice = VoiceFor(id, false)) alSourceStop(voice->source);
}

void SoundOutputAl::SetVoiceVolume(VoiceId id, float volume) {
    if (Voice* voice = VoiceFor(id, false)) {
        voice->volume = volume;
        ApplyGain(*voice);
    }
}

void SoundOutputAl::SetMix(const MixLevels& levels) {
    mix_ = levels;
    for (const Voice& voice : voices_)
        if (voice.source) ApplyGain(voice);
    ApplyMaster();
}

void SoundOutputAl::SetMuted(bool muted) {
    muted_ = muted;
    ApplyMaster();
}

void SoundOutputAl::SetPaused(bool paused) {
    if (!paused) {
        for (unsigned source : paused_) alSourcePlay(source);
        paused_.clear();
        return;
    }
    for (const Voice& voice : voices_) {
        if (!voice.source) continue;
        ALint state = 0;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        // Playing a source that had ended would start it from the beginning, so only those playing
        // now are noted. One already paused is not listed again by a second call.
        if (state != AL_PLAYING) continue;
        alSourcePause(voice.source);
        paused_.push_back(voice.source);
    }
}

bool SoundOutputAl::AnyVoiceSounding(SoundGroup group) const {
    for (const Voice& voice : voices_) {
        if (!voice.source || voice.group != group) continue;
        ALint state = 0;
        // The device is asked because a voice that ends by itself changes nothing here. A paused
        // voice counts as not sounding.
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return true;
    }
    return false;
}
