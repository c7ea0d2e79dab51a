/*
 * Builds a pool of sources for the space man sounds, then ties each game event to the method that
 * plays its sound. Picked and refused space men share that pool, while cash, purchases, bonus and
 * loss use sources assigned from outside.
 */
#include "game/audio/AudioCollectManager.hpp"

#include "game/core/GameEvents.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/scene/Scene.hpp"

void AudioCollectManager::OnCreate() {
    instance = this;
    ASArray.clear();
    // A negative pool size would turn into a huge unsigned number in the cast, so it counts as 0;
    // the loop below then creates nothing.
    ASArray.reserve(static_cast<std::size_t>(audioSorcesPool > 0 ? audioSorcesPool : 0));
    GameObject& pool = scene().CreateObject("SpaceMansAS", &gameObject());
    pool.transform().SetPosition(glm::vec3(0.0f));
    for (int i = 0; i < audioSorcesPool; ++i) {
        GameObject& holder = scene().CreateObject("SpaceManAS", &pool);
        holder.transform().SetPosition(glm::vec3(0.0f));
        SoundSource& source = holder.AddComponent<SoundSource>();
        source.SetClip(ACCollectSounds.empty() ? nullptr : ACCollectSounds.front());
        ASArray.push_back(&source);
    }
    Listen();
}

void AudioCollectManager::Listen() {
    GameEvents* events = scene().FindComponent<GameEvents>();
    // Without a GameEvents in the scene nothing is connected, but the Play methods can still be
    // called directly.
    if (!events) return;
    cues_.push_back(events->spaceManPicked.Connect([this] { PlaySpaceManCollect(); }));
    cues_.push_back(events->spaceManRefused.Connect([this] { PlaySpaceManCantCollect(); }));
    cues_.push_back(events->cashPaid.Connect([this] { PlayCashSound(); }));
    cues_.push_back(events->bonusPicked.Connect([this] { PlayBonusSound(); }));
    cues_.push_back(events->upgradeBought.Connect([this] { PlayBuySound(); }));
    cues_.push_back(events->shipLost.Connect([this] { PlayLoseSound(); }));
}

void AudioCollectManager::OnDestroy() {
    // Leaves the pointer alone if another manager has since taken it over.
    if (instance == this) instance = nullptr;
}

void AudioCollectManager::PlayFirstIdle(const std::vector<SoundSource*>& pool, const SoundClip* clip) {
    for (SoundSource* source : pool) {
        if (source->IsPlaying()) continue;
        source->Stop();
        // The clip is set on each request because a shared source may still hold the one from the
        // other kind of event.
        if (clip) source->SetClip(clip);
        source->Play();
        return;
    }
}

void AudioCollectManager::PlaySpaceManCollect() {
    // The first clip is named again here, as a refusal may have left its own clip on the source.
    PlayFirstIdle(ASArray, ACCollectSounds.empty() ? nullptr : ACCollectSounds.front());
}

void AudioCollectManager::PlaySpaceManCantCollect() { PlayFirstIdle(ASArray, ACCantCollect); }

void AudioCollectManager::PlayBuySound() { PlayFirstIdle(ASBuy, nullptr); }

void AudioCollectManager::PlayBonusSound() { ASBonus->Play(); }

void AudioCollectManager::PlayCashSound() { PlayFirstIdle(ASCash, nullptr); }

void AudioCollectManager::PlayLoseSound() {
    ASLose->Stop();
    ASLose->Play();
}
