#pragma once

#include <vector>

#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class SoundClip;
class SoundSource;

// Plays the game's event sounds, following the game's events. Sounds that may overlap come from
// small pools of sources: a request takes the first idle source of its pool, and is dropped when
// all of them play.
class AudioCollectManager : public Component {
public:
    static inline AudioCollectManager* instance = nullptr;

    void OnCreate() override;
    void OnDestroy() override;

    void PlaySpaceManCollect();
    void PlaySpaceManCantCollect();
    void PlayBuySound();
    void PlayBonusSound();
    void PlayCashSound();
    void PlayLoseSound();

    int audioSorcesPool = 5;
    std::vector<const SoundClip*> ACCollectSounds;
    const SoundClip* ACCantCollect = nullptr;
    std::vector<SoundSource*> ASArray;
    SoundSource* ASBonus = nullptr;
    std::vector<SoundSource*> ASCash;
    SoundSource* ASLose = nullptr;
    std::vector<SoundSource*> ASBuy;

private:
    // Null keeps the source's own clip.
    static void PlayFirstIdle(const std::vector<SoundSource*>& pool, const SoundClip* clip);
    void Listen();

    std::vector<Connection> cues_;
};
