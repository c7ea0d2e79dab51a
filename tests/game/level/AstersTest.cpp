/*
 * Plays the asteroid field stage frame by frame and reads its counters and holders. EnterStage(1)
 * brings the stage up with the field in obstaclesLevelHolder; asteroids not yet launched are
 * listed in astersMoves, and spare ones sit in obstaclesHolder. The tests then follow the
 * launches, the stage's end with its bonus, a stopped run and a restart.
 */
#include "StageFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/level/Asters.hpp"
#include "game/world/Move.hpp"

namespace {
class Asteroids : public StageFixture {
protected:
    LevelGeneration::Asters& asters() { return *lg().astersLogick; }
    int Launched() {
        int count = 0;
        GameObject& field = *asters().obstaclesLevelHolder;
        // A launched asteroid differs from a waiting one by a non-zero speed on its Move, so a
        // child of the field must have that component.
        for (std::size_t i = 0; i < field.ChildCount(); ++i)
            count += field.Child(i).GetComponent<Move>()->speed != 0.0f;
        return count;
    }
};
}  // namespace

TEST_F(Asteroids, AFieldOfTwentyToFortyNineWaitsTenSecondsThenLaunchesOneAtATime) {
    EnterStage(1);
    const std::size_t field = asters().astersMoves.size();
    EXPECT_GE(field, 20u);
    EXPECT_LE(field, 49u);
    EXPECT_EQ(GameInfo.curMultiplayer, 1.0f);
    RunFor(9.9f);
    EXPECT_EQ(Launched(), 0);
    RunFor(0.2f);
    EXPECT_EQ(Launched(), 1);
    // The first launch has moved both values one step from their starting points: speed 10 to 11,
    // interval 2 to 1.95.
    EXPECT_FLOAT_EQ(asters().curSpeed, 11.0f);
    EXPECT_FLOAT_EQ(asters().curDelayToNextObstacleSpawn, 1.95f);
    // This reaches about 12.0 s, just past the second launch at 10 + 1.95 = 11.95 s.
    RunFor(1.9f);
    EXPECT_EQ(Launched(), 2);
}

TEST_F(Asteroids, IntervalAndSpeedKeepToTheirLimits) {
    Build();
    asters().minAstersCount = 49;  // enough launches to reach both limits
    EnterStage(1);
    RunFor(60.0f);
    EXPECT_FLOAT_EQ(asters().curDelayToNextObstacleSpawn, 0.5f);
    EXPECT_FLOAT_EQ(asters().curSpeed, 30.0f);
}

TEST_F(Asteroids, TheLastLaunchEndsTheStageAndPaysTheBonusOnce) {
    EnterStage(1);
    lg().curStage->minNextStage = lg().curStage->maxNextStage = 1000.0f;
    const int cash = GameInfo.curMoney;
    // The loop stops after 7200 frames, 120 s, so a stage that never ends fails the assertion
    // below instead of hanging.
    for (int i = 0; i < 60 * 120 && lg().curStage == lg().astersLogick.get(); ++i) Tick();
    ASSERT_NE(lg().curStage, lg().astersLogick.get());
    EXPECT_TRUE(PlayerInfo.asterUnlocked);
    // 150 to 299 at the asteroid field's multiplier of 1, paid as the stage changed.
    EXPECT_GE(GameInfo.curMoney - cash, 150);
    EXPECT_LT(GameInfo.curMoney - cash, 300);
    const int paid = GameInfo.curMoney;
    RunFor(0.5f);
    EXPECT_EQ(GameInfo.curMoney, paid);
}

TEST_F(Asteroids, EndingTheRunPutsTheWaitingAsteroidsBackAndUnlocksNothing) {
    EnterStage(1);
    RunFor(12.0f);
    const int launched = Launched();
    ASSERT_GT(launched, 0);
    const std::size_t parked = asters().obstaclesHolder->ChildCount();
    const std::size_t waiting = asters().astersMoves.size();
    game().Manager().StopGame();
    EXPECT_FALSE(PlayerInfo.asterUnlocked);
    EXPECT_EQ(asters().obstaclesHolder->ChildCount(), parked + waiting);
    // A waiting asteroid left in the field would have speed 0 and make Launched() fall short of
    // the child count.
    EXPECT_EQ(Launched(), static_cast<int>(asters().obstaclesLevelHolder->ChildCount()));
}

TEST_F(Asteroids, ARestartSetsTheLaunchSpeedAndIntervalBack) {
    EnterStage(1);
    RunFor(20.0f);
    asters().RestartLogick();
    EXPECT_FLOAT_EQ(asters().curSpeed, 10.0f);
    EXPECT_FLOAT_EQ(asters().curDelayToNextObstacleSpawn, 2.0f);
}
