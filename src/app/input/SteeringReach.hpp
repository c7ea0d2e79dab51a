#pragma once

#include <glm/vec2.hpp>

// Where a direction held on the keys or the stick holds the pointer: that way from the ship's
// place on the screen, as far as a finger that steers briskly would be, so that the ship heads
// the way held at a pace the steering's own ramp, damping and limit line set, and carries on
// while it is held, the point moving with it.
class SteeringReach {
public:
    // In reference units of the canvas, across and along the lane. Across is the farther: the
    // steering leaves only a part of a sideways distance to cover each frame, and a point
    // beyond the screen's edge is held at the edge, so the ship slows as it nears it.
    static constexpr glm::vec2 kReach{720.0f, 300.0f};

    // `ship` in pixels, `deflection` of length at most 1 (x right, y up), `scale` pixels per
    // reference unit.
    static glm::vec2 Target(glm::vec2 ship, glm::vec2 deflection, float scale) {
        return ship + deflection * kReach * scale;
    }
};
