/*
 * Checks how a SoundMixer blends between snapshots, applies the player's volumes and passes the
 * result to its output. The fixture swaps in a recording output, so a test can compare the mixer's
 * own levels with the last mix the output was given. Time moves only through Tick, 0.1 s a frame,
 * which makes the blended values predictable.
 */
#include <gtest/gtest.h>

#include "RecordingSoundOutput.hpp"
#include "SceneFixture.hpp"
#include "platform/audio/NullSoundOutput.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/audio/SoundSource.hpp"

namespace {
class Mixes : public SceneFixture {
protected:
    void SetUp() override {
        auto recorder = std::make_unique<RecordingSoundOutput>();
        // The pointer is taken before the move, since the mixer owns the recorder afterwards; it
        // is valid only while the mixer keeps that output.
        output = recorder.get();
        mixer.SetOutput(std::move(recorder));
    }

    float Music() const { return mixer.Levels().Group(SoundGroup::Music); }

    // Declared before the snapshots because members initialise in this order and both are added
    // through it. The references to the snapshots must stay valid when further ones are added.
    SoundMixer& mixer = scene.CreateObject("mixer").AddComponent<SoundMixer>();
    MixerSnapshot& run = mixer.AddSnapshot("run", {});
    MixerSnapshot& crash = mixer.AddSnapshot("crash", {1.0f, {0.2f, 1.0f}});
    RecordingSoundOutput* output = nullptr;
};

struct TransitionCase {
    float seconds;
    int frames;
    float music;
};

class Transitions : public Mixes, public ::testing::WithParamInterface<TransitionCase> {};
}  // namespace

TEST_P(Transitions, BlendTheMixOverGameTime) {
    Tick();
    crash.TransitionTo(GetParam().seconds);
    Tick(GetParam().frames);
    EXPECT_NEAR(Music(), GetParam().music, 1e-5f);
    EXPECT_EQ(output->mixes.back(), mixer.Levels());  // the output hears what the model says
}

// Music goes from 1 to 0.2, so 5 frames of a 1 s transition are halfway: 1 - 0.5 * 0.8 = 0.6. Over
// 2 s they are a quarter: 0.8. Eleven frames run past the end without overshooting, and zero or
// negative seconds apply at once, before any frame.
INSTANTIATE_TEST_SUITE_P(Mixes, Transitions,
                         ::testing::Values(TransitionCase{1.0f, 5, 0.6f}, TransitionCase{2.0f, 5, 0.8f},
                                           TransitionCase{1.0f, 11, 0.2f}, TransitionCase{0.01f, 1, 0.2f},
                                           TransitionCase{0.0f, 0, 0.2f}, TransitionCase{-1.0f, 0, 0.2f}));

TEST_F(Mixes, ATransitionEndsExactlyOnTheSnapshotAndThenLeavesTheOutputAlone) {
    crash.TransitionTo(0.5f);
    // Five frames make 0.5 s only up to float rounding; the sixth puts the end surely behind, so
    // exact equality can be asked for.
    Tick(6);
    EXPECT_EQ(mixer.Levels(), crash.Levels());
    const std::size_t calls = output->mixes.size();
    Tick(5);
    EXPECT_EQ(output->mixes.size(), calls);
}

TEST_F(Mixes, ANewTransitionStartsFromWhereTheMixStands) {
    crash.TransitionTo(1.0f);
    Tick(5);
    run.TransitionTo(1.0f);
    EXPECT_NEAR(Music(), 0.6f, 1e-5f);
    // Halfway from 0.6 back to 1 is 0.8; a blend started from crash's own 0.2 would stand at 0.6
    // here.
    Tick(5);
    EXPECT_NEAR(Music(), 0.8f, 1e-5f);
}

TEST_F(Mixes, SnapshotsAreFoundByNameAndClampTheirGains) {
    EXPECT_EQ(mixer.FindSnapshot("crash"), &crash);
    EXPECT_EQ(mixer.FindSnapshot("quiet"), nullptr);
    MixerSnapshot& loud = mixer.AddSnapshot("loud", {3.0f, {-1.0f, 0.5f}});
    EXPECT_EQ(loud.Levels(), (MixLevels{1.0f, {0.0f, 0.5f}}));
}

// The player's volumes scale whatever snapshot the game switches to, during its transition and after.
TEST_F(Mixes, ThePlayersVolumesSitOnTopOfEverySnapshot) {
    mixer.SetVolumes({1.0f, {0.5f, 0.8f}});
    // No frame has run yet: new volumes reach the output at once.
    EXPECT_EQ(output->mixes.back(), (MixLevels{1.0f, {0.5f, 0.8f}}));
    crash.TransitionTo(1.0f);
    Tick(5);
    EXPECT_NEAR(output->mixes.back().Group(SoundGroup::Music), 0.6f * 0.5f, 1e-5f);
    Tick(10);
    EXPECT_NEAR(output->mixes.back().Group(SoundGroup::Music), 0.2f * 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(output->mixes.back().Group(SoundGroup::Effects), 0.8f);
    EXPECT_EQ(mixer.Levels(), crash.Levels()) << "the snapshots' own mix is left as it is";
    mixer.SetVolumes({2.0f, {-1.0f, 0.3f}});
    EXPECT_EQ(mixer.Volumes(), (MixLevels{1.0f, {0.0f, 0.3f}}));
}

TEST(SoundMixer, PlaysThroughTheSilentOutputUntilOneIsSet) {
    Scene scene;
    SoundMixer& mixer = scene.CreateObject("mixer").AddComponent<SoundMixer>();
    EXPECT_NE(dynamic_cast<NullSoundOutput*>(&mixer.Output()), nullptr);

    SoundClip clip("hum", 100, std::vector<float>(100, 0.1f));
    SoundSource& source = scene.CreateObject("source").AddComponent<SoundSource>();
    source.SetClip(&clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());

    mixer.SetOutput(std::make_unique<RecordingSoundOutput>());
    EXPECT_EQ(dynamic_cast<NullSoundOutput*>(&mixer.Output()), nullptr);
    // Null brings the silent output back, so Output() still has an object to refer to.
    mixer.SetOutput(nullptr);
    EXPECT_NE(dynamic_cast<NullSoundOutput*>(&mixer.Output()), nullptr);
}
