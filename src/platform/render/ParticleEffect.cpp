/*
 * Drives the playback from game time; duration and loop are passed at each query, not fixed when
 * play starts.
 */
#include "platform/render/ParticleEffect.hpp"

#include "platform/core/GameTime.hpp"

void ParticleEffect::Play() { playback_.Start(Time().time); }

bool ParticleEffect::IsPlaying() const { return playback_.IsPlaying(Time().time, duration_, loop_); }

float ParticleEffect::PlayTime() const { return static_cast<float>(playback_.Elapsed(Time().time)); }

void ParticleEffect::OnActivate() {
    if (playOnActivate_) Play();
}
