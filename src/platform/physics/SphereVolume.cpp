#include "platform/physics/SphereVolume.hpp"

#include <glm/common.hpp>

SphereVolume::SphereVolume(float radius, glm::vec3 center) : Volume(center) { SetRadius(radius); }

void SphereVolume::SetRadius(float radius) {
    radius_ = UsableLength(radius, "sphere volume radius");
    Reshaped();
}

Shape SphereVolume::ShapeAt(const Pose& pose) const {
    const glm::vec3 scale = glm::abs(pose.scale);
    return Sphere{pose.Apply(Center()), radius_ * glm::max(scale.x, glm::max(scale.y, scale.z))};
}
