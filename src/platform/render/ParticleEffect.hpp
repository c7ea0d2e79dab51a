#pragma once

#include <string>

#include "platform/core/Playback.hpp"
#include "platform/scene/Component.hpp"

// A burst or stream of particles that the front end draws; the model says which kind, and
// whether and for how long it plays: from Play until its duration has passed, or until Stop
// while looping. Deactivating its object stops it.
class ParticleEffect : public Component {
public:
    // Which look the front end gives it ("explosion", "warp").
    const std::string& Kind() const { return kind_; }
    void SetKind(std::string kind) { kind_ = std::move(kind); }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Plays each time the object becomes active.
    void SetPlayOnActivate(bool play) { playOnActivate_ = play; }

    // From the start, also when already playing.
    void Play();
    void Stop() { playback_.Stop(); }
    bool IsPlaying() const;
    // Game time since the last Play, for the front end to age the particles.
    float PlayTime() const;

    void OnActivate() override;
    void OnDeactivate() override { Stop(); }

private:
    std::string kind_;
    float duration_ = 1.0f;
    bool loop_ = false;
    bool playOnActivate_ = false;
    Playback playback_;
};
