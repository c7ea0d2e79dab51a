/*
 * Checks when a sound source counts as playing and what it asks of the mixer's output. The first
 * tests have no mixer and let the ticks alone run a clip down; the later ones add a mixer with a
 * recording output and read the voices started, changed and stopped. A source needs a clip and an
 * active object before Play has an effect.
 */
#include <gtest/gtest.h>

#include "RecordingSoundOutput.hpp"
#include "SceneFixture.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/core/Log.hpp"

namespace {
// A quarter of a second at 4 kHz: playing for two frames of the fixture, over in the third.
SoundClip QuarterSecond(std::string name) { return SoundClip(std::move(name), 4000, std::vector<float>(1000, 0.5f)); }

// No mixer in the scene: whether a source plays is still reckoned, as in a headless run.
class Sounds : public SceneFixture {
protected:
    SoundClip clip = QuarterSecond("pickup");
    SoundSource& source = scene.CreateObject("source").AddComponent<SoundSource>();

    void SetUp() override { source.SetClip(&clip); }
};

struct PlayCase {
    bool loop;
    int frames;
    bool playing;
};

class SoundLength : public Sounds, public ::testing::WithParamInterface<PlayCase> {};
}  // namespace

TEST(SoundClip, LengthIsSamplesOverRate) { EXPECT_FLOAT_EQ(QuarterSecond("c").Length(), 0.25f); }

TEST_P(SoundLength, PlaysForTheClipsLengthOrForeverWhileLooping) {
    source.SetLoop(GetParam().loop);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Tick(GetParam().frames);
    EXPECT_EQ(source.IsPlaying(), GetParam().playing);
}

// The looping cases run past the clip's end: 3 frames are 0.3 s, and 100 frames are 10 s or forty
// lengths of the clip.
INSTANTIATE_TEST_SUITE_P(Sounds, SoundLength,
                         ::testing::Values(PlayCase{false, 2, true}, PlayCase{false, 3, false}, PlayCase{true, 3, true},
                                           PlayCase{true, 100, true}));

TEST_F(Sounds, PlayRestartsTheClip) {
    source.Play();
    Tick(2);
    // Played again at 0.2 s. Two frames later 0.4 s have passed since the first start but only 0.2
    // s since this one, so the source still plays; the next frame passes 0.25 s.
    source.Play();
    Tick(2);
    EXPECT_TRUE(source.IsPlaying());
    Tick();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sounds, StopAndDeactivationEndALoop) {
    // A loop does not run out, so only Stop or the deactivation can have ended it.
    source.SetLoop(true);
    source.Play();
    Tick(5);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.gameObject().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());  // it does not pick up again
}

TEST_F(Sounds, PlayingWithoutClipOrWhileInactiveIsLoggedAndDoesNothing) {
    Log::Capture log;
    source.gameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.gameObject().SetActive(true);
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // One line for each refused Play, first for the inactive object and then for the missing clip;
    // the calls in between log nothing.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(Sounds, ChangingTheClipStopsAndPlayOnActivateStartsIt) {
    SoundClip other = QuarterSecond("cash");
    // Looping rules out that the clip simply ran out before the change.
    source.SetLoop(true);
    source.Play();
    source.SetClip(&other);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPlayOnActivate(true);
    // The setting acts on an activation, so the object, active until now, has to go off and on
    // again.
    source.gameObject().SetActive(false);
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

namespace {
class MixedSounds : public Sounds {
protected:
    void SetUp() override {
        // Without this call the override would leave the source with no clip.
        Sounds::SetUp();
        auto recorder = std::make_unique<RecordingSoundOutput>();
        output = recorder.get();
        mixer.SetOutput(std::move(recorder));
    }

    // Made after the source, since base members come first: a source has to work with a mixer that
    // joins the scene later.
    SoundMixer& mixer = scene.CreateObject("mixer").AddComponent<SoundMixer>();
    RecordingSoundOutput* output = nullptr;
};
}  // namespace

TEST_F(MixedSounds, SourcesDriveTheirOwnVoicesOfTheOutput) {
    SoundSource& music = scene.CreateObject("music").AddComponent<SoundSource>();
    music.SetClip(&clip);
    music.SetGroup(SoundGroup::Music);
    music.SetLoop(true);
    music.SetVolume(0.4f);
    music.Play();
    source.Play();

    ASSERT_EQ(output->starts.size(), 2u);
    // These refer into the vector, so no further voice may start while they are in use.
    const auto& hum = output->starts[0];
    const auto& pickup = output->starts[1];
    EXPECT_NE(hum.voice, pickup.voice);
    EXPECT_EQ(hum.clip, &clip);
    EXPECT_EQ(hum.group, SoundGroup::Music);
    EXPECT_FLOAT_EQ(hum.volume, 0.4f);
    EXPECT_TRUE(hum.loop);
    EXPECT_EQ(pickup.group, SoundGroup::Effects);
    EXPECT_FALSE(pickup.loop);

    music.SetVolume(2.0f);  // clamped
    // The 0.4 set before Play travelled with the start; only the change made while playing is sent
    // as a volume of its own.
    ASSERT_EQ(output->volumes.size(), 1u);
    EXPECT_EQ(output->volumes[0].voice, hum.voice);
    EXPECT_FLOAT_EQ(output->volumes[0].volume, 1.0f);

    music.gameObject().SetActive(false);
    ASSERT_FALSE(output->stops.empty());
    EXPECT_EQ(output->stops.back(), hum.voice);
}

TEST_F(MixedSounds, AGoneSourceStopsItsVoiceAndFreesItsId) {
    source.Play();
    const VoiceId first = output->starts.back().voice;
    scene.Destroy(source.gameObject());
    // The tick lets the destruction take place before the output is read.
    Tick();
    EXPECT_EQ(output->stops.back(), first);

    SoundSource& next = scene.CreateObject("next").AddComponent<SoundSource>();
    next.SetClip(&clip);
    next.Play();
    EXPECT_EQ(output->starts.back().voice, first);
}

TEST_F(MixedSounds, SourcesOutliveADestroyedMixer) {
    source.SetLoop(true);
    source.Play();
    // The recording output belonged to this mixer, so from here on only the source is read.
    scene.Destroy(mixer.gameObject());
    Tick();
    source.Stop();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}
