#pragma once

#include <glm/vec2.hpp>

// One look at the first gamepad, in the standard layout that GLFW's gamepad mappings and the
// browser's Gamepad API both give: the left stick's axes from -1 to 1, y down as both report it,
// and the buttons the game reads.
struct GamepadState {
    bool connected = false;
    glm::vec2 leftStick{0.0f};
    bool a = false;                                              // the lowest face button
    bool up = false, down = false, left = false, right = false;  // the d-pad
};
