/*
 * Checks the scrolling lane, the sky that turns during a run and the obstacles that travel between
 * their pool and the lane. PressHold sets the lane moving and StopGame halts it; the restart about
 * two seconds later flushes the lane and counts toward the next sky. An obstacle's parent and
 * active state tell whether it is out or parked.
 */
#include "GameFixture.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelMove.hpp"
#include "game/level/SkyBoxController.hpp"
#include "game/level/Space.hpp"
#include "game/world/Obstacle.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderSettings.hpp"

namespace {
class Lane : public GameFixture {
protected:
    void SetUp() override {
        PlayerInfo.tutorialWas = true;
        Build();
        MakeShipUntouchable();
    }
    LevelGeneration& lg() { return game().Level(); }
    Material& Sky() { return *scene().FindComponent<RenderSettings>()->Sky(); }
    SkyBoxController& sky() { return *scene().FindComponent<SkyBoxController>(); }
    // Children that are switched off, themselves or through a parent, do not count as spawned.
    int Spawned(GameObject& holder) {
        int count = 0;
        for (std::size_t i = 0; i < holder.ChildCount(); ++i) count += holder.Child(i).ActiveInHierarchy() ? 1 : 0;
        return count;
    }
};
}  // namespace

TEST_F(Lane, AStoppedScrollerDoesNotMove) {
    Tick();
    const glm::vec3 at = lg().lm->transform().Position();
    RunFor(2.0f);
    EXPECT_EQ(lg().lm->transform().Position(), at);
    PressHold();
    RunFor(1.0f);
    // The lane runs toward negative z at 10 units a second; 0.3 allows for nearly two frames of
    // travel.
    EXPECT_NEAR(lg().lm->transform().Position().z, at.z - 10.0f, 0.3f);
}

TEST_F(Lane, TheRestartFlushesTheLaneAndPutsTheHolderBackHalfASecondLater) {
    PressHold();
    RunFor(20.0f);
    GameObject& lane = *lg().levelObstacles;
    ASSERT_GT(Spawned(lane), 0);
    game().Manager().StopGame();
    // Read after the stop, when the lane no longer scrolls, so it is the exact place the holder
    // must return to.
    const glm::vec3 before = lane.transform().Position();
    RunFor(2.05f);  // the restart has flushed the lane
    EXPECT_EQ(Spawned(lane), 0);
    // The flush shifts the whole holder more than 1000 units back, far beyond the despawn line
    // that obstacles cross behind the ship.
    EXPECT_LT(lane.transform().Position().z, before.z - 1000.0f);
    RunFor(0.5f);
    EXPECT_EQ(lane.transform().Position(), before);
}

TEST_F(Lane, TheSkyChangesOnTheFifthRestartAndKeepsTurningWithoutAJump) {
    Tick();
    PressHold();
    RunFor(2.0f);
    const float turned = Sky().GetFloat("_Rotation");
    EXPECT_LT(turned, -1.5f);
    game().Manager().StopGame();
    RunFor(2.1f);                                          // through the restart, which counts one toward the next sky
    EXPECT_FLOAT_EQ(Sky().GetFloat("_Rotation"), turned);  // stopped with the run
    PressHold();
    Tick();
    // The sky turns by 1 a second and goes on from the angle where it stopped. An angle worked out
    // from the total time would jump here by the two seconds spent standing still.
    EXPECT_NEAR(Sky().GetFloat("_Rotation"), turned - kDelta, 1e-4f);

    // Three calls bring the count from 1 to 4; the fifth restart sets it back to 0 and draws the
    // sky, here index 2.
    for (int restart = 1; restart <= 3; ++restart) sky().Restart();
    EXPECT_EQ(sky().count, 4);  // one restart came from the run
    ScriptRandom({2});
    sky().Restart();
    EXPECT_EQ(sky().count, 0);
    EXPECT_EQ(&Sky(), sky().skyBoxMats[2]);
}

TEST_F(Lane, AnObstacleReturnsAtItsDespawnLineToTheEndOfItsPool) {
    Tick();
    GameObject& pool = *lg().spaceLogick->holder;
    GameObject& group = pool.Child(0);
    Obstacle& obstacle = *group.GetComponent<Obstacle>();
    const glm::vec3 parkedAt = group.transform().LocalPosition();
    GameObject& lane = *lg().levelObstacles;
    group.SetParent(&lane);
    // No run has started, so the lane stands still and the tick judges the obstacle at the very
    // position set here.
    group.transform().SetPosition({0.0f, 0.0f, -14.99f});
    group.SetActive(true);
    Tick();
    EXPECT_EQ(group.Parent(), &lane);
    group.transform().SetPosition({0.0f, 0.0f, obstacle.despawnCoord});
    Tick();
    EXPECT_EQ(group.Parent(), &pool);
    // Returning to the end puts the group behind the others in its pool, with its parked position
    // restored.
    EXPECT_EQ(&pool.Child(pool.ChildCount() - 1), &group);
    EXPECT_EQ(group.transform().LocalPosition(), parkedAt);
    EXPECT_FALSE(group.ActiveSelf());
    EXPECT_FALSE(obstacle.enable);
}

TEST_F(Lane, ACollectedPartComesBackAtTheGroupsNextSpawn) {
    Tick();
    GameObject& pool = *lg().spaceLogick->holder;
    GameObject& group = pool.Child(0);
    Obstacle* part = nullptr;
    for (std::size_t i = 0; i < group.ChildCount() && !part; ++i)
        if (group.Child(i).CompareTag("cash")) part = group.Child(i).GetComponent<Obstacle>();
    ASSERT_NE(part, nullptr);
    group.SetParent(lg().levelObstacles);
    group.SetActive(true);
    part->Disable(-1);  // collected: only switched off, in place
    EXPECT_FALSE(part->gameObject().ActiveSelf());
    EXPECT_EQ(part->gameObject().Parent(), &group);
    // Disabling the group, unlike disabling its part, sends it back to the pool. Nothing below
    // touches the part itself, so it must come back through the group's return and new spawn.
    group.GetComponent<Obstacle>()->Disable(-1);
    group.SetParent(lg().levelObstacles);
    group.SetActive(true);
    EXPECT_TRUE(part->gameObject().ActiveInHierarchy());
}
