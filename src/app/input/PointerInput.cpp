#include "app/input/PointerInput.hpp"

void PointerInput::MoveTo(glm::vec2 windowPoint, glm::vec2 windowSize, ScreenSize pixels) {
    position_ = ToPixels(windowPoint, windowSize, pixels);
}

glm::vec2 PointerInput::ToPixels(glm::vec2 windowPoint, glm::vec2 windowSize, ScreenSize pixels) {
    const glm::vec2 size(static_cast<float>(pixels.width), static_cast<float>(pixels.height));
    const glm::vec2 ratio(windowSize.x > 0.0f ? size.x / windowSize.x : 1.0f,
                          windowSize.y > 0.0f ? size.y / windowSize.y : 1.0f);
    return {windowPoint.x * ratio.x, size.y - windowPoint.y * ratio.y};
}

void PointerInput::SetButton(bool down) {
    button_ = down;
    Follow();
}

void PointerInput::HoldAt(std::optional<glm::vec2> point) {
    held_ = point;
    if (held_) heldAt_ = *held_;
    Follow();
}

void PointerInput::Follow() {
    const bool down = button_ || held_;
    if (down == down_) return;
    down_ = down;
    (down ? pressedSincePoll_ : releasedSincePoll_) = true;
}

void PointerInput::PressKey(Key key) { keys_.set(static_cast<std::size_t>(key)); }

InputSnapshot PointerInput::Poll() {
    InputSnapshot snapshot;
    snapshot.keysPressed = keys_;
    keys_.reset();
    if (!wasDown_ && pressedSincePoll_) {
        // A click that went down and up again since the last frame keeps its release for the next.
        snapshot.pointerPressed = true;
        wasDown_ = true;
        pressedSincePoll_ = false;
        releasedSincePoll_ = !down_;
    } else if (wasDown_ && (releasedSincePoll_ || !down_)) {
        snapshot.pointerReleased = true;
        wasDown_ = false;
        releasedSincePoll_ = false;
        pressedSincePoll_ = down_;  // down again already: that press comes in the next frame
    } else {
        pressedSincePoll_ = releasedSincePoll_ = false;
    }
    snapshot.pointerHeld = wasDown_;
    // The keys' pointer lets go where they held it, for the release to land on what they pressed.
    fromHeld_ = !button_ && (held_ || (fromHeld_ && snapshot.pointerReleased));
    snapshot.pointerPosition = fromHeld_ ? heldAt_ : position_;
    return snapshot;
}
