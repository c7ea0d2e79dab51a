/*
 * Keeps the edge lengths and combines them with the object's pose into a world-space box and its
 * bounds.
 */
#include "platform/physics/BoxVolume.hpp"

#include <glm/gtc/quaternion.hpp>

BoxVolume::BoxVolume(glm::vec3 size, glm::vec3 center) : Volume(center) { SetSize(size); }

void BoxVolume::SetSize(glm::vec3 size) {
    for (int i = 0; i < 3; ++i) size_[i] = UsableLength(size[i], "box volume size");
    Reshaped();
}

void BoxVolume::Place(const Pose& pose, Shape& shape, Bounds& bounds) const {
    // A mirroring scale must not make a half size negative: edge 2 at scale -3 gives 3.
    const OrientedBox& box = shape.emplace<OrientedBox>(
        OrientedBox{WorldCenter(pose), glm::mat3_cast(pose.rotation), 0.5f * size_ * glm::abs(pose.scale)});
    bounds = Shapes::BoundsOf(box);
}
