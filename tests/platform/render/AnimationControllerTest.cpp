/*
 * Drives a two-state controller through the fixture's ticks, each adding 0.1 to the time in the
 * state, and checks which state is current and for how long.
 */
#include <gtest/gtest.h>

#include "SceneFixture.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/AnimationController.hpp"

namespace {
class Doors : public SceneFixture {
protected:
    void SetUp() override {
        anim.AddState("Doors_close");
        anim.AddState("Doors_open");
    }

    // Built with the fixture, so it exists before SetUp adds the states to it.
    AnimationController& anim = scene.CreateObject("station").AddComponent<AnimationController>();
};
}  // namespace

TEST_F(Doors, PlayEntersTheNamedStateFromItsStart) {
    // The state added first is current without a call to Play.
    EXPECT_EQ(anim.CurrentState(), "Doors_close");
    Tick(2);
    anim.Play("Doors_open");
    EXPECT_EQ(anim.CurrentState(), "Doors_open");
    EXPECT_FLOAT_EQ(anim.TimeInState(), 0.0f);
    Tick(3);
    EXPECT_NEAR(anim.TimeInState(), 0.3f, 1e-5f);
    // Playing the current state again restarts it.
    anim.Play("Doors_open");
    EXPECT_FLOAT_EQ(anim.TimeInState(), 0.0f);
    anim.Play("Doors_close");
    EXPECT_EQ(anim.CurrentState(), "Doors_close");
}

TEST_F(Doors, AnUnknownStateIsLoggedAndChangesNothing) {
    anim.Play("Doors_open");
    Tick(2);
    Log::Capture log;
    // Names are matched by case, so the capital O makes this one unknown.
    anim.Play("Doors_Open");
    EXPECT_EQ(anim.CurrentState(), "Doors_open");
    EXPECT_NEAR(anim.TimeInState(), 0.2f, 1e-5f);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(Doors, TheStateSurvivesDeactivation) {
    anim.Play("Doors_open");
    anim.gameObject().SetActive(false);
    anim.gameObject().SetActive(true);
    EXPECT_EQ(anim.CurrentState(), "Doors_open");
}
