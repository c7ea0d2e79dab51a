#pragma once

#include <bitset>
#include <optional>

#include <glm/vec2.hpp>

#include "app/input/ButtonFocus.hpp"
#include "app/input/GamepadSteering.hpp"
#include "app/input/KeySteering.hpp"
#include "app/input/WindowKey.hpp"

class Camera;
class Game;

// The pointer of a player who plays on the keys or a gamepad. During a run the way held (the
// arrows, W A S D, the left stick or the d-pad) holds it ahead of the ship (SteeringReach), so
// that the steering's hold, glide and limit line apply as they do to a finger, and letting go is
// the release. On the menus the same keys, Tab and the d-pad move a focus over what can be
// pressed (ButtonFocus), and Enter, Space or the gamepad's A hold the pointer on the focused
// one while they are down: a press and release there clicks a button as a tap does, and on the
// hold button it is the hold that starts a run. The pointer it holds goes into the frame's input
// snapshot, which is what recordings keep.
class ControlPointer {
public:
    explicit ControlPointer(Game& game);

    // A key the window reported; keys that are not controls are left alone.
    void OnKey(WindowKey key, KeyChange change);
    // Every key up: the window lost the keyboard and hears no more releases.
    void ReleaseAll();
    // The mouse or a finger was pressed: the focus hides until a key moves it again.
    void PointerUsed() { focus_.Hide(); }

    // Once a frame before the game's, with the gamepad as it is now: where the pointer is held
    // during the frame, or nothing.
    std::optional<glm::vec2> Frame(const GamepadState& pad);

    // The focused element to draw, or null: none shown, or a run under way.
    const ElementRect* Focused() const;

private:
    enum class Holder : std::size_t { Enter, Space, PadA, Count };

    bool Flying() const;
    void Move(ButtonFocus::Move move);
    void Hold(Holder holder, bool down);
    glm::vec2 ShipOnScreen() const;

    Game& game_;
    const Camera& camera_;
    KeySteering keys_;
    GamepadSteering pad_;
    ButtonFocus focus_;
    std::bitset<static_cast<std::size_t>(Holder::Count)> holders_;
    std::optional<glm::vec2> pressedAt_;  // the focused element's centre while it is held
    bool tapped_ = false;                 // held since the last frame, if only for a moment
};
