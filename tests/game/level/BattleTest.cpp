/*
 * Plays the battle stage, which sends static and movable obstacles, near scenery and distant
 * battles into level holders of their own. EnterStage(3) starts it, UntilObstacleDue stops just
 * short of the next obstacle, and ScriptRandom then fixes the draws that the following Tick uses.
 * LastOut fetches what that tick sent out, because a new object becomes the last child of its
 * holder. Further tests cover the unlock and the timing of the distant flares.
 */
#include "StageFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/level/Battle.hpp"
#include "game/level/LevelMove.hpp"
#include "game/world/RandromExplosions.hpp"
#include "platform/physics/BoxVolume.hpp"

namespace {
class BattleStage : public StageFixture {
protected:
    LevelGeneration::Battle& battle() { return *lg().battleLogick; }
    // The holder must have at least one child, or there is no last index to ask for.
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
    // Scripted only now, one frame before the obstacle is due, so that draws made during the wait
    // cannot use up the value.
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
    // Moving child 0 out shifts the others down, so taking the first one repeatedly empties the
    // pool.
    while (battle().staticObstaclesHolder->ChildCount() > 0)
        battle().staticObstaclesHolder->Child(0).SetParent(&elsewhere);
    UntilObstacleDue();
    ScriptRandom({0});
    Tick(3);
    // Three frames on, the due time still lies in the past: a draw that finds no obstacle sets no
    // new time, so the stage tries again in the next frame.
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
    // Near scenery may be raised up to 100 above its holder, while a far battle keeps exactly its
    // holder's height.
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
    // Seeding ends the script, which would otherwise go on answering 3 to the draws of the next
    // ten seconds.
    scene().Rand().Seed(3);
    RunFor(10.0f);
    // The torpedo is moved back to its pool and switched off, not destroyed, so the reference
    // taken above still holds.
    EXPECT_EQ(torpedo.Parent(), battle().movableObstaclesHolder);
    EXPECT_FALSE(torpedo.ActiveSelf());
}

TEST_F(BattleStage, EndingTheRunUnlocksNothingEndingByAChangeDoes) {
    EnterStage(3);
    // The false call has to come first: nothing here clears the flag again once the true call has
    // set it.
    battle().PostLogick(false);
    EXPECT_FALSE(PlayerInfo.battleUnlocked);
    battle().PostLogick(true);
    EXPECT_TRUE(PlayerInfo.battleUnlocked);
}

TEST_F(BattleStage, FarBattlesFlareUpInBurstsOfOneToThreeOneToThreeSecondsApart) {
    EnterStage(3);
    Tick();
    GameObject& far = LastOut(*battle().farBattleLevelHolder);
    const RandromExplosions& flares = *far.GetComponent<RandromExplosions>();
    std::vector<const GameObject*> pool;
    // The pointers are collected before the first burst, because an explosion that goes off
    // becomes a child of the battle and leaves this holder. The 15 below shows that none had left
    // yet.
    for (std::size_t i = 0; i < flares.holder->ChildCount(); ++i) pool.push_back(&flares.holder->Child(i));
    ASSERT_EQ(pool.size(), 15u);
    // Each frame: how many went off, and whether they went off inside the battle's box.
    std::vector<bool> playing(pool.size(), false);
    // An explosion counts as started when its parent is the battle now but was not at the previous
    // call. One that keeps playing is therefore counted once, and playing must be brought up to
    // date in each frame.
    auto burst = [&] {
        int started = 0;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            const bool now = pool[i]->Parent() == &far;
            if (now && !playing[i]) {
                ++started;
                const glm::vec3 at = pool[i]->transform().Position();
                // For a point inside the box the closest point is the point itself, so a distance
                // near zero means inside.
                EXPECT_LT(glm::distance(flares.bc->ClosestPoint(at), at), 1e-3f);
            }
            playing[i] = now;
        }
        return started;
    };
    std::vector<std::pair<double, int>> bursts;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Tick();
        if (const int started = burst()) bursts.emplace_back(scene().Time().time, started);
    }
    // Even with the longest gap of about three seconds, 60 s hold about twenty bursts.
    ASSERT_GE(bursts.size(), 20u);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        EXPECT_GE(bursts[i].second, 1);
        EXPECT_LE(bursts[i].second, 3);
        if (i == 0) continue;
        // The lower bound allows for rounding; the upper one allows a whole frame, since a burst
        // can start only when a frame runs.
        EXPECT_GE(bursts[i].first - bursts[i - 1].first, 1.0 - 1e-3);
        EXPECT_LE(bursts[i].first - bursts[i - 1].first, 3.0 + kDelta);
    }
    // Back in its pool and out again, the battle waits a fresh pause before its first burst.
    far.SetActive(false);
    far.SetActive(true);
    const double back = scene().Time().time;
    while (!burst() && scene().Time().time - back < 4.0) Tick();
    // The wait gives up after four seconds, beyond the longest pause, so a battle that stays quiet
    // fails the upper check instead of hanging.
    EXPECT_GE(scene().Time().time - back, 1.0 - 1e-3);
    EXPECT_LE(scene().Time().time - back, 3.0 + kDelta);
}
