#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/MixLevels.hpp"
#include "platform/audio/MixerSnapshot.hpp"
#include "platform/audio/SoundOutput.hpp"
#include "platform/scene/Component.hpp"

class SoundSource;

// The scene's one mixer (sources find it by type): its snapshots, the mix as it stands, and the
// output every source plays through, silent until the front end sets one. Keep its object
// active: transitions reach the output in its frame steps.
class SoundMixer : public Component {
public:
    SoundMixer();
    ~SoundMixer() override;

    // The snapshot lives as long as the mixer; its gains are clamped to [0, 1].
    MixerSnapshot& AddSnapshot(std::string name, const MixLevels& levels);
    // Null for a name no snapshot has.
    MixerSnapshot* FindSnapshot(std::string_view name) const;

    // The mix at this moment of game time, part way through a transition or at rest.
    MixLevels Levels() const;
    // The player's own volumes (the settings), on top of every snapshot: the output hears the
    // mix times these, gain by gain. Clamped to [0, 1]; all 1 until set.
    void SetVolumes(const MixLevels& volumes);
    const MixLevels& Volumes() const { return volumes_; }
    // What the output hears now: Levels() times Volumes().
    MixLevels Heard() const;

    // Null puts the silent output back. Set it before anything plays: voices already playing
    // stay on the old output.
    void SetOutput(std::unique_ptr<SoundOutput> output);
    SoundOutput& Output() const { return *output_; }

    void OnCreate() override;
    void FrameStep() override;

private:
    friend class MixerSnapshot;
    friend class SoundSource;

    void BlendTo(const MixLevels& target, float seconds);
    float BlendFraction() const;
    VoiceId Connect(SoundSource& source);
    void Disconnect(VoiceId voice);

    std::unique_ptr<SoundOutput> output_;
    std::vector<std::unique_ptr<MixerSnapshot>> snapshots_;
    std::vector<SoundSource*> voices_;  // at voice id - 1; null where the id is free
    MixLevels from_;
    MixLevels to_;
    MixLevels volumes_;
    double blendStart_ = 0.0;
    float blendSeconds_ = 0.0f;
    bool blending_ = false;  // the output has not yet had the end of the transition
};
