/*
 * Drives pointer and key input by hand and reads it back with one poll per frame. Button changes
 * arrive between polls, and a poll reports either a press or a release, so two changes within one
 * frame are spread over the next polls instead of being lost. The conversion from window points to
 * pixels is checked on its own, as it needs no input state.
 */
#include <gtest/gtest.h>

#include "app/PointerInput.hpp"

namespace {
// The three pointer flags of one snapshot, compared together so that a flag set by mistake fails a
// test as surely as a missing one.
struct Edges {
    bool pressed, held, released;
};

Edges Read(const InputSnapshot& s) { return {s.pointerPressed, s.pointerHeld, s.pointerReleased}; }

bool operator==(const Edges& a, const Edges& b) {
    return a.pressed == b.pressed && a.held == b.held && a.released == b.released;
}

// GoogleTest finds this through the argument's namespace and uses it to name the flags when a
// comparison fails.
void PrintTo(const Edges& e, std::ostream* out) {
    *out << (e.pressed ? "pressed " : "") << (e.held ? "held " : "") << (e.released ? "released" : "") << ".";
}

constexpr Edges kNothing{false, false, false};
// The frame of the press already counts as held, while the frame of the release no longer does.
constexpr Edges kPress{true, true, false};
constexpr Edges kHeld{false, true, false};
constexpr Edges kRelease{false, false, true};
}  // namespace

TEST(PointerInput, WindowPointsBecomePixelsFromTheBottomLeft) {
    // A window of 540 x 960 units drawn into 1080 x 1920 pixels (a screen scaled by two).
    const glm::vec2 p = PointerInput::ToPixels({100.0f, 60.0f}, {540.0f, 960.0f}, {1080, 1920});
    // The scale is 1080 / 540 = 2, so y 60 becomes 120 from the top, which is 1800 from the
    // bottom.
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
    input.SetButton(false);
    EXPECT_EQ(Read(input.Poll()), kPress);
    EXPECT_EQ(Read(input.Poll()), kRelease);
    EXPECT_EQ(Read(input.Poll()), kNothing);
}

TEST(PointerInput, LettingGoAndPressingAgainBetweenFramesIsAReleaseThenAPress) {
    PointerInput input;
    input.SetButton(true);
    input.Poll();
    input.SetButton(false);
    input.SetButton(true);
    // The last poll left the button down, so the release has to come first and the new press waits
    // one poll.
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
