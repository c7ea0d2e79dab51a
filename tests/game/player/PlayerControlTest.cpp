/*
 * Flies the ship in a real run with a scripted pointer and checks how it moves, turns, glides
 * after a release and decides that it is camping. The fixture converts between world points and
 * screen points, so a test can say where the finger is in the ship's own plane. A typical test
 * starts a run, holds the pointer somewhere, ticks, and reads the ship and its model. Some write a
 * rate or limit directly to reach a state that would otherwise take many seconds. The last suite
 * feeds in pointer positions that are off the screen, infinite or not numbers.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "GameFixture.hpp"
#include "game/player/ModelControls.hpp"
#include "game/player/PlayerControl.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"

namespace {
// The ship in a run, steered by a scripted finger put over world points of its plane.
class Steering : public GameFixture {
protected:
    PlayerControl& pc() { return game().Ship(); }
    ModelControls& model() { return *pc().taxi; }
    glm::vec3 ShipPos() { return pc().transform().Position(); }
    // Signed, in (-180, 180].
    float ShipYaw() {
        const float y = pc().transform().EulerAngles().y;
        // An Euler angle of 335 becomes -25, so a turn to the left compares as a negative number;
        // exactly 180 stays positive.
        return y > 180.0f ? y - 360.0f : y;
    }
    Camera& camera() { return *Camera::FindMain(scene()); }
    glm::vec2 ScreenOf(glm::vec3 world) { return glm::vec2(camera().WorldToScreenPoint(world)); }
    glm::vec3 WorldAt(glm::vec2 screen) {
        // A screen point alone is a ray, so the depth picks the point on it. The ship's starting
        // distance from the camera puts that point in the plane the ship flies in, which makes
        // this the reverse of ScreenOf.
        return camera().ScreenToWorldPoint({screen.x, screen.y, pc().startDisToPlayer});
    }
    // The world point is converted once, with the camera as it stands now; the pointer then keeps
    // that screen position until it is set again.
    void HoldAt(glm::vec3 world) { input->SetPointer(true, ScreenOf(world)); }
    // A run whose first glide is over: the ship is idle at its start.
    void StartRun() {
        PressHold();
        RunFor(1.2f);
    }
    // From the release frame until the glide ends: the seconds it took and the last moment the
    // ship moved.
    struct Glide {
        float seconds;
        float lastMove;
    };
    Glide TimeGlide() {
        Glide glide{0.0f, 0.0f};
        glm::vec3 before = ShipPos();
        // The body runs before the test of slowDown because the glide begins only when the release
        // frame is ticked. The 10 s cap ends the loop if the glide never does.
        do {
            Tick();
            glide.seconds += kDelta;
            // Exact comparison is intended: a frame counts as still only if the position did not
            // change at all.
            if (ShipPos() != before) glide.lastMove = glide.seconds;
            before = ShipPos();
        } while (pc().slowDown && glide.seconds < 10.0f);
        return glide;
    }
};

// One finger position with the turn and the side flames expected from it. The flames are named by
// their own side, so a turn to the right, with positive yaw, burns the left ones.
struct YawCase {
    float maxRotSide;
    float side;  // the finger's offset across the lane
    float yaw;
    bool leftFlames;
    bool rightFlames;
};

class Yaw : public Steering, public ::testing::WithParamInterface<YawCase> {};

// Two held frames: the first moves the ship toward the finger (up to 0.04 units, hence the
// tolerance), the second sees that move. The turn rate is raised so that each frame turns all
// the way to the goal.
TEST_P(Yaw, GrowsWithTheSideDistanceBeyondTheThresholdSignedByTheLastMove) {
    StartRun();
    pc().maxRotSide = GetParam().maxRotSide;
    HoldAt({GetParam().side, 0.0f, 0.0f});
    for (int frame = 0; frame < 2; ++frame) {
        // Set again before each tick, so both frames start from the high rate whatever the
        // previous frame did to it.
        pc().curRotSpeed = 60.0f;
        Tick();
    }
    // Yaw changes by 5 degrees per unit of distance, so the 0.04 units the ship may have moved
    // account for the 0.2 degrees of tolerance.
    EXPECT_NEAR(ShipYaw(), GetParam().yaw, 0.2f);
    EXPECT_EQ(model().sideLeftFlamesEnabled, GetParam().leftFlames);
    EXPECT_EQ(model().sideRightFlamesEnabled, GetParam().rightFlames);
    EXPECT_EQ(model().sideFlames[0].FlameGo->ActiveSelf() || model().sideFlames[1].FlameGo->ActiveSelf(),
              GetParam().leftFlames || GetParam().rightFlames);
}

// Past 5 units the angle is 20 + 5 * (distance - 5): 6 gives 25, 7.5 gives 32.5 and 10 gives 45.
// At 14 it would be 65 and is held to 45, and with a limit of 15 even the 25 degrees at distance 6
// are cut to 15. A finger on the left gives the same angles with a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Sides, Yaw,
    ::testing::Values(YawCase{45.0f, 3.0f, 0.0f, false, false}, YawCase{45.0f, 5.0f, 0.0f, false, false},
                      YawCase{45.0f, 6.0f, 25.0f, true, false}, YawCase{45.0f, 7.5f, 32.5f, true, false},
                      YawCase{45.0f, 10.0f, 45.0f, true, false}, YawCase{45.0f, 14.0f, 45.0f, true, false},
                      YawCase{45.0f, -6.0f, -25.0f, false, true}, YawCase{45.0f, -12.0f, -45.0f, false, true},
                      YawCase{15.0f, 6.0f, 15.0f, true, false}, YawCase{15.0f, 10.0f, 15.0f, true, false},
                      YawCase{15.0f, -8.0f, -15.0f, false, true}));

struct ClampCase {
    float angle;
    float min;
    float max;
    float clamped;
};

class ClampAngle : public ::testing::TestWithParam<ClampCase> {};

// The angle is first brought into (-180, 180] and then clamped. So 350 becomes -10 and passes,
// while 200 becomes -160 and ends at the lower bound -45, although the raw number lies above the
// upper one. 180 itself stays positive and ends at 45.
TEST_P(ClampAngle, TakesTheAngleRoundTheCircleThenToTheNearerBound) {
    EXPECT_FLOAT_EQ(PlayerControl::ClampAngle(GetParam().angle, GetParam().min, GetParam().max), GetParam().clamped);
}

// The last three cases use a range that does not include zero: -330 wraps to 30, which lies inside
// 10 to 50, while -10 and 70 go to the bounds.
INSTANTIATE_TEST_SUITE_P(
    Angles, ClampAngle,
    ::testing::Values(ClampCase{350.0f, -45.0f, 45.0f, -10.0f}, ClampCase{30.0f, -45.0f, 45.0f, 30.0f},
                      ClampCase{90.0f, -45.0f, 45.0f, 45.0f}, ClampCase{200.0f, -45.0f, 45.0f, -45.0f},
                      ClampCase{180.0f, -45.0f, 45.0f, 45.0f}, ClampCase{-50.0f, -45.0f, 45.0f, -45.0f},
                      ClampCase{-10.0f, 10.0f, 50.0f, 10.0f}, ClampCase{-330.0f, 10.0f, 50.0f, 30.0f},
                      ClampCase{70.0f, 10.0f, 50.0f, 50.0f}));

TEST_F(Steering, TheApproachRateStartsAtTheStartRateAndReachesItsTopAfterEighteenSeconds) {
    StartRun();
    HoldAt({0.0f, 0.0f, 30.0f});
    Tick();
    // A step is the remaining distance times the rate times the frame time. The first step uses
    // the start rate 0.2 as it was before this frame raised it.
    EXPECT_NEAR(ShipPos().z, 30.0f * 0.2f * kDelta, 1e-4f);
    EXPECT_NEAR(ShipPos().x, 0.0f, 1e-4f);
    EXPECT_TRUE(model().mainFlamesEnabled);
    EXPECT_TRUE(model().backFlamesEnabled);
    // The rate grows by 0.1 a second, so going from 0.2 to 2.0 takes 1.8 / 0.1 = 18 s. After 17.8
    // s it is about 1.98, and the next 0.3 s carry it to the top, where it must stay.
    RunFor(17.8f);
    EXPECT_LT(pc().curMoveSpeed, 2.0f);
    EXPECT_GT(pc().curMoveSpeed, 1.95f);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(pc().curMoveSpeed, 2.0f);
    RunFor(5.0f);
    EXPECT_FLOAT_EQ(pc().curMoveSpeed, 2.0f);
    EXPECT_FLOAT_EQ(model().mainFlames[0].FlameGo->transform().LocalScale().y, model().mainFlames[0].maxMult);
}

// The finger is also a world point here, because the ship starts the test at the origin.
struct DampingCase {
    const char* name;
    glm::vec3 finger;  // from the ship, along one axis
    float share;       // of an undamped step, once the ship moves that way
};

class Damping : public Steering, public ::testing::WithParamInterface<DampingCase> {};

TEST_P(Damping, SlowsBackwardAndSidewaysTravelByTheirDivisors) {
    StartRun();
    HoldAt(GetParam().finger);
    // Damping depends on the way the ship is already moving, so the step that is measured has to
    // be the second one.
    Tick();  // sets the ship moving that way
    const glm::vec3 from = ShipPos();
    // Read before the tick because the ship moves with this rate and raises it for the following
    // frame.
    const float t = pc().curMoveSpeed * kDelta;
    Tick();
    const glm::vec3 axis = glm::normalize(GetParam().finger);
    const float undamped = glm::dot(GetParam().finger - from, axis) * t;
    // The ratio of the actual to the undamped step removes distance and rate from the result. A
    // ship going sideways covers a third of the plain step, and one going backward a quarter.
    EXPECT_NEAR(glm::dot(ShipPos() - from, axis) / undamped, GetParam().share, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Directions, Damping,
                         ::testing::Values(DampingCase{"forward", {0.0f, 0.0f, 8.0f}, 1.0f},
                                           DampingCase{"right", {8.0f, 0.0f, 0.0f}, 1.0f / 3.0f},
                                           DampingCase{"left", {-8.0f, 0.0f, 0.0f}, 1.0f / 3.0f},
                                           DampingCase{"backward", {0.0f, 0.0f, -5.0f}, 1.0f / 4.0f}),
                         [](const ::testing::TestParamInfo<DampingCase>& direction) {
                             return std::string(direction.param.name);
                         });

struct GlideCase {
    float rate;
    float seconds;
    float moving;  // the last part of a long glide only waits out the minimum time
};

class GlideAfterRelease : public Steering, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(GlideAfterRelease, LastsWhileTheRateRunsDownButAtLeastTheMinimumTime) {
    StartRun();
    HoldAt({0.0f, 0.0f, 40.0f});
    Tick();
    // Written directly, since growing to 2.0 by holding would take 18 s.
    pc().curMoveSpeed = GetParam().rate;
    input->ReleasePointer();
    const Glide glide = TimeGlide();
    // The slack of two and a half frames covers the release frame and the rounding of both ends to
    // whole frames.
    EXPECT_NEAR(glide.seconds, GetParam().seconds, 2.5f * kDelta);
    EXPECT_NEAR(glide.lastMove, GetParam().moving, 2.5f * kDelta);
    // By the end of the glide the rate is back at its start value and not at the zero it ran down
    // to, so the next press can begin from it.
    EXPECT_FLOAT_EQ(pc().curMoveSpeed, pc().startMoveSpeed);
    EXPECT_FALSE(pc().refreshed);
    EXPECT_FALSE(model().mainFlamesEnabled);
    EXPECT_FALSE(model().backFlamesEnabled);
    EXPECT_FLOAT_EQ(model().ASBoost->Volume(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Rates, GlideAfterRelease,
                         ::testing::Values(GlideCase{2.0f, 2.0f, 2.0f}, GlideCase{0.5f, 1.0f, 0.5f}));

TEST_F(Steering, APressDuringTheGlideKeepsTheReducedRateAPressAfterItStartsOver) {
    StartRun();
    HoldAt({0.0f, 0.0f, 40.0f});
    Tick();
    pc().curMoveSpeed = 2.0f;
    input->ReleasePointer();
    // Half a second of gliding takes the rate from 2.0 to about 1.5. The new press ends the glide
    // and growth goes on from there, 0.1 * kDelta in the first frame.
    RunFor(0.5f);
    HoldAt({0.0f, 0.0f, 40.0f});
    Tick();
    EXPECT_FALSE(pc().slowDown);
    EXPECT_NEAR(pc().curMoveSpeed, 1.5f + 0.1f * kDelta, 2.0f * kDelta);

    input->ReleasePointer();
    // This time the glide runs to its end, so the press after it starts at 0.2 plus one frame of
    // growth.
    TimeGlide();
    HoldAt({0.0f, 0.0f, 40.0f});
    Tick();
    EXPECT_FLOAT_EQ(pc().curMoveSpeed, 0.2f + 0.1f * kDelta);
}

TEST_F(Steering, AFingerBelowTheLimitLineSteersToTheLinesHeight) {
    StartRun();
    const glm::vec3 above{3.0f, 0.0f, 6.0f};
    HoldAt(above);
    Tick();
    EXPECT_NEAR(pc().lastMousePos.z, above.z, 1e-3f);

    const float lineY = pc().limitLine->ScreenPosition().y;
    const glm::vec2 below = ScreenOf({3.0f, 0.0f, -14.0f});
    // Guards the premise: if the point were not under the line on screen, the check after it would
    // prove nothing.
    ASSERT_LT(below.y, lineY);
    input->SetPointer(true, below);
    Tick();
    // The pointer's height is raised to the line while its x is kept, and the target is the world
    // point found there.
    EXPECT_NEAR(pc().lastMousePos.z, WorldAt({below.x, lineY}).z, 1e-3f);

    HoldAt({0.0f, 0.0f, -14.0f});
    RunFor(20.0f);
    // Each step covers a share of the distance left, so the ship closes in on the line's height
    // from above without reaching it, even after 20 s.
    EXPECT_GT(ShipPos().z, WorldAt({below.x, lineY}).z);
}

class LimitLine : public Steering, public ::testing::WithParamInterface<float> {};

TEST_P(LimitLine, SitsTheBottomLineLimitBelowItsAnchor) {
    StartRun();
    const float startY = pc().limitLine->ScreenPosition().y;
    // SetupLine has to be called after the limit changes, because it is what moves the line.
    pc().bottomLineLimit = GetParam();
    pc().SetupLine();
    EXPECT_FLOAT_EQ(pc().limitLine->AnchoredPosition().y, -GetParam());
    const float lineY = pc().limitLine->ScreenPosition().y;
    // The line starts with a limit of 140, so 240 puts it 100 canvas units lower and 40 puts it
    // 100 higher. The canvas scale turns those units into pixels.
    EXPECT_NEAR(lineY, startY - (GetParam() - 140.0f) * game().UiCanvas().Scale(), 1e-3f);

    // The bottom edge of the screen lies under the line for each of the three limits, so the
    // target must be lifted to wherever the line now is.
    input->SetPointer(true, {540.0f, 0.0f});
    Tick();
    EXPECT_NEAR(pc().lastMousePos.z, WorldAt({540.0f, lineY}).z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, LimitLine, ::testing::Values(140.0f, 240.0f, 40.0f));

TEST_F(Steering, ASteadyShipIsCampingAndSustainedMovementClearsIt) {
    PressHold();
    RunFor(1.6f);
    EXPECT_TRUE(pc().isCampering);
    HoldAt({8.0f, 0.0f, 20.0f});
    RunFor(2.0f);
    EXPECT_FALSE(pc().isCampering);
}

// The pair holds the sideways offset and whether the ship should still count as camping
// afterwards.
class CampingSum : public Steering, public ::testing::WithParamInterface<std::pair<float, bool>> {};

// A ship set down a little way from where a measurement began adds that distance every frame.
TEST_P(CampingSum, AddsTheDisplacementFromTheStartPointEveryFrame) {
    StartRun();
    while (pc().checkCampCorRun) Tick();
    while (!pc().checkCampCorRun) Tick();
    // One measurement is waited out and the next one awaited, so the ship is moved at the head of
    // a fresh one. The same offset is then added on frame after frame: 0.01 stays under the limit
    // in total, 0.02 goes over it, although neither is much of a move.
    pc().transform().SetPosition(ShipPos() + glm::vec3(GetParam().first, 0.0f, 0.0f));
    while (pc().checkCampCorRun) Tick();
    EXPECT_EQ(pc().isCampering, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Offsets, CampingSum, ::testing::Values(std::pair{0.01f, true}, std::pair{0.02f, false}));

TEST_F(Steering, AFrameThatTakesNoTimeKeepsTheSpeedItHad) {
    StartRun();
    HoldAt({0.0f, 0.0f, 30.0f});
    RunFor(1.0f);
    const float speed = pc().velocity;
    // Speed is distance over time, which has no value for a frame of zero seconds. Keeping the
    // previous speed avoids a division by zero that would spread into whatever reads it.
    scene().Tick(0.0f);
    EXPECT_FLOAT_EQ(pc().velocity, speed);
}

struct OffScreenCase {
    const char* name;
    glm::vec2 pointer;  // pixels of the 1080 x 1920 screen
    // Where the ship comes to show after a while: the pointer brought to the screen's edge, no
    // lower than the limit line (y 340), or, for a coordinate that is no number, where the last
    // one was (the hold button's centre, 540 x 326, which the limit line lifts to 340).
    glm::vec2 reaches;
};

// GoogleTest finds this overload through the type's namespace and uses it in failure messages,
// which would otherwise show the struct as raw bytes.
void PrintTo(const OffScreenCase& held, std::ostream* out) {
    *out << held.name << " (" << held.pointer.x << ", " << held.pointer.y << ")";
}

class OffScreenPointer : public Steering, public ::testing::WithParamInterface<OffScreenCase> {};

// A mouse dragged out of the window, a damaged replay or a script may put the pointer anywhere,
// or nowhere: the ship flies to the screen's edge at most, and nothing it computes stops being a
// number.
TEST_P(OffScreenPointer, KeepsTheShipOnScreenAndEveryValueFinite) {
    StartRun();
    // The ship has to last the whole 20 s; a hit would end the run before it reached its goal.
    MakeShipUntouchable();
    input->SetPointer(true, GetParam().pointer);
    const ScreenSize screen = scene().Screen();
    const auto finite = [](glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    glm::vec3 seen{0.0f};
    for (int frame = 0; frame < 20 * 60; ++frame) {
        Tick();
        seen = camera().WorldToScreenPoint(ShipPos());
        // ASSERT rather than EXPECT, so the test stops at the first bad frame and names it instead
        // of repeating the failure for the remaining ones.
        ASSERT_TRUE(finite(ShipPos()) && finite(pc().lastMousePos)) << "frame " << frame;
        // A point behind the camera can still project to coordinates within the screen, so the
        // depth is checked before x and y.
        ASSERT_GT(seen.z, 0.0f) << "frame " << frame;
        // One pixel of slack on each side allows for rounding in the projection.
        ASSERT_GE(seen.x, -1.0f) << "frame " << frame;
        ASSERT_LE(seen.x, screen.width + 1.0f) << "frame " << frame;
        ASSERT_GE(seen.y, -1.0f) << "frame " << frame;
        ASSERT_LE(seen.y, screen.height + 1.0f) << "frame " << frame;
    }
    // After 1200 frames the approach has all but finished, so one pixel is enough tolerance.
    EXPECT_NEAR(seen.x, GetParam().reaches.x, 1.0f);
    EXPECT_NEAR(seen.y, GetParam().reaches.y, 1.0f);
    // One bad frame could leave a lasting mark in values carried from frame to frame, so the
    // rotation, speed, rate and volumes are checked at the end as well.
    const glm::quat turn = pc().transform().Rotation();
    EXPECT_TRUE(std::isfinite(turn.w) && finite({turn.x, turn.y, turn.z}));
    EXPECT_TRUE(std::isfinite(pc().velocity));
    EXPECT_TRUE(std::isfinite(pc().curMoveSpeed));
    EXPECT_TRUE(std::isfinite(model().ASEngine->Volume()));
    EXPECT_TRUE(std::isfinite(model().ASBoost->Volume()));
    EXPECT_THAT(log.Lines(), ::testing::Not(::testing::Contains(::testing::HasSubstr("not a number"))));
}

constexpr float kHuge = 1e30f;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each coordinate is handled by itself: with x not a number and y at 1500, x falls back to the
// last good 540 while y stays 1500. Infinite values go to the edge on their side just as large
// finite ones do, and anything too low stops at 340, not at 0.
INSTANTIATE_TEST_SUITE_P(Pointers, OffScreenPointer,
                         ::testing::Values(OffScreenCase{"farLeft", {-5000.0f, 960.0f}, {0.0f, 960.0f}},
                                           OffScreenCase{"farRight", {9000.0f, 960.0f}, {1080.0f, 960.0f}},
                                           OffScreenCase{"farTop", {540.0f, 20000.0f}, {540.0f, 1920.0f}},
                                           OffScreenCase{"farBottom", {540.0f, -20000.0f}, {540.0f, 340.0f}},
                                           OffScreenCase{"topLeftCorner", {-3000.0f, 9000.0f}, {0.0f, 1920.0f}},
                                           OffScreenCase{"hugePositive", {kHuge, kHuge}, {1080.0f, 1920.0f}},
                                           OffScreenCase{"hugeNegative", {-kHuge, -kHuge}, {0.0f, 340.0f}},
                                           OffScreenCase{"hugeAcross", {kHuge, 960.0f}, {1080.0f, 960.0f}},
                                           OffScreenCase{"infinite", {kInf, kInf}, {1080.0f, 1920.0f}},
                                           OffScreenCase{"minusInfinite", {-kInf, 960.0f}, {0.0f, 960.0f}},
                                           OffScreenCase{"notANumber", {kNaN, kNaN}, {540.0f, 340.0f}},
                                           OffScreenCase{"notANumberAcross", {kNaN, 1500.0f}, {540.0f, 1500.0f}}),
                         [](const ::testing::TestParamInfo<OffScreenCase>& pointer) {
                             return std::string(pointer.param.name);
                         });
}  // namespace
