/*
 * Checks how PointerInput turns window events, which may come at any time, into one input snapshot
 * a frame. The tests feed it button changes, keys and held positions, then call Poll once for each
 * frame and compare the three pointer flags, packed into Edges so that one comparison covers them.
 * Each Poll uses up what it reports, so the number and order of the calls are part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include "app/input/PointerInput.hpp"

namespace {
struct Edges {
    bool pressed, held, released;
};

Edges Read(const InputSnapshot& s) { return {s.pointerPressed, s.pointerHeld, s.pointerReleased}; }

bool operator==(const Edges& a, const Edges& b) {
    return a.pressed == b.pressed && a.held == b.held && a.released == b.released;
}

void PrintTo(const Edges& e, std::ostream* out) {
    *out << (e.pressed ? "pressed " : "") << (e.held ? "held " : "") << (e.released ? "released" : "") << ".";
}

constexpr Edges kNothing{false, false, false};
// The press frame counts as held too, while the release frame does not.
constexpr Edges kPress{true, true, false};
constexpr Edges kHeld{false, true, false};
constexpr Edges kRelease{false, false, true};
}  // namespace

TEST(PointerInput, WindowPointsBecomePixelsFromTheBottomLeft) {
    // A window of 540 x 960 units drawn into 1080 x 1920 pixels (a screen scaled by two).
    const glm::vec2 p = PointerInput::ToPixels({100.0f, 60.0f}, {540.0f, 960.0f}, {1080, 1920});
    // 60 units from the top are 120 pixels, which leaves 1800 from the bottom. The second check
    // has the window's lower edge, y 960, become 0.
    EXPECT_EQ(p, glm::vec2(200.0f, 1920.0f - 120.0f));
    EXPECT_EQ(PointerInput::ToPixels({0.0f, 960.0f}, {540.0f, 960.0f}, {540, 960}), glm::vec2(0.0f, 0.0f));
}

TEST(PointerInput, HoldingGivesOnePressThenHeldFramesThenOneRelease) {
    PointerInput input;
    EXPECT_EQ(Read(input.Poll()), kNothing);
    input.SetButton(true);
    EXPECT_EQ(Read(input.Poll()), kPress);
    EXPECT_EQ(Read(input.Poll()), kHeld);
    input.SetButton(false);
    EXPECT_EQ(Read(input.Poll()), kRelease);
    EXPECT_EQ(Read(input.Poll()), kNothing);
}

TEST(PointerInput, AClickBetweenTwoFramesIsAPressThenARelease) {
    PointerInput input;
    input.SetButton(true);
    // Both changes come before the first Poll. They are given out one a frame, since a single
    // frame showing only the last state would lose the click.
    input.SetButton(false);
    EXPECT_EQ(Read(input.Poll()), kPress);
    EXPECT_EQ(Read(input.Poll()), kRelease);
    EXPECT_EQ(Read(input.Poll()), kNothing);
}

TEST(PointerInput, LettingGoAndPressingAgainBetweenFramesIsAReleaseThenAPress) {
    PointerInput input;
    input.SetButton(true);
    // Takes the first press out, so that just the release and the new press are waiting.
    input.Poll();
    input.SetButton(false);
    input.SetButton(true);
    EXPECT_EQ(Read(input.Poll()), kRelease);
    EXPECT_EQ(Read(input.Poll()), kPress);
    EXPECT_EQ(Read(input.Poll()), kHeld);
}

TEST(PointerInput, KeysComeOnce) {
    PointerInput input;
    input.PressKey(Key::C);
    EXPECT_TRUE(input.Poll().KeyPressed(Key::C));
    EXPECT_FALSE(input.Poll().KeyPressed(Key::C));
}

// The keys' pointer is down while they hold it and lets go where it was, so that a press and
// release on a focused button land on it; the mouse button, while down, has the pointer's place.
TEST(PointerInput, TheKeysHoldThePointerAndTheMouseButtonTakesItsPlace) {
    PointerInput input;
    // At one pixel a unit, 10 from the top becomes 950 from the bottom, the mouse's place below.
    input.MoveTo({10.0f, 10.0f}, {540.0f, 960.0f}, {540, 960});
    const glm::vec2 mouse(10.0f, 950.0f), focused(300.0f, 400.0f);
    input.HoldAt(focused);
    InputSnapshot frame = input.Poll();
    EXPECT_EQ(Read(frame), kPress);
    EXPECT_EQ(frame.pointerPosition, focused);
    input.HoldAt(std::nullopt);
    frame = input.Poll();
    EXPECT_EQ(Read(frame), kRelease);
    EXPECT_EQ(frame.pointerPosition, focused);
    // The pointer goes back to the mouse only in the frame after the release.
    EXPECT_EQ(input.Poll().pointerPosition, mouse);

    input.HoldAt(focused);
    input.Poll();
    input.SetButton(true);  // no second press while the keys hold it
    frame = input.Poll();
    EXPECT_EQ(Read(frame), kHeld);
    EXPECT_EQ(frame.pointerPosition, mouse);
    // The keys still hold the pointer, so this gives no release; only the place changes back to
    // the focused one.
    input.SetButton(false);
    frame = input.Poll();
    EXPECT_EQ(Read(frame), kHeld);
    EXPECT_EQ(frame.pointerPosition, focused);
    input.HoldAt(std::nullopt);
    EXPECT_EQ(Read(input.Poll()), kRelease);
}
