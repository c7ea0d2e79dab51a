#include "platform/physics/SphereVolume.hpp"

#include <glm/common.hpp>

#include "platform/scene/Transform.hpp"

SphereVolume::SphereVolume(float radius, glm::vec3 center) : Volume(center) { SetRadius(radius); }

Shape SphereVolume::WorldShape() const {
    const glm::vec3 scale = glm::abs(transform().LossyScale());
    return Sphere{WorldCenter(), radius_ * glm::max(scale.x, glm::max(scale.y, scale.z))};
}
