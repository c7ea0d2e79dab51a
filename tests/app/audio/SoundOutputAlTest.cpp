#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "app/audio/SoundOutputAl.hpp"
#include "game/audio/AudioCollectManager.hpp"
#include "game/audio/MusicPlayer.hpp"
#include "game/content/Game.hpp"
#include "game/content/GameSession.hpp"
#include "game/core/GameSettings.hpp"
#include "game/world/DestroyManager.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"

namespace {
// The loudest sample of a WAV file OpenAL Soft's wave writer made (16-bit or float samples).
float Peak(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto read32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, &bytes[at], 4);
        return v;
    };
    std::uint16_t format = 0, bits = 0;
    float peak = 0.0f;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(&bytes[at], 4);
        std::size_t size = read32(at + 4);
        if (id == "fmt ") {
            std::memcpy(&format, &bytes[at + 8], 2);
            std::memcpy(&bits, &bytes[at + 22], 2);
        } else if (id == "data") {
            // The writer fills in the size when it closes; take whatever is there.
            size = std::min(size == 0 ? bytes.size() : size, bytes.size() - at - 8);
            const bool floats = format == 3 || (format == 0xFFFE && bits == 32);
            for (std::size_t s = at + 8; s + bits / 8 <= at + 8 + size; s += bits / 8) {
                float value = 0.0f;
                if (floats) {
                    std::memcpy(&value, &bytes[s], 4);
                } else if (bits == 16) {
                    std::int16_t pcm = 0;
                    std::memcpy(&pcm, &bytes[s], 2);
                    value = static_cast<float>(pcm) / 32768.0f;
                }
                peak = std::max(peak, std::fabs(value));
            }
        }
        at += 8 + size + (size & 1);
    }
    return peak;
}

// The wave writer as the sound device of this test program, set up before the first OpenAL call:
// OpenAL Soft reads its configuration once per process. Each device opened writes the file anew.
const std::filesystem::path& WaveFile() {
    static ScratchFolder folder;
    static const std::filesystem::path wav = [] {
        const std::filesystem::path file = folder.Path() / "out.wav";
        const std::filesystem::path conf = folder.Path() / "alsoft.conf";
        // Float samples and no limiter: a mix beyond full scale shows in the file as it is.
        std::ofstream(conf) << "[general]\ndrivers = wave\nsample-type = float32\noutput-limiter = false\n"
                            << "[wave]\nfile = " << file.string() << "\n";
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        return file;
    }();
    return wav;
}
}  // namespace

TEST(SoundOutputAl, ThePickupAndTheCrashOfTheGameReallySoundOnTheDevice) {
    const std::filesystem::path& wav = WaveFile();
    ScratchFolder folder;
    {
        Device device;
        SaveStore store(folder.Path());
        GameSession launch;
        Game& game = launch.Start({device, store}, 1);
        std::unique_ptr<SoundOutputAl> output = SoundOutputAl::Open();
        ASSERT_TRUE(output) << "the wave writer should open as a device";
        SoundOutputAl& sound = *output;
        game.scene().FindComponent<SoundMixer>()->SetOutput(std::move(output));
        game.scene().Tick(1.0f / 60.0f);
        AudioCollectManager::instance->PlaySpaceManCollect();
        AudioCollectManager::instance->PlayLoseSound();
        EXPECT_TRUE(sound.AnyVoiceSounding(SoundGroup::Effects));
        // The writer mixes at the pace of a real device; wait until it has played both to the end.
        for (int i = 0; i < 400 && sound.AnyVoiceSounding(SoundGroup::Effects); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(sound.AnyVoiceSounding(SoundGroup::Effects));
    }
    EXPECT_GT(Peak(wav), 0.05f);
}

// The music at full volume under the loudest moment of play: the crash, both of its explosions,
// a pickup and a fare at once, without the crash's quieter mix or the music's ducking.
TEST(SoundOutputAl, TheMusicUnderTheLoudestEffectsStaysWithinFullScaleOnTheDevice) {
    const std::filesystem::path& wav = WaveFile();
    ScratchFolder folder;
    {
        Device device;
        SaveStore store(folder.Path());
        GameSession launch;
        GameSettings.musicVolume = GameSettings.effectsVolume = 100;
        Game& game = launch.Start({device, store}, 1);
        std::unique_ptr<SoundOutputAl> output = SoundOutputAl::Open();
        ASSERT_TRUE(output);
        SoundOutputAl& sound = *output;
        Scene& scene = game.scene();
        scene.FindComponent<SoundMixer>()->SetOutput(std::move(output));
        scene.FindComponent<MusicPlayer>()->crossfadeSeconds = 0.0f;
        scene.Tick(1.0f / 60.0f);
        ASSERT_TRUE(sound.AnyVoiceSounding(SoundGroup::Music));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        AudioCollectManager::instance->PlayLoseSound();
        for (int i = 0; i < 2; ++i) DestroyManager::instance->SpawnDestroy(glm::vec3(0.0f), false);
        AudioCollectManager::instance->PlaySpaceManCollect();
        AudioCollectManager::instance->PlayCashSound();
        for (int i = 0; i < 400 && sound.AnyVoiceSounding(SoundGroup::Effects); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(sound.AnyVoiceSounding(SoundGroup::Effects));
    }
    const float peak = Peak(wav);
    std::printf("peak of the music under the crash: %.3f of full scale\n", peak);
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 1.0f);
}

TEST(SoundOutputAl, MuteAndPauseOnlyHoldTheSoundBackWhileTheyLast) {
    WaveFile();
    std::unique_ptr<SoundOutputAl> sound = SoundOutputAl::Open();
    ASSERT_TRUE(sound);
    const SoundClip tone("tone", 8000, std::vector<float>(8000, 0.5f));
    sound->StartVoice(1, tone, SoundGroup::Effects, 1.0f, true);
    sound->SetPaused(true);
    EXPECT_FALSE(sound->AnyVoiceSounding(SoundGroup::Effects));
    sound->SetPaused(false);
    EXPECT_TRUE(sound->AnyVoiceSounding(SoundGroup::Effects));
    sound->SetMuted(true);
    EXPECT_TRUE(sound->Muted());
    EXPECT_TRUE(sound->AnyVoiceSounding(SoundGroup::Effects)) << "muted voices still play on, unheard";
    sound->StopVoice(1);
    EXPECT_FALSE(sound->AnyVoiceSounding(SoundGroup::Effects));
}
