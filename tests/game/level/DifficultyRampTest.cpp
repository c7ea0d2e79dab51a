#include "GameFixture.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelMove.hpp"
#include "game/level/Space.hpp"
#include "platform/render/DirectionalLight.hpp"
#include "platform/render/Material.hpp"

namespace {
// The ramps start with the open space stage, 3.5 s into a run.
class Ramps : public GameFixture {
protected:
    void SetUp() override {
        PlayerInfo.tutorialWas = true;
        Build();
        MakeShipUntouchable();
        lg().nextSpeedDifEverySec = 5;
        lg().difficultSpeedStages = {12.0f, 14.0f};
        lg().spaceLogick->nextSpawnDifEverySec = 5;
        lg().spaceLogick->difficultSpawnRateStages = {1.9f, 3.0f};
        lg().spaceLogick->spaceMansSpawnRateStages = {3.5f, 3.0f};
    }
    LevelGeneration& lg() { return game().Level(); }
    float Speed() { return lg().lm->obstaclesSpeed; }
};
}  // namespace

TEST_F(Ramps, TheLaneClimbsToEachStepAtHalfAUnitPerSecondAfterEachInterval) {
    PressHold();
    RunFor(3.6f);
    EXPECT_FLOAT_EQ(Speed(), 10.0f);
    RunFor(4.8f);  // the first countdown ends 5 s after the stage began
    EXPECT_FLOAT_EQ(Speed(), 10.0f);
    RunFor(2.0f);
    EXPECT_NEAR(Speed(), 10.94f, 0.05f);  // 1.9 s into the climb
    RunFor(2.2f);
    EXPECT_FLOAT_EQ(Speed(), 12.0f);  // reached and set exactly
}

TEST_F(Ramps, APauseMetAtAStepDelaysThatStepAFullIntervalAfterItIsLifted) {
    PressHold();
    RunFor(3.6f + 5.0f + 1.0f);  // climbing the first step
    lg().pauseDifCors = true;    // the stage ends, as its PostLogick does
    RunFor(10.4f);               // the climb goes on and ends; the next step holds
    ASSERT_FLOAT_EQ(Speed(), 12.0f);
    lg().pauseDifCors = false;
    RunFor(4.9f);
    EXPECT_FLOAT_EQ(Speed(), 12.0f);
    RunFor(0.5f);
    EXPECT_GT(Speed(), 12.0f);
}

TEST_F(Ramps, AStepBelowTheCurrentValueIsTakenAtOnce) {
    PressHold();
    RunFor(3.6f);
    lg().lm->obstaclesSpeed = 30.0f;  // as after the battle stage
    RunFor(5.1f);
    EXPECT_FLOAT_EQ(Speed(), 12.0f);
}

TEST_F(Ramps, SpawnDelaysDescendAndTheManDelayFollowsEachStep) {
    LevelGeneration::Space& space = *lg().spaceLogick;
    PressHold();
    RunFor(3.6f + 5.1f);
    EXPECT_LT(space.delayToNextObstacleSpawn, 2.0f);
    RunFor(1.1f);  // 0.1 per second: from 2 down to 1.9 takes a second
    EXPECT_FLOAT_EQ(space.delayToNextObstacleSpawn, 1.9f);
    EXPECT_FLOAT_EQ(space.delayToNextManSpawn, 3.5f);
    RunFor(5.1f);  // a step above the current delay is taken at once
    EXPECT_FLOAT_EQ(space.delayToNextObstacleSpawn, 3.0f);
    EXPECT_FLOAT_EQ(space.delayToNextManSpawn, 3.0f);
}

TEST_F(Ramps, AnEmptyStepListStillSetsTheLaneToTen) {
    lg().difficultSpeedStages.clear();
    lg().startLevelSpeed = 4.0f;
    PressHold();
    EXPECT_FLOAT_EQ(Speed(), 4.0f);
    RunFor(3.6f);
    EXPECT_FLOAT_EQ(Speed(), 10.0f);
    EXPECT_TRUE(lg().difSpeedCorRun);
}

TEST_F(Ramps, AFadeEndsExactlyOnItsTargetInTheFrameItWouldPassIt) {
    Tick();
    Material material("fading");
    material.SetColor("_Color", {0.2f, 0.4f, 0.6f, 0.5f});
    lg().ChangeMatTrans(material, 1.0f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(material.GetColor("_Color").a, 1.0f - kDelta);  // the first step runs at once
    RunFor(0.95f);
    EXPECT_GT(material.GetColor("_Color").a, 0.0f);
    RunFor(0.1f);
    EXPECT_EQ(material.GetColor("_Color"), glm::vec4(0.2f, 0.4f, 0.6f, 0.0f));
}

TEST_F(Ramps, ALightBlendReachesItsTargetAndSetsItExactlyAFrameLater) {
    Tick();
    DirectionalLight& light = scene().CreateObject("light").AddComponent<DirectionalLight>();
    light.SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    lg().ChangeLight(light, {1.0f, 0.5f, 0.0f, 1.0f}, 1.0f);
    RunFor(0.5f);
    EXPECT_NEAR(light.Color().r, 0.5f + kDelta, 0.02f);
    RunFor(0.6f);
    EXPECT_EQ(light.Color(), glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
}
