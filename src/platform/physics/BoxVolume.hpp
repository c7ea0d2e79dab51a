#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/Volume.hpp"

// A box trigger volume, turned with its object and sized by its object's world scale.
class BoxVolume final : public Volume {
public:
    explicit BoxVolume(glm::vec3 size = glm::vec3(1.0f), glm::vec3 center = glm::vec3(0.0f));

    // Edge lengths in the object's own frame.
    glm::vec3 Size() const { return size_; }
    void SetSize(glm::vec3 size);

private:
    void Place(const Pose& pose, Shape& shape, Bounds& bounds) const override;

    glm::vec3 size_{1.0f};
};
