#include <gmock/gmock.h>

#include "GameFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/Space.hpp"
#include "game/world/BusStop.hpp"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {
class OpenSpace : public GameFixture {
protected:
    void SetUp() override {
        PlayerInfo.tutorialWas = true;  // a run starts in open space
        Build();
        MakeShipUntouchable();
    }
    LevelGeneration::Space& space() { return *game().Level().spaceLogick; }

    // Starts a run and waits for the stage's header to pass.
    void BeginStage() {
        PressHold();
        RunFor(3.6f);
        ASSERT_FALSE(space().disabled);
    }

    // The value of `field` after each of the next `count` changes of it.
    template <class Read>
    std::vector<int> Changes(Read read, int count) {
        std::vector<int> seen;
        int last = read();
        for (int frame = 0; frame < 60 * 120 && static_cast<int>(seen.size()) < count; ++frame) {
            Tick();
            if (read() != last) seen.push_back(last = read());
        }
        return seen;
    }
};
}  // namespace

TEST_F(OpenSpace, FailedAttemptsRaiseTheChancesUntilASpawnResetsThem) {
    ScriptRandom({100});  // every roll fails until a chance reaches 100
    BeginStage();
    EXPECT_EQ(space().curChance, 25);
    EXPECT_THAT(Changes([&] { return space().curChance; }, 5), ElementsAre(45, 65, 85, 105, 25));
    EXPECT_EQ(GameInfo.curMultiplayer, 1.4f);
}

TEST_F(OpenSpace, StationChanceRisesByTenAndAStationComesByTheNinthAttempt) {
    ScriptRandom({100});
    BeginStage();
    EXPECT_THAT(Changes([&] { return space().curStationSpawnChance; }, 9),
                ElementsAreArray({30, 40, 50, 60, 70, 80, 90, 100, 20}));
    // side draw 1 (clamped from 100): the station sits on the left at -9
    bool placed = false;
    for (std::size_t i = 0; i < space().obstaclesT->ChildCount(); ++i) {
        GameObject& child = space().obstaclesT->Child(i);
        if (BusStop* stop = child.GetComponent<BusStop>()) {
            EXPECT_NEAR(child.transform().Position().x, -9.0f, 1e-4f);
            EXPECT_TRUE(stop->enable);
            placed = true;
        }
    }
    EXPECT_TRUE(placed);
}

TEST_F(OpenSpace, ARollAtTheChanceSucceeds) {
    ScriptRandom({25});  // the man roll equals the chance
    BeginStage();
    const std::size_t parked = game().Level().manHolder->ChildCount();
    RunFor(4.0f);
    EXPECT_EQ(game().Level().manHolder->ChildCount(), parked - 1);
    EXPECT_EQ(space().curChance, 25);
}

TEST_F(OpenSpace, NothingSpawnsOnceTheStageHasEnded) {
    BeginStage();
    space().PostLogick(false);
    const std::size_t obstacles = space().holder->ChildCount();
    const std::size_t men = game().Level().manHolder->ChildCount();
    RunFor(20.0f);
    EXPECT_EQ(space().holder->ChildCount(), obstacles);
    EXPECT_EQ(game().Level().manHolder->ChildCount(), men);
}

TEST_F(OpenSpace, ObstaclesComeEveryIntervalAtZ40AndXFromMinus10To11) {
    ScriptRandom({-100});  // every draw at its lower bound: the first index, x = -10
    BeginStage();
    const std::size_t parked = space().holder->ChildCount();
    RunFor(2.0f);
    EXPECT_EQ(space().holder->ChildCount(), parked - 1);
    GameObject& spawned = space().obstaclesT->Child(space().obstaclesT->ChildCount() - 1);
    // Spawned at z 40 a few frames ago and carried toward the ship since.
    EXPECT_NEAR(spawned.transform().Position().x, -10.0f, 1e-4f);
    EXPECT_LT(spawned.transform().Position().z, 40.0f);
    EXPECT_GT(spawned.transform().Position().z, 38.0f);
}

TEST_F(OpenSpace, RestartPutsBackTheIntervalsTheRampShortened) {
    BeginStage();
    space().delayToNextObstacleSpawn = 0.7f;
    space().delayToNextManSpawn = 2.0f;
    space().RestartLogick();
    EXPECT_FLOAT_EQ(space().delayToNextObstacleSpawn, 2.0f);
    EXPECT_FLOAT_EQ(space().delayToNextManSpawn, 4.0f);
    EXPECT_TRUE(space().isFirst);
}
