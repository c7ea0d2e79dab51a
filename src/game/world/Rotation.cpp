/*
 * Init overwrites the object's orientation with random angles, then FrameStep turns it in
 * proportion to frame time.
 */
#include "game/world/Rotation.hpp"

#include <glm/geometric.hpp>

#include "platform/core/Random.hpp"
#include "platform/scene/Transform.hpp"

void Rotation::Init() {
    // A near-zero axis becomes x, y or z; the pick is stored, so a later Init keeps it.
    if (glm::dot(axis, axis) < 1e-10f) {
        const int pick = Rand().Range(0, 3);
        axis = pick == 0 ? glm::vec3(1, 0, 0) : pick == 1 ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    }
    const float x = Rand().Range(minX, maxX);
    const float y = Rand().Range(minY, maxY);
    const float z = Rand().Range(minZ, maxZ);
    transform().SetEulerAngles({x, y, z});
}

void Rotation::FrameStep() { transform().Rotate(axis * speed * Time().deltaTime); }
