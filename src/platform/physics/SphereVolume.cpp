/*
 * Keeps the radius and combines it with the object's pose into a world-space sphere and its
 * bounds.
 */
#include "platform/physics/SphereVolume.hpp"

#include <glm/common.hpp>

SphereVolume::SphereVolume(float radius, glm::vec3 center) : Volume(center) { SetRadius(radius); }

void SphereVolume::SetRadius(float radius) {
    radius_ = UsableLength(radius, "sphere volume radius");
    Reshaped();
}

void SphereVolume::Place(const Pose& pose, Shape& shape, Bounds& bounds) const {
    // Uneven scale leaves the sphere round: radius 0.5 at scale (1, -4, 2) becomes 2.
    const glm::vec3 scale = glm::abs(pose.scale);
    const Sphere& sphere =
        shape.emplace<Sphere>(Sphere{WorldCenter(pose), radius_ * glm::max(scale.x, glm::max(scale.y, scale.z))});
    bounds = Shapes::BoundsOf(sphere);
}
