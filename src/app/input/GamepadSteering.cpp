/*
 * Reads a gamepad state in two ways: Deflection gives a direction from that state alone, while
 * Update compares it with the one before and reports only what changed. Update therefore has to
 * see the states in order.
 */
#include "app/input/GamepadSteering.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace {
glm::vec2 DpadWay(const GamepadState& pad) {
    const glm::vec2 way(static_cast<float>(pad.right) - static_cast<float>(pad.left),
                        static_cast<float>(pad.up) - static_cast<float>(pad.down));
    return way == glm::vec2(0.0f) ? way : glm::normalize(way);
}

// The stick with y up.
glm::vec2 Stick(const GamepadState& pad) { return {pad.leftStick.x, -pad.leftStick.y}; }

GamepadSteering::Way Dominant(glm::vec2 way) {
    using Way = GamepadSteering::Way;
    if (std::abs(way.x) > std::abs(way.y)) return way.x > 0.0f ? Way::Right : Way::Left;
    return way.y > 0.0f ? Way::Up : Way::Down;
}
}  // namespace

glm::vec2 GamepadSteering::Deflection(const GamepadState& pad) {
    const glm::vec2 stick = Stick(pad);
    const float length = glm::length(stick);
    // Past the dead zone the length is rescaled: 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The cap holds
    // sticks that report more than 1 in a corner.
    if (length > kDeadZone) return stick / length * std::min((length - kDeadZone) / (1.0f - kDeadZone), 1.0f);
    return DpadWay(pad);
}

GamepadSteering::Changes GamepadSteering::Update(const GamepadState& pad) {
    Changes changes;
    changes.aDown = pad.a && !last_.a;
    changes.aUp = !pad.a && last_.a;
    if (pad.up && !last_.up) changes.step = Way::Up;
    if (pad.down && !last_.down) changes.step = Way::Down;
    if (pad.left && !last_.left) changes.step = Way::Left;
    // When several buttons go down at once the last test wins, so there is one step at most.
    if (pad.right && !last_.right) changes.step = Way::Right;
    const glm::vec2 stick = Stick(pad);
    const float length = glm::length(stick);
    // Between kRearm and kFlick nothing changes, so a stick trembling around 0.6 makes one step,
    // not many.
    if (flickArmed_ && length > kFlick) {
        flickArmed_ = false;
        if (!changes.step) changes.step = Dominant(stick);
    } else if (length < kRearm) {
        flickArmed_ = true;
    }
    last_ = pad;
    return changes;
}
