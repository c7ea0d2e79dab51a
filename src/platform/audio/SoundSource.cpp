/*
 * Tracks by game time whether a clip plays and mirrors each change to the mixer's output. The
 * first valid Play that finds a mixer takes a voice, which the source keeps until it is destroyed
 * or the mixer goes. Before that, volume changes and stops stay local.
 */
#include "platform/audio/SoundSource.hpp"

#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

void SoundSource::SetClip(const SoundClip* clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = clip;
}

void SoundSource::SetVolume(float volume) {
    volume = UnitGain(volume, "sound volume");
    if (volume == volume_) return;
    volume_ = volume;
    if (mixer_) mixer_->Output().SetVoiceVolume(voice_, volume_);
}

void SoundSource::Play() {
    if (!clip_ || !IsActive()) {
        Log::Line("sound source " + gameObject().Name() + (clip_ ? " played while inactive" : " has no clip"));
        return;
    }
    playback_.Start(Time().time);
    // Kept apart from loop_, so that a later SetLoop cannot change when the clip already playing
    // ends.
    playingLoop_ = loop_;
    if (SoundOutput* output = ConnectedOutput()) output->StartVoice(voice_, *clip_, group_, volume_, loop_);
}

void SoundSource::Stop() {
    playback_.Stop();
    if (mixer_) mixer_->Output().StopVoice(voice_);
}

bool SoundSource::IsPlaying() const { return clip_ && playback_.IsPlaying(Time().time, clip_->Length(), playingLoop_); }

void SoundSource::OnActivate() {
    if (playOnActivate_) Play();
}

void SoundSource::OnDeactivate() { Stop(); }

void SoundSource::OnDestroy() {
    // The voice must go back first, because LoseMixer resets the id that Disconnect needs.
    if (mixer_) mixer_->Disconnect(voice_);
    LoseMixer();
}

SoundOutput* SoundSource::ConnectedOutput() {
    if (!mixer_) {
        mixer_ = scene().FindComponent<SoundMixer>();
        if (mixer_) voice_ = mixer_->Connect(*this);
    }
    return mixer_ ? &mixer_->Output() : nullptr;
}

void SoundSource::LoseMixer() {
    mixer_ = nullptr;
    voice_ = 0;
}
