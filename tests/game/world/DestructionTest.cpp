#include "GameFixture.hpp"
#include "game/level/Asters.hpp"
#include "game/world/BusStop.hpp"
#include "game/world/DestroyManager.hpp"
#include "game/world/Obstacle.hpp"
#include "game/world/Pool.hpp"

namespace {
// A station standing still up the lane, ahead of a ship on the hold screen, and asteroids put
// into its berth one by one: what a station meets when an obstacle comes up inside it.
class Destruction : public GameFixture {
protected:
    static constexpr glm::vec3 kBerth{0.0f, 0.0f, 30.0f};

    void SetUp() override {
        Tick(2);  // the level is initialised
        LevelGeneration& lg = game().Level();
        GameObject& station = lg.stationsHolder->Child(0);
        Pool::Spawn(station, *lg.levelObstacles, kBerth);
        station.GetComponent<BusStop>()->Spawn(false);
    }
    LevelGeneration::Asters& asters() { return *game().Level().astersLogick; }
    DestroyManager& explosions() { return *DestroyManager::instance; }
    int Playing() { return explosions().poolCount - static_cast<int>(explosions().particlesHolder->ChildCount()); }
    // The next parked asteroid, into the berth; the trigger pass after the next frame meets it.
    GameObject& IntoBerth() {
        GameObject& asteroid = asters().obstaclesHolder->Child(0);
        Pool::Spawn(asteroid, *asters().obstaclesLevelHolder, kBerth);
        Tick(2);
        return asteroid;
    }
};

class Berth : public Destruction, public ::testing::WithParamInterface<bool> {};
}  // namespace

TEST_P(Berth, BlowsUpAnObstacleInsideUnlessItCannotBeDestroyed) {
    const bool destroyable = GetParam();
    asters().obstaclesHolder->Child(0).GetComponent<Obstacle>()->isDestroyable = destroyable;
    GameObject& asteroid = IntoBerth();
    EXPECT_EQ(asteroid.ActiveSelf(), !destroyable);
    EXPECT_EQ(asteroid.Parent() == asters().obstaclesHolder, destroyable);
    EXPECT_EQ(Playing(), destroyable ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Destroyable, Berth, ::testing::Bool());

TEST_F(Destruction, FiveExplosionsPlayAtOnceAtMostEachForSixSecondsWhereItWentOff) {
    ASSERT_EQ(explosions().poolCount, 5);
    IntoBerth();
    const double start = scene().Time().time;
    GameObject& first = *explosions().obstaclesHolder->FindChild("Explosion");
    for (int i = 1; i < 5; ++i) {
        RunFor(0.5f);
        IntoBerth();
    }
    EXPECT_EQ(Playing(), 5);
    RunFor(0.5f);
    const std::size_t parked = asters().obstaclesHolder->ChildCount();
    IntoBerth();  // the sixth is destroyed without an explosion
    EXPECT_EQ(asters().obstaclesHolder->ChildCount(), parked);
    EXPECT_EQ(Playing(), 5);
    EXPECT_EQ(first.Parent(), game().Level().levelObstacles);
    // A quarter of a second after the first is done, a quarter before the second is.
    RunFor(6.25f - static_cast<float>(scene().Time().time - start));
    EXPECT_EQ(first.Parent(), explosions().particlesHolder);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(Playing(), 4);
    IntoBerth();  // the seventh goes off again, with the effect that came back first
    EXPECT_EQ(first.Parent(), game().Level().levelObstacles);
    EXPECT_TRUE(first.ActiveSelf());
}
