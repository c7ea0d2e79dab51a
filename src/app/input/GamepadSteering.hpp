#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "app/input/GamepadState.hpp"

// The gamepad as the game's controls: the left stick (or the d-pad, when the stick rests) as a
// direction, and, for moving a focus over the menus, each new push of the d-pad or flick of the
// stick as one step, and the A button's changes.
class GamepadSteering {
public:
    // The stick rests within this much of its centre: worn sticks never quite come back.
    static constexpr float kDeadZone = 0.2f;
    // A flick is a push past kFlick; the stick must come back within kRearm before the next.
    static constexpr float kFlick = 0.6f;
    static constexpr float kRearm = 0.4f;

    enum class Way { Up, Down, Left, Right };
    struct Changes {
        std::optional<Way> step;
        bool aDown = false;
        bool aUp = false;
    };

    // x to the right, y up, of length at most 1: the stick beyond its dead zone, rescaled so
    // that the dead zone's edge is 0 and a full push 1; else the d-pad, a diagonal of length 1;
    // else 0.
    static glm::vec2 Deflection(const GamepadState& pad);

    // What changed since the last state given.
    Changes Update(const GamepadState& pad);

private:
    GamepadState last_;
    bool flickArmed_ = true;
};
