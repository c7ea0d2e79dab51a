/*
 * Checks when LevelGeneration sends out the shield, magnet and score multiplier pickups and where
 * they land. SetUp starts a run with the tutorial marked as done; the tests then change the due
 * time, the unlock flags or the pools and tick. A spawned pickup leaves its holder, so the parked
 * count shows whether one went out.
 */
#include "GameFixture.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/shop/GameUpgradesControl.hpp"

namespace {
class Pickups : public GameFixture {
protected:
    void SetUp() override {
        PlayerInfo.tutorialWas = true;
        PressHold();
    }
    LevelGeneration& lg() { return game().Level(); }
    void LockAll(bool locked) {
        GameUpgradesControl& tracks = *GameUpgradesControl::instance;
        for (Upgrade* track : {&tracks.shield, &tracks.magnet, &tracks.scoreMult}) track->specs[0].unlocked = !locked;
    }
    std::size_t Parked() {
        return lg().shieldsHolder->ChildCount() + lg().magnetHolder->ChildCount() + lg().scoreMultHolder->ChildCount();
    }
};
}  // namespace

TEST_F(Pickups, TheFirstPickupWaitsAtLeastFifteenSecondsAfterTheStart) {
    EXPECT_GE(lg().nextBonusSpawnTime, scene().Time().Now() + 15.0f - 0.1f);
    EXPECT_LE(lg().nextBonusSpawnTime, scene().Time().Now() + 60.0f);
}

TEST_F(Pickups, ALockedPowerUpSpawnsNothingAndDrawsAFreshDelay) {
    LockAll(true);
    const std::size_t parked = Parked();
    // A due time equal to the current time makes the pickup due in the next tick.
    lg().nextBonusSpawnTime = scene().Time().Now();
    Tick();
    EXPECT_EQ(Parked(), parked);
    const float now = scene().Time().Now();
    // The time moves on although nothing spawned; a locked power-up uses up its turn, unlike an
    // empty pool, which leaves the time as it was.
    EXPECT_GE(lg().nextBonusSpawnTime, now + 15.0f);
    EXPECT_LE(lg().nextBonusSpawnTime, now + 60.0f);
}

TEST_F(Pickups, AnEmptyPoolDrawsAgainInTheNextFrame) {
    GameObject& elsewhere = scene().CreateObject("elsewhere");
    for (GameObject* holder : {lg().shieldsHolder, lg().magnetHolder, lg().scoreMultHolder})
        while (holder->ChildCount() > 0) holder->Child(0).SetParent(&elsewhere);
    const float due = scene().Time().Now();
    lg().nextBonusSpawnTime = due;
    Tick(5);
    // The unchanged time keeps the pickup due, so the draw is repeated in the next frame.
    EXPECT_EQ(lg().nextBonusSpawnTime, due);
}

TEST_F(Pickups, ADuePickupLandsInTheLaneAtZ40) {
    ScriptRandom({0, 0, 5.0, 30.0});  // the shield, its first copy, x 5, then 30 s to the next
    lg().nextBonusSpawnTime = scene().Time().Now();
    const std::size_t parked = lg().shieldsHolder->ChildCount();
    Tick();
    ASSERT_EQ(lg().shieldsHolder->ChildCount(), parked - 1);
    GameObject& lane = *lg().levelObstacles;
    GameObject& pickup = lane.Child(lane.ChildCount() - 1);
    EXPECT_TRUE(pickup.CompareTag("shield"));
    EXPECT_NEAR(pickup.transform().Position().x, 5.0f, 1e-4f);
    // At 10 units a second one frame carries the pickup about 0.17, well within the tolerance.
    EXPECT_NEAR(pickup.transform().Position().z, 40.0f, 0.5f);
}
