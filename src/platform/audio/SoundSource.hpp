#pragma once

#include "platform/audio/MixLevels.hpp"
#include "platform/audio/SoundOutput.hpp"
#include "platform/core/Playback.hpp"
#include "platform/scene/Component.hpp"

class SoundClip;
class SoundMixer;

// Plays one clip at a time through the scene's mixer. Whether it plays is reckoned in game
// time: from Play until the clip's length has passed, or until Stop while looping. A source
// whose object is deactivated stops. Without a mixer in the scene it keeps that reckoning and
// is heard nowhere.
class SoundSource : public Component {
public:
    // Not owned. Changing the clip stops a playing source.
    void SetClip(const SoundClip* clip);
    const SoundClip* Clip() const { return clip_; }
    // Clamped to [0, 1]; a playing source is heard at the new volume at once.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Looping and the group take effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    void SetGroup(SoundGroup group) { group_ = group; }
    SoundGroup Group() const { return group_; }
    // Plays each time the object becomes active (an engine hum).
    void SetPlayOnActivate(bool play) { playOnActivate_ = play; }

    // From the start of the clip, also when already playing. Does nothing (and logs) without a
    // clip or while the object is inactive.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    friend class SoundMixer;

    SoundOutput* ConnectedOutput();
    void LoseMixer();

    const SoundClip* clip_ = nullptr;
    SoundMixer* mixer_ = nullptr;  // found at the first Play
    VoiceId voice_ = 0;
    Playback playback_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playingLoop_ = false;  // loop_ as it was at Play
    SoundGroup group_ = SoundGroup::Effects;
    bool playOnActivate_ = false;
};
