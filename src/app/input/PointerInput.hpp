#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/InputSource.hpp"
#include "platform/core/ScreenSize.hpp"

// The window's mouse and keys as the game's input, with the pointer that the keys or a gamepad
// hold (ControlPointer): the pointer is down while either holds it, at the mouse's place while
// the mouse button is down, and lets go where it was. The window reports what happened between
// two frames; each Poll hands it over as one snapshot. A press and a release that both fall
// between two frames still give one frame with the press and the next with the release, so a
// quick click is never lost.
class PointerInput final : public InputSource {
public:
    // `windowPoint` in the window's coordinates (y down, possibly fewer units than pixels).
    void MoveTo(glm::vec2 windowPoint, glm::vec2 windowSize, ScreenSize pixels);
    void SetButton(bool down);
    // Where the keys or the gamepad hold the pointer until the next call (pixels), or nothing.
    void HoldAt(std::optional<glm::vec2> point);
    void PressKey(Key key);

    InputSnapshot Poll() override;

    // Pixels, origin bottom left, of a point in window coordinates.
    static glm::vec2 ToPixels(glm::vec2 windowPoint, glm::vec2 windowSize, ScreenSize pixels);

private:
    void Follow();

    glm::vec2 position_{0.0f};
    bool button_ = false;
    std::optional<glm::vec2> held_;
    glm::vec2 heldAt_{0.0f};  // where the keys last held it
    bool fromHeld_ = false;   // the last snapshot's position was heldAt_
    bool down_ = false;       // the button or the keys
    bool wasDown_ = false;    // as the last snapshot said
    bool pressedSincePoll_ = false;
    bool releasedSincePoll_ = false;
    InputSnapshot::KeySet keys_;
};
