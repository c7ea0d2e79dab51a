/*
 * Checks the components that move, turn and pick a model for an object, in a scene with nothing
 * else in it. Each test sets the public fields of one component, then ticks at 0.1 s or switches
 * the object on and off, and reads back the transform or the active children.
 */
#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "game/world/Move.hpp"
#include "game/world/RandomModel.hpp"
#include "game/world/Rotation.hpp"
#include "platform/core/ScriptedRandom.hpp"
#include "platform/scene/Scene.hpp"

namespace {
// A bare scene: the movers need nothing of the game around them.
class Movers : public ::testing::Test {
protected:
    static constexpr float kDelta = 0.1f;
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Tick(kDelta);
    }
    Scene scene;
};
}  // namespace

TEST_F(Movers, AMoveWithoutDirectionFollowsItsForwardAxisAndLockYKeepsItOnThePlane) {
    GameObject& object = scene.CreateObject("mover");
    object.transform().SetPosition({0.0f, 3.0f, 0.0f});
    // A quarter turn about y points the forward axis along +x, while the direction filled in stays
    // (0, 0, 1): it is kept in the object's own axes.
    object.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Move& move = object.AddComponent<Move>();
    move.speed = 2.0f;
    move.lockY = true;
    Tick(5);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(move.direction, glm::vec3(0, 0, 1), 1e-5f)));
    // Five steps of 0.2 along the turned forward axis, +x; the first one already on the plane.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(object.transform().Position(), glm::vec3(1.0f, 0.0f, 0.0f), 1e-4f)));
}

TEST_F(Movers, AMoveReturnsToItsStartWhenDeactivatedIfAskedTo) {
    GameObject& object = scene.CreateObject("asteroid");
    Move& move = object.AddComponent<Move>();
    move.speed = 1.0f;
    move.returnAtStart = true;
    Tick(3);
    object.SetActive(false);
    // Compared exactly: the start is put back as it was, not reached by stepping back.
    EXPECT_EQ(object.transform().LocalPosition(), glm::vec3(0.0f));
}

TEST_F(Movers, ARotationWithoutAxisSpinsAboutExactlyOneOwnAxis) {
    // Set before the component exists, so that its draws come from the script: 2 picks the z axis,
    // and 10 and 20 return as the start angles about x and y.
    scene.Rand().SetSource(std::make_unique<ScriptedRandom>(std::vector<double>{2, 10, 20, 5}));
    GameObject& object = scene.CreateObject("spinner");
    Rotation& rotation = object.AddComponent<Rotation>();
    rotation.speed = 10.0f;
    Tick();
    EXPECT_EQ(rotation.axis, glm::vec3(0, 0, 1));
    const glm::vec3 start = object.transform().LocalEulerAngles();
    EXPECT_NEAR(start.x, 10.0f, 1e-3f);
    EXPECT_NEAR(start.y, 20.0f, 1e-3f);
    Tick();
    // 10 degrees a second over 0.1 s is 1 degree, measured from the angle read after the first
    // tick.
    EXPECT_NEAR(object.transform().LocalEulerAngles().z, start.z + 1.0f, 1e-3f);
}

TEST_F(Movers, ARandomModelShowsExactlyOneModelWhileActiveAndNoneWhileInactive) {
    GameObject& object = scene.CreateObject("rock");
    // Kept inactive while it is built, so that select is set before the first activation needs it.
    object.SetActive(false);
    GameObject& models = scene.CreateObject("models", &object);
    for (int i = 0; i < 3; ++i) scene.CreateObject("model", &models).SetActive(false);
    object.AddComponent<RandomModel>().select = &models;
    auto shown = [&] {
        int count = 0;
        for (std::size_t i = 0; i < models.ChildCount(); ++i) count += models.Child(i).ActiveInHierarchy() ? 1 : 0;
        return count;
    };
    // A model left on from an earlier round would make two show once another is picked.
    for (int spawn = 0; spawn < 5; ++spawn) {
        object.SetActive(true);
        EXPECT_EQ(shown(), 1);
        object.SetActive(false);
        EXPECT_EQ(shown(), 0);
    }
}
