/*
 * Turns game events into music: Listen maps each event to a mood, a duck or both, and FrameStep
 * moves the levels. Two looping sources take turns, the front one rising while the other falls. A
 * mood asked for before the first audible frame is only noted, and that frame starts the latest
 * one.
 */
#include "game/audio/MusicPlayer.hpp"

#include <algorithm>

#include "game/core/GameEvents.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/scene/Scene.hpp"

MusicMood MusicPlayer::MoodOf(std::string_view stage) {
    if (stage == "Asters") return MusicMood::Asters;
    if (stage == "Warp") return MusicMood::Warp;
    if (stage == "Battle") return MusicMood::Battle;
    return MusicMood::Space;
}

void MusicPlayer::OnCreate() {
    mixer_ = scene().FindComponent<SoundMixer>();
    for (std::size_t i = 0; i < decks_.size(); ++i) {
        SoundSource& deck =
            scene().CreateObject(i == 0 ? "MusicA" : "MusicB", &gameObject()).AddComponent<SoundSource>();
        deck.SetGroup(SoundGroup::Music);
        deck.SetLoop(true);
        decks_[i] = &deck;
    }
    Listen();
}

void MusicPlayer::Listen() {
    GameEvents* events = scene().FindComponent<GameEvents>();
    if (!events) return;
    cues_.push_back(events->stageBegun.Connect([this](std::string_view stage) { Follow(MoodOf(stage)); }));
    cues_.push_back(events->shipLost.Connect([this] {
        Duck();
        Follow(MusicMood::Menu);
    }));
    for (Signal<>* cue : {&events->spaceManPicked, &events->spaceManRefused, &events->cashPaid, &events->bonusPicked,
                          &events->upgradeBought})
        cues_.push_back(cue->Connect([this] { Duck(); }));
    // The header's sound rises with the header.
    cues_.push_back(events->stageHeaderShown.Connect([this](std::string_view) { Duck(); }));
}

bool MusicPlayer::Heard() const { return loops && mixer_ && !mixer_->Output().Silent(); }

void MusicPlayer::Follow(MusicMood mood) {
    if (started_ && mood == mood_) return;
    mood_ = mood;
    if (Heard()) Start();
}

// The old front deck becomes the fading one and keeps the level it had reached: a change at fade_
// 0.4 lets it sink from 0.4 instead of jumping to full. A deck still fading out from an earlier
// change is cut off, because its source is needed for the new loop.
void MusicPlayer::Start() {
    backLevel_ = started_ ? fade_ : 0.0f;
    decks_[1 - front_]->Stop();
    front_ = 1 - front_;
    SoundSource& deck = *decks_[front_];
    deck.SetClip(&loops->Loop(mood_));
    deck.SetVolume(0.0f);
    deck.Play();
    fade_ = 0.0f;
    started_ = true;
}

void MusicPlayer::FrameStep() {
    if (!Heard()) return;
    if (!started_)
        Start();
    else
        loops->MakeNext();  // one a frame, so that no frame waits for all of them
    const float dt = Time().deltaTime;
    if (fade_ < 1.0f) {
        fade_ = crossfadeSeconds > 0.0f ? std::min(1.0f, fade_ + dt / crossfadeSeconds) : 1.0f;
        if (fade_ >= 1.0f) decks_[1 - front_]->Stop();
    }
    // The duck moves by the frame's share of the way: with the default values a 0.02 s frame
    // lowers it by 0.02 * 0.5 / 0.04 = 0.25, and on release raises it by about 0.017. A time of
    // zero jumps to the end without a division.
    duckLeft_ = std::max(0.0f, duckLeft_ - dt);
    if (duckLeft_ > 0.0f)
        duck_ = duckAttack > 0.0f ? std::max(duckGain, duck_ - dt * (1.0f - duckGain) / duckAttack) : duckGain;
    else
        duck_ = duckRelease > 0.0f ? std::min(1.0f, duck_ + dt * (1.0f - duckGain) / duckRelease) : 1.0f;
    decks_[front_]->SetVolume(fade_ * duck_);
    decks_[1 - front_]->SetVolume((1.0f - fade_) * backLevel_ * duck_);
}
