/*
 * Checks the way from held keys or a gamepad's state to the point on the screen that the ship is
 * steered toward. KeySteering and GamepadSteering each give a deflection, a vector no longer than
 * 1, and SteeringReach::Target lays it off from the ship's place, scaled by the reach. Two tables
 * run through that path, one for each device. The remaining tests cover what is kept between
 * calls: which keys are still down, and the pad's previous state, from which Update finds single
 * steps and button changes.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/input/GamepadSteering.hpp"
#include "app/input/KeySteering.hpp"
#include "app/input/SteeringReach.hpp"

namespace {
// The ship's place on a 540 x 960 screen, where a canvas unit is half a pixel.
constexpr glm::vec2 kShip{270.0f, 300.0f};
constexpr float kScale = 0.5f;
// The reach is given in canvas units, while targets are in pixels. Its x and y are used apart
// throughout, so the expected values hold even if the two differ.
const glm::vec2 kReach = SteeringReach::kReach * kScale;
// About 0.707, the share of each axis in a diagonal of length 1.
const float kDiagonal = std::sqrt(0.5f);

using Key = KeySteering::Key;

struct KeysCase {
    std::string name;
    std::vector<Key> held;
    glm::vec2 target;
};

void PrintTo(const KeysCase& c, std::ostream* out) { *out << c.name; }

class KeySteeringTargets : public testing::TestWithParam<KeysCase> {};

// Each case starts with no key down. Keys count by the way they point, not by their number: Right
// with D pulls no harder than Right alone, and Left, Right and Up together leave a full pull up,
// not a diagonal one.
TEST_P(KeySteeringTargets, HeldKeysHoldThePointerThatWayFromTheShip) {
    KeySteering keys;
    for (const Key key : GetParam().held) keys.Set(key, true);
    const glm::vec2 target = SteeringReach::Target(kShip, keys.Deflection(), kScale);
    EXPECT_NEAR(target.x, GetParam().target.x, 1e-3f);
    EXPECT_NEAR(target.y, GetParam().target.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeySteeringTargets,
    testing::Values(KeysCase{"nothing", {}, kShip}, KeysCase{"up", {Key::Up}, kShip + glm::vec2(0.0f, kReach.y)},
                    KeysCase{"w", {Key::W}, kShip + glm::vec2(0.0f, kReach.y)},
                    KeysCase{"down", {Key::Down}, kShip - glm::vec2(0.0f, kReach.y)},
                    KeysCase{"s", {Key::S}, kShip - glm::vec2(0.0f, kReach.y)},
                    KeysCase{"left", {Key::Left}, kShip - glm::vec2(kReach.x, 0.0f)},
                    KeysCase{"a", {Key::A}, kShip - glm::vec2(kReach.x, 0.0f)},
                    KeysCase{"right", {Key::Right}, kShip + glm::vec2(kReach.x, 0.0f)},
                    KeysCase{"d", {Key::D}, kShip + glm::vec2(kReach.x, 0.0f)},
                    // A diagonal is no faster than a straight line: each axis gets 1/sqrt 2.
                    KeysCase{"upRight", {Key::Up, Key::Right}, kShip + kReach* kDiagonal},
                    KeysCase{"sAndA", {Key::S, Key::A}, kShip - kReach* kDiagonal},
                    KeysCase{"oppositesCancel", {Key::Left, Key::Right}, kShip},
                    KeysCase{"oppositesAcrossSets", {Key::W, Key::Down}, kShip},
                    KeysCase{"bothSetsOneWay", {Key::Right, Key::D}, kShip + glm::vec2(kReach.x, 0.0f)},
                    KeysCase{"threeKeys", {Key::Left, Key::Right, Key::Up}, kShip + glm::vec2(0.0f, kReach.y)}),
    [](const testing::TestParamInfo<KeysCase>& test) { return test.param.name; });

TEST(KeySteering, ALetGoKeyNoLongerPullsAndReleaseAllCentres) {
    KeySteering keys;
    keys.Set(Key::Right, true);
    keys.Set(Key::D, true);
    keys.Set(Key::Right, false);
    // Right and D are kept apart although they point the same way; if they shared one flag,
    // letting go of Right would stop the ship while D is down.
    EXPECT_EQ(keys.Deflection(), glm::vec2(1.0f, 0.0f));  // D still holds it
    keys.Set(Key::Up, true);
    keys.ReleaseAll();
    EXPECT_EQ(keys.Deflection(), glm::vec2(0.0f));
}

struct PadCase {
    std::string name;
    GamepadState pad;
    glm::vec2 target;
};

void PrintTo(const PadCase& c, std::ostream* out) { *out << c.name; }

// A positive y is a pull back, toward the player, so Stick(0, -1) steers up the screen.
GamepadState Stick(float x, float y) {
    GamepadState pad;
    pad.connected = true;
    pad.leftStick = {x, y};
    return pad;
}

// The stick is centred unless given. The case that gives both pushes the stick right with the
// D-pad up, and expects right alone: the two are not added.
GamepadState Dpad(bool up, bool down, bool left, bool right, glm::vec2 stick = {0.0f, 0.0f}) {
    GamepadState pad = Stick(stick.x, stick.y);
    pad.up = up;
    pad.down = down;
    pad.left = left;
    pad.right = right;
    return pad;
}

class GamepadSteeringTargets : public testing::TestWithParam<PadCase> {};

TEST_P(GamepadSteeringTargets, TheStickHoldsThePointerAsFarAsItIsPushed) {
    const glm::vec2 target = SteeringReach::Target(kShip, GamepadSteering::Deflection(GetParam().pad), kScale);
    EXPECT_NEAR(target.x, GetParam().target.x, 1e-3f);
    EXPECT_NEAR(target.y, GetParam().target.y, 1e-3f);
}

// The stick's y is down as the devices give it; the screen's is up.
INSTANTIATE_TEST_SUITE_P(
    Table, GamepadSteeringTargets,
    testing::Values(
        PadCase{"centred", Stick(0.0f, 0.0f), kShip}, PadCase{"withinTheDeadZone", Stick(0.15f, -0.1f), kShip},
        PadCase{"atTheDeadZonesEdge", Stick(GamepadSteering::kDeadZone, 0.0f), kShip},
        PadCase{"fullRight", Stick(1.0f, 0.0f), kShip + glm::vec2(kReach.x, 0.0f)},
        PadCase{"fullForward", Stick(0.0f, -1.0f), kShip + glm::vec2(0.0f, kReach.y)},
        PadCase{"fullBack", Stick(0.0f, 1.0f), kShip - glm::vec2(0.0f, kReach.y)},
        // Between the dead zone and a full push the reach grows in proportion.
        PadCase{"halfwayLeft", Stick(-0.6f, 0.0f), kShip - glm::vec2(kReach.x * 0.5f, 0.0f)},
        // A stick's corners read beyond 1: no farther than a full push.
        PadCase{"cornerBeyondOne", Stick(1.0f, -1.0f), kShip + kReach* kDiagonal},
        PadCase{"dpadLeft", Dpad(false, false, true, false), kShip - glm::vec2(kReach.x, 0.0f)},
        PadCase{"dpadDiagonal", Dpad(false, true, false, true), kShip + kReach* glm::vec2(1.0f, -1.0f) * kDiagonal},
        PadCase{"stickOverDpad", Dpad(true, false, false, false, {1.0f, 0.0f}), kShip + glm::vec2(kReach.x, 0.0f)}),
    [](const testing::TestParamInfo<PadCase>& test) { return test.param.name; });

// One GamepadSteering is used throughout, as each Update is judged against the ones before it; the
// order of the calls below is the test.
TEST(GamepadSteering, EachPushOrFlickIsOneStepAndAChangesAreEdges) {
    GamepadSteering pad;
    GamepadState state;
    state.connected = true;
    EXPECT_FALSE(pad.Update(state).step);
    state.down = true;
    EXPECT_EQ(pad.Update(state).step, GamepadSteering::Way::Down);
    EXPECT_FALSE(pad.Update(state).step);  // held: no second step
    state.down = false;
    // Both axes are off centre, and the larger one decides: 0.9 across against 0.1 back gives
    // Right.
    state.leftStick = {0.9f, 0.1f};
    EXPECT_EQ(pad.Update(state).step, GamepadSteering::Way::Right);
    state.leftStick = {0.5f, 0.0f};  // back, but not within the rearm: no new flick on the next push
    EXPECT_FALSE(pad.Update(state).step);
    state.leftStick = {0.9f, 0.0f};
    EXPECT_FALSE(pad.Update(state).step);
    // Centring gives no step itself but arms the stick again, without which the push up below
    // would be ignored.
    state.leftStick = {0.0f, 0.0f};
    EXPECT_FALSE(pad.Update(state).step);
    state.leftStick = {0.0f, -0.8f};
    EXPECT_EQ(pad.Update(state).step, GamepadSteering::Way::Up);

    // The stick is still pushed up here, and A is reported apart from it: down once, nothing while
    // held, then up once.
    state.a = true;
    GamepadSteering::Changes changes = pad.Update(state);
    EXPECT_TRUE(changes.aDown);
    EXPECT_FALSE(changes.aUp);
    EXPECT_FALSE(pad.Update(state).aDown);
    state.a = false;
    changes = pad.Update(state);
    EXPECT_TRUE(changes.aUp);
    EXPECT_FALSE(changes.aDown);
}
}  // namespace
