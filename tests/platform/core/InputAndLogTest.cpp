/*
 * Checks how scripted input becomes per-frame snapshots, how the scene bounds the pointer to its
 * screen, and how nested log captures share out the lines.
 */
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/scene/Scene.hpp"

TEST(ScriptedInput, EdgesFollowThePointerState) {
    ScriptedInput input;
    input.SetPointer(true, {10, 20});
    // Each Poll stands for one frame and is compared with the one before: the first sees the
    // press, the second, with nothing changed, only the hold.
    const InputSnapshot press = input.Poll();
    EXPECT_TRUE(press.pointerPressed && press.pointerHeld && !press.pointerReleased);
    EXPECT_EQ(press.pointerPosition, glm::vec2(10, 20));
    const InputSnapshot hold = input.Poll();
    EXPECT_TRUE(!hold.pointerPressed && hold.pointerHeld);
    input.ReleasePointer();
    input.PressKey(Key::S);
    const InputSnapshot release = input.Poll();
    EXPECT_TRUE(release.pointerReleased && !release.pointerHeld);
    EXPECT_TRUE(release.KeyPressed(Key::S));
    EXPECT_FALSE(input.Poll().KeyPressed(Key::S));  // a key press lasts one frame
}

// Frame after frame, as a window or a recording may give it: each frame's pointer and what the
// scene hands the game. A coordinate that is not a number keeps the last frame's.
TEST(ScriptedInput, TheSceneKeepsThePointerOnItsScreen) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Frame {
        glm::vec2 given;
        glm::vec2 seen;
    };
    // The order matters, as a frame may lean on the one before: in the fourth, x is not a number
    // and stays at the 1080 to which the third was clamped. Infinities are clamped like other
    // values that lie outside.
    const Frame frames[] = {{{100, 200}, {100, 200}},     {{-30, 2500}, {0, 1920}},    {{1e30f, -1e30f}, {1080, 0}},
                            {{kNaN, 700}, {1080, 700}},   {{-kInf, kNaN}, {0, 700}},   {{kNaN, kNaN}, {0, 700}},
                            {{1080, 1920}, {1080, 1920}}, {{kInf, kInf}, {1080, 1920}}};
    Scene scene;
    scene.SetScreen({1080, 1920});
    auto owned = std::make_unique<ScriptedInput>();
    // Taken before the scene becomes the owner, to steer the pointer between ticks.
    ScriptedInput& input = *owned;
    scene.SetInputSource(std::move(owned));
    for (const Frame& frame : frames) {
        input.SetPointer(true, frame.given);
        scene.Tick(0.01f);
        EXPECT_EQ(scene.Input().pointerPosition, frame.seen) << frame.given.x << ", " << frame.given.y;
    }
}

TEST(Log, CaptureTakesTheLinesWhileAlive) {
    Log::Capture outer;
    {
        Log::Capture inner;
        Log::Line("popup null");
        EXPECT_TRUE(inner.Contains("popup"));
    }
    Log::Line("bug");
    // The line logged inside went to the inner capture alone; the outer one takes over again once
    // that is gone.
    EXPECT_EQ(outer.Lines(), std::vector<std::string>{"bug"});
}
