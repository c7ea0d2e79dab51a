/*
 * Checks box and sphere volumes against results worked out by hand. Each test adds a volume to an
 * object in the fixture's scene, then reads back its world bounds, the closest point to a probe,
 * or the size it stored. The position, rotation and scale of the object and its parent all enter
 * the world results, so the setup of a test decides its expected numbers.
 */
#include <cmath>
#include <limits>

#include <glm/gtc/epsilon.hpp>
#include <gmock/gmock.h>

#include "SceneFixture.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/BoxVolume.hpp"
#include "platform/physics/SphereVolume.hpp"

namespace {
MATCHER_P(Near, expected, "") { return glm::all(glm::epsilonEqual(arg, expected, 1e-4f)); }

class Volumes : public SceneFixture {};
}  // namespace

TEST_F(Volumes, TurnedBoxIsSizedByTheWorldScaleOfItsObject) {
    GameObject& holder = scene.CreateObject("holder");
    holder.transform().SetPosition({10, 0, 0});
    holder.transform().SetLocalScale(glm::vec3(2));
    GameObject& crate = scene.CreateObject("crate", &holder);
    crate.transform().SetLocalPosition({0, 0, 2.5f});
    crate.transform().SetLocalEulerAngles({0, 90, 0});  // own x points to world -z, own z to world x
    crate.transform().SetLocalScale({0.5f, 1, 1.5f});   // world scale (1, 2, 3)
    const BoxVolume& box = crate.AddComponent<BoxVolume>(glm::vec3(2), glm::vec3(1, 0, 0));

    const Bounds bounds = box.WorldBounds();
    // The crate sits at world z = 5 and the offset of 1 along its own x leads towards -z, hence 4.
    // The half sizes (1, 2, 3) become (3, 2, 1) because the turn swaps x and z.
    EXPECT_THAT(bounds.center, Near(glm::vec3(10, 0, 4)));
    EXPECT_THAT(bounds.extents, Near(glm::vec3(3, 2, 1)));

    EXPECT_THAT(box.ClosestPoint({20, 0, 4}), Near(glm::vec3(13, 0, 4)));
    EXPECT_THAT(box.ClosestPoint({0, 10, 10}), Near(glm::vec3(7, 2, 5)));
    const glm::vec3 inside(12.9f, -1.9f, 3.1f);
    EXPECT_EQ(box.ClosestPoint(inside), inside);  // exactly: callers test inside by distance 0
}

TEST_F(Volumes, BoxTurnedByHalfARightAngleHasWiderBoundsThanItself) {
    GameObject& crate = scene.CreateObject("crate");
    crate.transform().SetEulerAngles({0, 45, 0});
    const BoxVolume& box = crate.AddComponent<BoxVolume>(glm::vec3(2));

    const float root2 = std::sqrt(2.0f);
    EXPECT_THAT(box.WorldBounds().extents, Near(glm::vec3(root2, 1, root2)));
    EXPECT_THAT(box.ClosestPoint({5, 0, 0}), Near(glm::vec3(root2, 0, 0)));                    // the near edge
    // This probe is inside the world bounds but outside the box, so clamping to the bounds would
    // return it unchanged.
    EXPECT_THAT(box.ClosestPoint({1.3f, 0, 1.3f}), Near(glm::vec3(root2 / 2, 0, root2 / 2)));  // a face
}

TEST_F(Volumes, SphereGrowsWithTheLargestScaleAxis) {
    GameObject& man = scene.CreateObject("man");
    man.transform().SetLocalScale({1, -3, 2});
    const SphereVolume& sphere = man.AddComponent<SphereVolume>(0.5f, glm::vec3(0, 1, 0));

    const Bounds bounds = sphere.WorldBounds();
    // The centre keeps the sign of the scale, 1 * -3 = -3, while the radius takes the largest
    // magnitude, 0.5 * 3 = 1.5.
    EXPECT_THAT(bounds.center, Near(glm::vec3(0, -3, 0)));
    EXPECT_THAT(bounds.extents, Near(glm::vec3(1.5f)));
    EXPECT_THAT(sphere.ClosestPoint({0, -3, 10}), Near(glm::vec3(0, -3, 1.5f)));
}

TEST_F(Volumes, UnusableSizesAreLoggedAndReplaced) {
    Log::Capture log;
    GameObject& object = scene.CreateObject("bad");
    const BoxVolume& box = object.AddComponent<BoxVolume>(glm::vec3(-2, 1, 1));
    SphereVolume& sphere = object.AddComponent<SphereVolume>();
    sphere.SetRadius(std::numeric_limits<float>::quiet_NaN());

    // A negative size loses its sign; a radius that is not a number becomes 0.
    EXPECT_EQ(box.Size(), glm::vec3(2, 1, 1));
    EXPECT_EQ(sphere.Radius(), 0.0f);
    EXPECT_TRUE(log.Contains("box volume size -2"));
    EXPECT_TRUE(log.Contains("sphere volume radius nan"));
}
