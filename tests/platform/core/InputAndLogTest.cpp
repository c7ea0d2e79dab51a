#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "platform/core/ScriptedInput.hpp"

TEST(ScriptedInput, EdgesFollowThePointerState) {
    ScriptedInput input;
    input.SetPointer(true, {10, 20});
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

TEST(Log, CaptureTakesTheLinesWhileAlive) {
    Log::Capture outer;
    {
        Log::Capture inner;
        Log::Line("popup null");
        EXPECT_TRUE(inner.Contains("popup"));
    }
    Log::Line("bug");
    EXPECT_EQ(outer.Lines(), std::vector<std::string>{"bug"});
}
