#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "GameFixture.hpp"
#include "game/audio/AudioCollectManager.hpp"
#include "game/content/MusicBank.hpp"
#include "game/core/GameSettings.hpp"
#include "game/player/ModelControls.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/ui/UIManager.hpp"
#include "game/world/DestroyEffect.hpp"
#include "platform/audio/MixerSnapshot.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/audio/SoundSource.hpp"

namespace {
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The sounds of the game as its scene plays them, at the player's volumes turned all the way up:
// the worst that can reach the device at once must stay within full scale. A voice is heard at
// its clip's samples times its volume times its group's gain.
class Headroom : public GameFixture {
protected:
    void SetUp() override {
        GameSettings.musicVolume = GameSettings.effectsVolume = 100;
        Tick();
    }
    float MusicGain(const char* snapshot) {
        const SoundMixer& mixer = *scene().FindComponent<SoundMixer>();
        return mixer.FindSnapshot(snapshot)->Levels().Group(SoundGroup::Music) *
               mixer.Volumes().Group(SoundGroup::Music);
    }
    // The loudest the music can be under a snapshot: any loop at its peak, not ducked.
    float Music(const char* snapshot) { return MusicBank::kPeak * MusicGain(snapshot); }
    // The engine's hum and its boost at their loudest.
    float Engine() {
        const ModelControls& ship = *game().Ship().taxi;
        return Peak(ship.ASEngine->Clip()->Samples()) * ship.engineMaxVolume +
               Peak(ship.ASBoost->Clip()->Samples()) * ship.boostMaxVolume;
    }
    const std::vector<const SoundClip*>& Explosions() {
        return scene().Find("Explosions")->Child(0).GetComponent<DestroyEffect>()->clips;
    }
};
}  // namespace

// A crash sounds its rumble, the hit obstacle's explosion and the ship's, all from the same frame
// (any two of the explosion clips, the same one twice too), over the music under the crash's mix
// and the engine still at full.
TEST_F(Headroom, TheCrashWithItsTwoExplosionsStaysWithinFullScale) {
    const std::vector<float>& crash = AudioCollectManager::instance->ASLose->Clip()->Samples();
    const float under = Music("Effect") + Engine();
    float loudest = 0.0f;
    for (const SoundClip* a : Explosions())
        for (const SoundClip* b : Explosions()) {
            std::vector<float> mix = crash;
            for (const std::vector<float>* clip : {&a->Samples(), &b->Samples()}) {
                if (clip->size() > mix.size()) mix.resize(clip->size(), 0.0f);
                for (std::size_t i = 0; i < clip->size(); ++i) mix[i] += (*clip)[i];
            }
            loudest = std::max(loudest, Peak(mix));
        }
    EXPECT_LE(loudest + under, 1.0f) << "the crash and explosions peak at " << loudest << ", the rest at " << under;
}

// In a run: the music at full volume, the engine at full boost and the two loudest cues (a pickup,
// a fare, a bonus, the stage header, ...) at their peaks at the same instant.
TEST_F(Headroom, TheMusicTheEngineAndTwoCuesAtOnceStayWithinFullScale) {
    const AudioCollectManager& audio = *AudioCollectManager::instance;
    std::vector<float> cues{Peak(audio.ACCollectSounds.front()->Samples()), Peak(audio.ACCantCollect->Samples()),
                            Peak(audio.ASBonus->Clip()->Samples()), Peak(game().Ui().AS->Clip()->Samples())};
    for (const std::vector<SoundSource*>* pool : {&audio.ASCash, &audio.ASBuy})
        for (const SoundSource* source : *pool) cues.push_back(Peak(source->Clip()->Samples()));
    std::sort(cues.begin(), cues.end(), std::greater<>());
    const float total = Music("Default") + Engine() + cues[0] + cues[1];
    EXPECT_LE(total, 1.0f);
}
