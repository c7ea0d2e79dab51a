/*
 * Follows a WarpObstacle from its holder into the lane and back. SetUp parks it inactive and calls
 * Init, Launch moves and activates it, and Spawn starts its time, which the ticks then use up.
 */
#include <gtest/gtest.h>

#include "game/world/WarpObstacle.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/ProgressIndicator.hpp"

namespace {
class Warped : public ::testing::Test {
protected:
    static constexpr float kDelta = 0.1f;
    void SetUp() override {
        holder.transform().SetPosition({0.0f, -5.0f, 0.0f});
        shot.SetParent(&holder);
        shot.transform().SetLocalPosition(glm::vec3(0.0f));
        shot.SetActive(false);
        fill = &shot.AddComponent<ProgressIndicator>();
        fill->SetResetOnEnable(true);
        warp = &shot.AddComponent<WarpObstacle>();
        warp->Init();
        // With a second child in the holder, the returning shot has to be appended to end up last.
        scene.CreateObject("other", &holder).SetActive(false);
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) scene.Tick(kDelta);
    }
    void Launch() {
        shot.SetParent(&lane);
        shot.transform().SetPosition({3.0f, 0.0f, 50.0f});
        shot.SetActive(true);
    }

    // Declared before the references below, which are made from it in declaration order.
    Scene scene;
    GameObject& holder = scene.CreateObject("holder");
    GameObject& lane = scene.CreateObject("lane");
    GameObject& shot = scene.CreateObject("shot");
    ProgressIndicator* fill = nullptr;
    WarpObstacle* warp = nullptr;
};
}  // namespace

TEST_F(Warped, ShowsForItsTimeWhileItsIndicatorFillsThenGoesBackToItsHolder) {
    Launch();
    warp->Spawn(2.0f);
    // Ten steps of 0.1 s are one of the two seconds, so the indicator stands at half.
    Tick(10);
    EXPECT_NEAR(fill->Value(), 0.5f, 1e-3f);
    EXPECT_TRUE(shot.ActiveSelf());
    Tick(10);
    EXPECT_FALSE(shot.ActiveSelf());
    EXPECT_EQ(shot.Parent(), &holder);
    EXPECT_EQ(&holder.Child(holder.ChildCount() - 1), &shot);
    EXPECT_EQ(shot.transform().Position(), glm::vec3(0.0f, -5.0f, 0.0f));
}

TEST_F(Warped, ASpawnWithoutDurationTakesTheIndicatorsOwnAndStartsFromEmpty) {
    Launch();
    warp->Spawn(1.0f);
    Tick(10);
    // Activation alone empties the indicator, before Spawn is called.
    Launch();
    EXPECT_FLOAT_EQ(fill->Value(), 0.0f);
    warp->Spawn();  // the duration the last spawn left
    Tick(9);
    EXPECT_TRUE(shot.ActiveSelf());
    Tick(1);
    EXPECT_FALSE(shot.ActiveSelf());
}
