#include "StageFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/level/Battle.hpp"
#include "game/level/LevelMove.hpp"

namespace {
class BattleStage : public StageFixture {
protected:
    LevelGeneration::Battle& battle() { return *lg().battleLogick; }
    GameObject& LastOut(GameObject& levelHolder) { return levelHolder.Child(levelHolder.ChildCount() - 1); }
    // Ticks up to the frame before the next battle obstacle is due.
    void UntilObstacleDue() {
        while (scene().Time().Now() + kDelta < battle().nextObstaclesSpawn) Tick();
    }
};
}  // namespace

TEST_F(BattleStage, TheLaneJumpsToItsTopSpeed) {
    EnterStage(3);
    EXPECT_FLOAT_EQ(lg().lm->obstaclesSpeed, lg().difficultSpeedStages.back());
    EXPECT_EQ(GameInfo.curMultiplayer, 3.5f);
}

TEST_F(BattleStage, StaticObstaclesStandInTheMiddleCloseAheadMovableOnesFurther) {
    EnterStage(3);
    UntilObstacleDue();
    ScriptRandom({0});  // r 0: static (two static templates of four)
    Tick();
    GameObject& first = LastOut(*battle().staticObstaclesLevelHolder);
    EXPECT_NEAR(first.transform().Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(first.transform().Position().z, 31.4f, 0.5f);
    UntilObstacleDue();
    ScriptRandom({3, 0, 62});  // r 3: movable; the first one has a lifetime; z 62
    Tick();
    GameObject& second = LastOut(*battle().movableObstaclesLevelHolder);
    EXPECT_NEAR(second.transform().Position().z, 62.0f, 2.0f);
}

TEST_F(BattleStage, AnEmptyStaticPoolDrawsAgainInTheNextFrame) {
    EnterStage(3);
    GameObject& elsewhere = scene().CreateObject("elsewhere");
    while (battle().staticObstaclesHolder->ChildCount() > 0)
        battle().staticObstaclesHolder->Child(0).SetParent(&elsewhere);
    UntilObstacleDue();
    ScriptRandom({0});
    Tick(3);
    EXPECT_LE(battle().nextObstaclesSpawn, scene().Time().Now());
    ScriptRandom({3});  // now a movable one: it spawns at once
    Tick();
    EXPECT_GT(battle().nextObstaclesSpawn, scene().Time().Now());
}

TEST_F(BattleStage, ScenerySitsAtItsHoldersHeightsAndComesAtOnce) {
    EnterStage(3);
    Tick();
    const float base = battle().backgroundsLevelHolder->transform().Position().y;
    GameObject& near = LastOut(*battle().backgroundsLevelHolder);
    EXPECT_GE(near.transform().Position().y, base);
    EXPECT_LE(near.transform().Position().y, base + 100.0f);
    GameObject& far = LastOut(*battle().farBattleLevelHolder);
    EXPECT_FLOAT_EQ(far.transform().Position().y, battle().farBattleLevelHolder->transform().Position().y);
}

TEST_F(BattleStage, ATorpedoWithoutLifetimeLeavesByItsDespawnLine) {
    EnterStage(3);
    UntilObstacleDue();
    ScriptRandom({3, 3});  // movable, the last one parked: a torpedo, placed at z 200
    Tick();
    GameObject& torpedo = LastOut(*battle().movableObstaclesLevelHolder);
    scene().Rand().Seed(3);
    RunFor(10.0f);
    EXPECT_EQ(torpedo.Parent(), battle().movableObstaclesHolder);
    EXPECT_FALSE(torpedo.ActiveSelf());
}

TEST_F(BattleStage, EndingTheRunUnlocksNothingEndingByAChangeDoes) {
    EnterStage(3);
    battle().PostLogick(false);
    EXPECT_FALSE(PlayerInfo.battleUnlocked);
    battle().PostLogick(true);
    EXPECT_TRUE(PlayerInfo.battleUnlocked);
}
