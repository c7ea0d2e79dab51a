#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/Pool.hpp"
#include "platform/core/ScriptedRandom.hpp"
#include "platform/scene/Scene.hpp"

namespace {
// A holder of free objects named "0", "1", ... and the level holder they are spawned under.
class PoolDraws : public ::testing::Test {
protected:
    void Fill(int count) {
        for (int i = 0; i < count; ++i) scene.CreateObject(std::to_string(i), &holder).SetActive(false);
    }
    void Script(std::vector<double> values) {
        scene.Rand().SetSource(std::make_unique<ScriptedRandom>(std::move(values)));
    }
    // Takes one free object and spawns it, as the lane does; the name of what it took, or "none".
    std::string TakeAndSpawn() {
        GameObject* taken = Pool::TakeRandom(holder, scene.Rand());
        if (!taken) return "none";
        Pool::Spawn(*taken, level, {0.0f, 0.0f, 5.0f});
        return taken->Name();
    }

    Scene scene;
    GameObject& holder = scene.CreateObject("holder");
    GameObject& level = scene.CreateObject("level");
};
}  // namespace

TEST_F(PoolDraws, EachDrawTakesTheFreeObjectAtItsIndexTheLastOneToo) {
    Fill(4);
    Script({3, 0, 1, 0});
    // From 0 1 2 3 the last; from 0 1 2 the first; from 1 2 the second; then the one left.
    EXPECT_EQ(TakeAndSpawn(), "3");
    EXPECT_EQ(TakeAndSpawn(), "0");
    EXPECT_EQ(TakeAndSpawn(), "2");
    EXPECT_EQ(TakeAndSpawn(), "1");
    EXPECT_EQ(holder.ChildCount(), 0u);
    ASSERT_EQ(level.ChildCount(), 4u);
    for (std::size_t i = 0; i < level.ChildCount(); ++i) {
        EXPECT_TRUE(level.Child(i).ActiveSelf());
        EXPECT_EQ(level.Child(i).transform().Position().z, 5.0f);
    }
}

TEST_F(PoolDraws, AnExhaustedPoolGivesNothingAndDrawsNoNumber) {
    Script({2, 1});
    EXPECT_EQ(TakeAndSpawn(), "none");
    Fill(3);
    // The first scripted number is still there for the first draw that can take something.
    EXPECT_EQ(TakeAndSpawn(), "2");
    EXPECT_EQ(TakeAndSpawn(), "1");
    EXPECT_EQ(TakeAndSpawn(), "0");
    EXPECT_EQ(TakeAndSpawn(), "none");
    EXPECT_EQ(level.ChildCount(), 3u);
}
