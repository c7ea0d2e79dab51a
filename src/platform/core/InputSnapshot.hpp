#pragma once

#include <bitset>

#include <glm/vec2.hpp>

#include "platform/core/Key.hpp"
#include "platform/core/ScreenSize.hpp"

// What the player did in one frame: the primary pointer (left mouse button or first touch) and
// the keys that went down. Screen positions are in pixels, origin at the bottom left.
struct InputSnapshot {
    bool pointerPressed = false;   // went down this frame
    bool pointerHeld = false;      // is down this frame
    bool pointerReleased = false;  // went up this frame
    glm::vec2 pointerPosition{0.0f};
    using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;
    KeySet keysPressed;

    bool KeyPressed(Key key) const { return keysPressed.test(static_cast<std::size_t>(key)); }

    // Brings the pointer onto a screen of that size: a coordinate beyond an edge (a mouse dragged
    // out of the window, a far-off recorded point) goes to the edge, one that is not a number
    // keeps `previous`'s.
    void KeepPointerOn(ScreenSize screen, glm::vec2 previous);
};
