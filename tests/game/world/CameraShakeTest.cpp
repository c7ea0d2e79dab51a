#include "GameFixture.hpp"
#include "game/core/GameSettings.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/world/CameraShake.hpp"

namespace {
class Shake : public GameFixture, public ::testing::WithParamInterface<bool> {
protected:
    Transform& Camera() { return scene().Find("Main Camera")->transform(); }
    void Crash() { PlaceOnShip("obstacle"); }
};
}  // namespace

// The run is steered through the camera until the crash, so the camera rests until then; from
// the crash it shakes for a moment (unless the player asked for reduced motion) and comes back
// to exactly where it rested.
TEST_P(Shake, TheCrashShakesTheCameraOnlyWithoutReducedMotionAndPutsItBackExactly) {
    const bool reduced = GetParam();
    GameSettings.reducedMotion = reduced;
    PressHold();
    const glm::vec3 rest = Camera().LocalPosition();
    const glm::quat angle = Camera().LocalRotation();
    int moved = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Tick();
        EXPECT_EQ(Camera().LocalPosition(), rest) << "in the run, frame " << frame;
    }
    Crash();
    for (int frame = 0; frame < 60; ++frame) {
        Tick();
        moved += Camera().LocalPosition() != rest ? 1 : 0;
        EXPECT_EQ(Camera().LocalRotation(), angle);
    }
    if (reduced)
        EXPECT_EQ(moved, 0);
    else
        EXPECT_GT(moved, 10);
    EXPECT_FALSE(scene().FindComponent<CameraShake>()->Shaking());
    EXPECT_EQ(Camera().LocalPosition(), rest);
}

INSTANTIATE_TEST_SUITE_P(Motion, Shake, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& reduced) {
                             return reduced.param ? "ReducedMotion" : "FullMotion";
                         });
