/*
 * Shifts the object by direction * speed * deltaTime, so the pace does not depend on the frame
 * rate.
 */
#include "game/world/Move.hpp"

#include <glm/geometric.hpp>

void Move::OnStart() {
    if (glm::dot(direction, direction) < 1e-10f)
        direction = transform().InverseTransformDirection(transform().Forward());
    startPos = transform().LocalPosition();
}

void Move::FrameStep() {
    transform().Translate(direction * speed * Time().deltaTime, space);
    // Pins world y to 0 after the move, not to the starting height.
    if (lockY) {
        glm::vec3 position = transform().Position();
        position.y = 0.0f;
        transform().SetPosition(position);
    }
}

void Move::OnDeactivate() {
    if (returnAtStart) transform().SetLocalPosition(startPos);
}
