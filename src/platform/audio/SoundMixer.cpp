/*
 * Works out the mix from two sets of gains and the game clock, and sends it, scaled by the
 * player's volumes, to the output. BlendTo sets the end points, and FrameStep sends the gains on
 * while a transition runs. Sources borrow numbered voices through Connect and return them through
 * Disconnect.
 */
#include "platform/audio/SoundMixer.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/audio/NullSoundOutput.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/scene/Scene.hpp"

SoundMixer::SoundMixer() : output_(std::make_unique<NullSoundOutput>()) { voices_.reserve(64); }

SoundMixer::~SoundMixer() {
    // Sources outlive their mixer at scene teardown; they must not call into it afterwards.
    for (SoundSource* source : voices_)
        if (source) source->LoseMixer();
}

MixerSnapshot& SoundMixer::AddSnapshot(std::string name, const MixLevels& levels) {
    // Held by pointer, so the returned reference stays valid when the vector grows.
    snapshots_.push_back(std::make_unique<MixerSnapshot>(*this, std::move(name), levels));
    return *snapshots_.back();
}

MixerSnapshot* SoundMixer::FindSnapshot(std::string_view name) const {
    for (const auto& snapshot : snapshots_)
        if (snapshot->Name() == name) return snapshot.get();
    return nullptr;
}

MixLevels SoundMixer::Levels() const { return Blend(from_, to_, BlendFraction()); }

void SoundMixer::SetVolumes(const MixLevels& volumes) {
    volumes_.master = UnitGain(volumes.master, "master volume");
    for (std::size_t i = 0; i < MixLevels::kGroups; ++i)
        volumes_.groups[i] = UnitGain(volumes.groups[i], "group volume");
    output_->SetMix(Heard());
}

MixLevels SoundMixer::Heard() const {
    MixLevels heard = Levels();
    heard.master *= volumes_.master;
    for (std::size_t i = 0; i < MixLevels::kGroups; ++i) heard.groups[i] *= volumes_.groups[i];
    return heard;
}

void SoundMixer::SetOutput(std::unique_ptr<SoundOutput> output) {
    output_ = output ? std::move(output) : std::make_unique<NullSoundOutput>();
    // A new output needs the gains now, since FrameStep sends nothing while the mix is at rest.
    output_->SetMix(Heard());
}

void SoundMixer::OnCreate() { assert(scene().FindComponent<SoundMixer>() == this && "a scene has one sound mixer"); }

void SoundMixer::FrameStep() {
    if (!blending_) return;
    output_->SetMix(Heard());
    // Tested after the send, so the end gains go out before the sending stops.
    blending_ = BlendFraction() < 1.0f;
}

void SoundMixer::BlendTo(const MixLevels& target, float seconds) {
    // Must come before the other fields change, as Levels() reads them: an interrupted transition
    // continues from the gains it had reached.
    from_ = Levels();
    to_ = target;
    blendStart_ = Time().time;
    // std::max would pass a NaN first argument through, and BlendFraction would then divide by it.
    blendSeconds_ = std::isnan(seconds) ? 0.0f : std::max(seconds, 0.0f);
    blending_ = blendSeconds_ > 0.0f;
    if (!blending_) output_->SetMix(Heard());
}

float SoundMixer::BlendFraction() const {
    if (blendSeconds_ <= 0.0f) return 1.0f;
    const double t = (Time().time - blendStart_) / blendSeconds_;
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

VoiceId SoundMixer::Connect(SoundSource& source) {
    // The lowest free slot is reused: with ids 1 and 3 taken, the next source gets 2.
    auto free = std::find(voices_.begin(), voices_.end(), nullptr);
    if (free == voices_.end()) free = voices_.insert(voices_.end(), nullptr);
    *free = &source;
    return static_cast<VoiceId>(free - voices_.begin()) + 1;
}

void SoundMixer::Disconnect(VoiceId voice) {
    assert(voice > 0 && voice <= voices_.size() && "disconnecting a voice the mixer never gave");
    output_->StopVoice(voice);
    voices_[voice - 1] = nullptr;
}
