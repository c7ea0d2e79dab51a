/*
 * Derives pointer edges by comparing the state now with that at the last Poll.
 */
#include "platform/core/ScriptedInput.hpp"

void ScriptedInput::SetPointer(bool down, glm::vec2 position) {
    down_ = down;
    position_ = position;
}

void ScriptedInput::PressKey(Key key) { pendingKeys_.set(static_cast<std::size_t>(key)); }

InputSnapshot ScriptedInput::Poll() {
    InputSnapshot snapshot;
    snapshot.pointerHeld = down_;
    snapshot.pointerPressed = down_ && !wasDown_;
    snapshot.pointerReleased = !down_ && wasDown_;
    snapshot.pointerPosition = position_;
    snapshot.keysPressed = pendingKeys_;
    pendingKeys_.reset();
    // Moves on only here, so a press and release between two polls leave no edge.
    wasDown_ = down_;
    return snapshot;
}
