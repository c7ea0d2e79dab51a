/*
 * Plays the warp stage frame by frame in a built game and checks when its patterns begin, where
 * their shots land and what ending the stage changes. The fixture notices a shot by comparing
 * which obstacles are active before and after a tick. A test that needs a particular pattern calls
 * Build, writes the pattern and its timer into the stage, and then calls EnterStage, so the stage
 * begins with that pattern already running. Timing tests stop shortly before and shortly after the
 * expected moment.
 */
#include <gmock/gmock.h>

#include "StageFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/level/SkyBoxController.hpp"
#include "game/level/Warp.hpp"
#include "game/player/PlayerControl.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleEffect.hpp"

namespace {
class WarpStage : public StageFixture {
protected:
    LevelGeneration::Warp& warp() { return *lg().warpLogick; }
    // Ticks until the stage next shoots and returns the x of every shot that went out then.
    std::vector<float> NextShots(float limit = 10.0f) {
        // The list is taken once, on the first call, because a fired shot leaves the holder and
        // could not be found there later. That first call must therefore come before the stage has
        // fired anything.
        if (shots_.empty())
            for (std::size_t i = 0; i < warp().obstaclesHolder->ChildCount(); ++i)
                shots_.push_back(&warp().obstaclesHolder->Child(i));
        std::vector<float> xs;
        for (int frame = 0; frame < static_cast<int>(limit * 60.0f) && xs.empty(); ++frame) {
            std::vector<bool> out;
            // Remembering who was active before the tick keeps shots still in flight from being
            // counted again. If the limit runs out, which is 600 frames for 10 seconds, the result
            // is empty.
            for (GameObject* shot : shots_) out.push_back(shot->ActiveSelf());
            Tick();
            for (std::size_t i = 0; i < shots_.size(); ++i)
                if (shots_[i]->ActiveSelf() && !out[i]) xs.push_back(shots_[i]->transform().Position().x);
        }
        return xs;
    }
    void Camp(float x) {
        PlayerControl::instance->isCampering = true;
        PlayerControl::instance->transform().SetPosition({x, 0.0f, 0.0f});
    }

private:
    std::vector<GameObject*> shots_;
};
}  // namespace

TEST_F(WarpStage, ThreeQuietSecondsThenAPatternIsChosenAndItsFirstShotComesTwoSecondsLater) {
    EnterStage(2);
    EXPECT_EQ(GameInfo.curMultiplayer, 2.5f);
    EXPECT_TRUE(warp().blackPlane->ActiveSelf());
    const std::size_t parked = warp().obstaclesHolder->ChildCount();
    // 2.95 s falls just short of the three quiet seconds, and the next 0.1 s passes them. Likewise
    // 3.05 + 1.9 = 4.95 s is still before the first shot and 5.15 s is after it.
    RunFor(2.95f);
    EXPECT_EQ(warp().curLogick, -1);
    RunFor(0.1f);
    EXPECT_NE(warp().curLogick, -1);
    EXPECT_TRUE(warp().isTimerRun);
    RunFor(1.9f);
    EXPECT_EQ(warp().obstaclesHolder->ChildCount(), parked);
    RunFor(0.2f);
    EXPECT_LT(warp().obstaclesHolder->ChildCount(), parked);
}

TEST_F(WarpStage, TheLoopingEffectsStartJustAfterOneAndAHalfSeconds) {
    EnterStage(2);
    // EnterStage stops right after the stage began; 1.5 s later the effects are still off.
    RunFor(1.45f);
    EXPECT_FALSE(warp().isPreLogickEndWas);
    RunFor(0.1f);
    EXPECT_TRUE(warp().isPreLogickEndWas);
    EXPECT_TRUE(warp().loopParticles.front()->IsPlaying());
    EXPECT_NEAR(warp().blackPlaneM->GetColor("_Color").a, 1.0f, 0.05f);
}

TEST_F(WarpStage, ALineStepsOneUnitPerShotTowardTheOtherSide) {
    Build();
    warp().curLogick = 1;  // a line pattern is under way when the stage begins
    warp().isTimerRun = true;
    // A timer this long keeps the stage from replacing the pattern during the test.
    warp().curTimer = 1e6f;
    EnterStage(2);
    PlayerControl::instance->minDelta = -1.0f;  // never counts as camping
    ScriptRandom({6, 3.0});                     // six shots more after the first, starting at x 3
    std::vector<float> xs;
    for (int i = 0; i < 7; ++i)
        for (float x : NextShots()) xs.push_back(x);
    EXPECT_THAT(xs, ::testing::ElementsAre(3.0f, 2.0f, 1.0f, 0.0f, -1.0f, -2.0f, -3.0f));
    RunFor(0.6f);
    EXPECT_FALSE(warp().lineObstacleStart);  // seven shots: the line is over
}

TEST_F(WarpStage, ALineStartedOnACampingShipFollowsItEvenWhenItMoves) {
    Build();
    warp().curLogick = 1;
    warp().isTimerRun = true;
    warp().curTimer = 1e6f;
    EnterStage(2);
    Camp(4.0f);
    EXPECT_THAT(NextShots(), ::testing::ElementsAre(4.0f));
    // Clearing the flag shows that following is settled when the line starts: shots keep tracking
    // the ship although it no longer counts as camping.
    PlayerControl::instance->isCampering = false;
    PlayerControl::instance->transform().SetPosition({-2.0f, 0.0f, 0.0f});
    // Each shot goes where the ship stood at the one before.
    EXPECT_THAT(NextShots(), ::testing::ElementsAre(4.0f));
    EXPECT_THAT(NextShots(), ::testing::ElementsAre(-2.0f));
}

TEST_F(WarpStage, AWallPutsAtMostOneShotOnACampingShip) {
    Build();
    warp().curLogick = 2;
    warp().isTimerRun = true;
    warp().curTimer = 1e6f;
    warp().delayToWallObstacleSpawn = 0.1f;
    EnterStage(2);
    Camp(7.5f);
    int onShip = 0;
    for (int i = 0; i < 5; ++i)
        for (float x : NextShots()) onShip += x == 7.5f;
    EXPECT_EQ(onShip, 1);
}

TEST_F(WarpStage, TheShotTimeShrinksWithEachPatternDownToJustUnderOneAndAHalf) {
    Build();
    // Equal bounds take the chance out of how long a pattern lasts.
    warp().minTimer = warp().maxTimer = 3.0f;
    EnterStage(2);
    // This is 34.2 s, enough for the shot time to come down from 2.0 to its floor. The further 12
    // s below must not lower it again.
    RunFor(3.0f + 6.0f * 5.2f);
    EXPECT_LT(warp().globalShotFireSpeed, 1.5f);
    EXPECT_GT(warp().globalShotFireSpeed, 1.45f);
    RunFor(12.0f);
    EXPECT_LT(warp().globalShotFireSpeed, 1.5f);
    EXPECT_GT(warp().globalShotFireSpeed, 1.45f);
    warp().RestartLogick();
    EXPECT_FLOAT_EQ(warp().globalShotFireSpeed, 2.0f);
}

TEST_F(WarpStage, EndingTheStageByAChangeUnlocksItAndChangesTheSky) {
    EnterStage(2);
    RunFor(2.0f);
    SkyBoxController& sky = *scene().FindComponent<SkyBoxController>();
    // Starting from a count other than zero makes the reset visible.
    sky.count = 3;
    warp().PostLogick(true);
    EXPECT_TRUE(PlayerInfo.warpUnlocked);
    EXPECT_EQ(sky.count, 0);
    RunFor(1.1f);
    EXPECT_FALSE(warp().blackPlane->ActiveSelf());
    EXPECT_FLOAT_EQ(warp().blackPlaneM->GetColor("_Color").a, 0.0f);
}

TEST_F(WarpStage, EndingTheRunUnlocksNothing) {
    EnterStage(2);
    game().Manager().StopGame();
    EXPECT_FALSE(PlayerInfo.warpUnlocked);
}
