/*
 * Builds the world-space sphere from the object's current pose.
 */
#include "platform/physics/SphereVolume.hpp"

#include <glm/common.hpp>

SphereVolume::SphereVolume(float radius, glm::vec3 center) : Volume(center) { SetRadius(radius); }

Shape SphereVolume::WorldShape() const {
    const Pose pose = WorldPose();
    const glm::vec3 scale = glm::abs(pose.scale);
    // Scale (1, -3, 2) triples the radius, so the sphere stays round.
    return Sphere{pose.Apply(Center()), radius_ * glm::max(scale.x, glm::max(scale.y, scale.z))};
}
