/*
 * Runs an effect lasting 0.25 through ticks of 0.1 and checks when it plays, as a single burst and
 * as a loop.
 */
#include <gtest/gtest.h>

#include "SceneFixture.hpp"
#include "platform/render/ParticleEffect.hpp"

namespace {
class Particles : public SceneFixture {
protected:
    void SetUp() override { effect.SetDuration(0.25f); }

    ParticleEffect& effect = scene.CreateObject("explosion").AddComponent<ParticleEffect>();
};
}  // namespace

TEST_F(Particles, ABurstPlaysForItsDuration) {
    effect.Play();
    Tick(2);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_NEAR(effect.PlayTime(), 0.2f, 1e-5f);
    // The third tick brings the time to 0.3, past the duration.
    Tick();
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(Particles, ALoopPlaysUntilStoppedOrDeactivated) {
    effect.SetLoop(true);
    effect.Play();
    // Ten ticks span four durations.
    Tick(10);
    EXPECT_TRUE(effect.IsPlaying());
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());

    effect.Play();
    effect.gameObject().SetActive(false);
    effect.gameObject().SetActive(true);
    // Deactivation ends the play, and activation alone does not resume it.
    EXPECT_FALSE(effect.IsPlaying());
    effect.SetPlayOnActivate(true);
    effect.gameObject().SetActive(false);
    effect.gameObject().SetActive(true);
    EXPECT_TRUE(effect.IsPlaying());
}
