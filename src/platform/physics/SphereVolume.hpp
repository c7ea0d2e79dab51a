#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/Volume.hpp"

// A sphere trigger volume; its radius grows with the largest axis of its object's world scale.
class SphereVolume final : public Volume {
public:
    explicit SphereVolume(float radius = 0.5f, glm::vec3 center = glm::vec3(0.0f));

    // The radius in the object's own frame.
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    void Place(const Pose& pose, Shape& shape, Bounds& bounds) const override;

    float radius_ = 0.5f;
};
