/*
 * Follows the tutorial stage from its first marked man to the handover to open space. While
 * isFirstStage holds, men arrive at nextSpaceManSpawn; a spawn that finds five aboard switches the
 * stage to stations, which arrive at nextStationSpawn, and a delivery ends it. The tests step to
 * those times with RunUntil and look up what has arrived by name among the lane's active children.
 * StartLesson has to come first, and ToDeliveries after it where stations are needed.
 */
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "GameFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/Space.hpp"
#include "game/level/Tutorial.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/world/BusStop.hpp"
#include "platform/physics/BoxVolume.hpp"

namespace {
class Lesson : public GameFixture {
protected:
    LevelGeneration& lg() { return game().Level(); }
    LevelGeneration::Tutorial& tutorial() { return *lg().tutorialLogick; }
    float Now() { return scene().Time().Now(); }

    // Every draw gives 3: men at x 3 (clear of the ship at x 0), the stage timer at its
    // shortest, 150 s, far beyond any of these tests.
    void StartLesson() {
        // The script goes in before the run starts, so that draws made during the start get 3 as
        // well.
        ScriptRandom({3.0});
        PressHold();
        RunFor(3.6f);  // the header has come and gone
        ASSERT_FALSE(tutorial().disabled);
    }
    // Stops at the first frame at or past the given time, so it may overshoot by part of a frame;
    // a time already reached costs no tick.
    void RunUntil(float time) {
        while (Now() < time) Tick();
    }
    // RunUntil takes the time by value, so the wait ends at this spawn even though the spawn moves
    // nextSpaceManSpawn on.
    void NextManSpawn() { RunUntil(tutorial().nextSpaceManSpawn); }
    void ToDeliveries() {
        // The count is set by hand in place of five pickups; the phase changes only when the next
        // spawn reads it, hence the wait that follows.
        GameInfo.curSpaceMans = 5;
        NextManSpawn();
        ASSERT_FALSE(tutorial().isFirstStage);
    }

    // The active objects of that name on the lane, oldest spawn first.
    std::vector<GameObject*> OnLane(std::string_view name) {
        // New objects are added behind the older children, so walking the lane in order gives the
        // spawns in order.
        std::vector<GameObject*> found;
        GameObject& lane = *lg().levelObstacles;
        for (std::size_t i = 0; i < lane.ChildCount(); ++i)
            if (lane.Child(i).ActiveSelf() && lane.Child(i).Name() == name) found.push_back(&lane.Child(i));
        return found;
    }
    GameObject* Newest(std::string_view name) {
        const std::vector<GameObject*> found = OnLane(name);
        // With nothing of that name on the lane the result is null, which callers must check
        // before using it.
        return found.empty() ? nullptr : found.back();
    }
    // Whether the newest object of that name came in during the last frame.
    bool JustSpawned(std::string_view name) {
        GameObject* newest = Newest(name);
        // The lane moves about 0.17 a frame at 10 units a second, so an object still within 0.5 of
        // its starting z has barely left it.
        return newest && newest->transform().Position().z > Spawned(name) - 0.5f;
    }
    static float Spawned(std::string_view name) { return name == "Station" ? 200.0f : 40.0f; }
    // Whether a marker of that name stands exactly where `object` stands.
    bool MarkedAt(std::string_view marker, const GameObject& object) {
        for (GameObject* mark : OnLane(marker))
            if (mark->transform().Position() == object.transform().Position()) return true;
        return false;
    }
};
}  // namespace

TEST_F(Lesson, SendsMarkedMenUntilASpawnFindsTheShipFullAndThatSpawnStillSendsOne) {
    StartLesson();
    // Four is one short of a full ship, so none of the six spawns may end the first phase.
    GameInfo.curSpaceMans = 4;
    for (int spawn = 0; spawn < 6; ++spawn) {
        // Stopping 0.05 s early, about three frames, shows that the man arrives at the due time
        // and not before it.
        RunUntil(tutorial().nextSpaceManSpawn - 0.05f);
        EXPECT_FALSE(JustSpawned("SpaceMan"));
        NextManSpawn();
        ASSERT_TRUE(JustSpawned("SpaceMan")) << "spawn " << spawn;
        const GameObject& man = *Newest("SpaceMan");
        EXPECT_NEAR(man.transform().Position().x, 3.0f, 1e-5f);
        EXPECT_TRUE(MarkedAt("SpaceManMark", man)) << "spawn " << spawn;
    }
    EXPECT_TRUE(tutorial().isFirstStage);

    GameInfo.curSpaceMans = 5;
    RunUntil(tutorial().nextSpaceManSpawn - 0.05f);
    EXPECT_TRUE(tutorial().isFirstStage) << "the phase changes at a spawn, not at the pickup";
    EXPECT_FALSE(JustSpawned("SpaceMan"));
    NextManSpawn();
    EXPECT_FALSE(tutorial().isFirstStage);
    EXPECT_TRUE(JustSpawned("SpaceMan"));
    // The station is timed from the frame of the phase change, one second later, not from the
    // moment the ship became full.
    const float changedAt = Now();

    RunUntil(changedAt + 0.95f);
    EXPECT_TRUE(OnLane("Station").empty());
    RunUntil(changedAt + 1.0f);
    EXPECT_TRUE(JustSpawned("Station"));
    RunUntil(changedAt + 6.0f);
    EXPECT_FALSE(JustSpawned("SpaceMan")) << "no more men once the phase has changed";
}

TEST_F(Lesson, AStationStandsOnTheRightWithItsSolidPartsOffAndAMarker) {
    StartLesson();
    ToDeliveries();
    RunUntil(tutorial().nextStationSpawn);
    GameObject* station = Newest("Station");
    ASSERT_NE(station, nullptr);
    const glm::vec3 at = station->transform().Position();
    EXPECT_EQ(at.x, 8.0f);
    EXPECT_EQ(at.y, 0.0f);
    EXPECT_NEAR(at.z, 200.0f, 0.5f);  // the lane has moved on by one frame at most
    EXPECT_TRUE(MarkedAt("StationMark", *station));

    int rightForms = 0;
    // In each model, child 0 is the right-hand form and child 1 the left-hand one. A sum of 1
    // means that a single model shows its right form.
    for (std::size_t i = 0; i < station->ChildCount(); ++i) {
        rightForms += station->Child(i).Child(0).ActiveSelf();
        EXPECT_FALSE(station->Child(i).Child(1).ActiveSelf()) << "a left form in model " << i;
    }
    EXPECT_EQ(rightForms, 1);
    const BusStop& stop = *station->GetComponent<BusStop>();
    EXPECT_TRUE(stop.isObstacleDisabled);
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(stop.obstacleColliders.empty());
    for (const BoxVolume* solid : stop.obstacleColliders) EXPECT_FALSE(solid->Enabled());
}

TEST_F(Lesson, AMissedStationIsFollowedFifteenSecondsAfterIt) {
    StartLesson();
    ToDeliveries();
    RunUntil(tutorial().nextStationSpawn);
    const float firstAt = Now();
    RunUntil(firstAt + 14.9f);
    EXPECT_EQ(OnLane("Station").size(), 1u);
    RunUntil(firstAt + 15.0f);
    // Both stations are still out: in 15 s the first has travelled 150 units, from z 200 to about
    // 50.
    EXPECT_EQ(OnLane("Station").size(), 2u);
    EXPECT_EQ(lg().curStage, &tutorial()) << "a missed station does not end the lesson";
}

TEST_F(Lesson, DeliveryEndsTheLessonInTheNextFrameAndOpenSpaceTakesOver) {
    StartLesson();
    ToDeliveries();
    RunUntil(tutorial().nextStationSpawn);
    RunFor(1.0f);  // the next station is 14 s away
    game().Ship().StationEnter();
    ASSERT_EQ(GameInfo.curSpaceMans, 0);
    // The delivery empties the ship at once, but the stage is left in the next frame, so the
    // tutorial is still current and not yet marked as done.
    EXPECT_EQ(lg().curStage, &tutorial());
    EXPECT_FALSE(PlayerInfo.tutorialWas);

    Tick();
    EXPECT_EQ(lg().curStage, lg().spaceLogick.get());
    EXPECT_TRUE(PlayerInfo.tutorialWas) << "set by the level generator at the stage change";
    EXPECT_FALSE(PlayerInfo.carsTutorialWas) << "the shop tutorial is now due";
    EXPECT_TRUE(tutorial().disabled);
    EXPECT_TRUE(game().Manager().nextStageWaitCorRun) << "a fresh stage timer";
    EXPECT_EQ(GameInfo.curVisibleMult, 1) << "the lesson's end raises no multiplier";
    EXPECT_EQ(GameInfo.pointsPerSecond, 15.0f);

    // Open space is already current but stays disabled through the pause and header of the stage
    // change, which this wait outlasts.
    RunFor(8.6f);
    EXPECT_FALSE(lg().spaceLogick->disabled);
    EXPECT_FLOAT_EQ(GameInfo.curMultiplayer, GameInfo.spaceMultiplayer);
    EXPECT_GT(GameInfo.curScore, 0) << "score accrues once the lesson is over";
}

TEST_F(Lesson, AMarkerGoesOnceItHasPassedTheShip) {
    StartLesson();
    NextManSpawn();
    const GameObject* mark = Newest("SpaceManMark");
    ASSERT_NE(mark, nullptr);
    // Matches by pointer, so a marker from a later spawn cannot pass for this one.
    auto onLane = [&] { return ::testing::Contains(mark); };
    RunUntil(Now() + 5.4f);  // from z 40 to -14 at 10 units a second
    EXPECT_THAT(OnLane("SpaceManMark"), onLane());
    // Another 0.2 s takes the marker from about z -14 to -16, across the line where it is removed.
    RunUntil(Now() + 0.2f);
    EXPECT_THAT(OnLane("SpaceManMark"), ::testing::Not(onLane()));
}

TEST_F(Lesson, AMarkerGoesWhenTheShipTouchesIt) {
    StartLesson();
    NextManSpawn();
    const GameObject* mark = Newest("SpaceManMark");
    ASSERT_NE(mark, nullptr);
    game().Ship().transform().SetPosition(mark->transform().Position());
    // The touch takes effect within this tick; mark is not read afterwards, since the scene no
    // longer finds an object of that name.
    Tick();
    EXPECT_TRUE(OnLane("SpaceManMark").empty());
    EXPECT_EQ(scene().Find("SpaceManMark"), nullptr);
}
