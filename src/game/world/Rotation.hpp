#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

// Gives its object a random start orientation once and spins it about one own axis.
class Rotation : public Component {
public:
    void Init();

    void OnStart() override { Init(); }
    void FrameStep() override;

    float speed = 2.0f;
    glm::vec3 axis{0.0f};  // zero stands for an axis drawn at random
    float minX = -20.0f, maxX = 40.0f;
    float minY = -20.0f, maxY = 40.0f;
    float minZ = -20.0f, maxZ = 20.0f;
};
