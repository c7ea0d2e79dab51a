#include <functional>
#include <utility>

#include <glm/gtc/epsilon.hpp>
#include <gmock/gmock.h>

#include "SceneFixture.hpp"
#include "platform/scene/Motion.hpp"

namespace {
MATCHER_P(Near, expected, "") { return glm::all(glm::epsilonEqual(arg, expected, 1e-4f)); }

// Runs a call in its step: what a step reads and does, the motion pass did before it.
class Probe : public Component {
public:
    explicit Probe(std::function<void(Probe&)> step) : step_(std::move(step)) {}
    void FrameStep() override { step_(*this); }

private:
    std::function<void(Probe&)> step_;
};

class Motions : public SceneFixture {};
}  // namespace

TEST_F(Motions, TurnFirstThenMoveAlongTheNewOwnAxesEveryFrameBeforeTheSteps) {
    GameObject& ship = scene.CreateObject("ship");
    // 900 degrees a second: a quarter turn about y in each frame of 0.1 s.
    ship.AddComponent<Motion>(glm::vec3(0, 0, 10), Space::Self, glm::vec3(0, 1, 0), 900.0f);
    std::vector<glm::vec3> seen;
    ship.AddComponent<Probe>([&seen](Probe& probe) { seen.push_back(probe.transform().Position()); });
    Tick(2);
    ASSERT_EQ(seen.size(), 2u);
    // Turned to face +x, then a metre along it; turned to face -z, then a metre along that.
    EXPECT_THAT(seen[0], Near(glm::vec3(1, 0, 0)));
    EXPECT_THAT(seen[1], Near(glm::vec3(1, 0, -1)));
}

TEST_F(Motions, WorldVelocityIgnoresTheObjectsTurnAndCarriesItsChildren) {
    GameObject& lane = scene.CreateObject("lane");
    lane.transform().SetEulerAngles({0, 90, 0});
    lane.AddComponent<Motion>(glm::vec3(0, 0, -10), Space::World);
    GameObject& cube = scene.CreateObject("cube", &lane);
    cube.transform().SetLocalPosition({0, 0, 2});
    Tick(3);
    EXPECT_THAT(lane.transform().Position(), Near(glm::vec3(0, 0, -3)));
    EXPECT_THAT(cube.transform().Position(), Near(glm::vec3(2, 0, -3)));
}

// A parked pool object stands still, and moves on from where it stood when woken; one destroyed
// or parked in the middle of a frame leaves the others moving, in their order.
TEST_F(Motions, ParkedObjectsStandStillWokenOnesMoveOnAndLeavingKeepsTheOthersMoving) {
    std::vector<GameObject*> cubes;
    for (int i = 0; i < 4; ++i) {
        GameObject& cube = scene.CreateObject("cube");
        cube.AddComponent<Motion>(glm::vec3(0, 0, 1), Space::World);
        cubes.push_back(&cube);
    }
    GameObject& parker = scene.CreateObject("parker");
    int frame = 0;
    parker.AddComponent<Probe>([&](Probe&) {
        if (++frame == 2) {
            cubes[1]->SetActive(false);
            scene.Destroy(*cubes[2]);
        }
        if (frame == 4) cubes[1]->SetActive(true);
    });
    Tick(5);
    EXPECT_NEAR(cubes[0]->transform().Position().z, 0.5f, 1e-5f);
    // Moved in frames 1 and 2 (parked after the pass), stood in 3 and 4 (woken during the steps
    // of 4), moved in 5.
    EXPECT_NEAR(cubes[1]->transform().Position().z, 0.3f, 1e-5f);
    EXPECT_NEAR(cubes[3]->transform().Position().z, 0.5f, 1e-5f);
}

TEST_F(Motions, AnObjectCreatedInactiveMovesOnlyOnceActive) {
    GameObject& cube = scene.CreateObject("cube");
    cube.SetActive(false);
    cube.AddComponent<Motion>(glm::vec3(1, 0, 0), Space::World);
    Tick(2);
    EXPECT_THAT(cube.transform().Position(), Near(glm::vec3(0)));
    cube.SetActive(true);
    Tick(2);
    EXPECT_THAT(cube.transform().Position(), Near(glm::vec3(0.2f, 0, 0)));
}
