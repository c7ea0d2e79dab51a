#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"
#include "platform/scene/Transform.hpp"

// Moves its object along a fixed direction at a fixed speed every frame.
class Move : public Component {
public:
    void OnStart() override;
    void FrameStep() override;
    void OnDeactivate() override;

    ::Space space = ::Space::Self;
    glm::vec3 direction{0.0f};  // zero stands for the forward axis
    bool lockY = false;
    float speed = 0.0f;
    bool returnAtStart = false;
    glm::vec3 startPos{0.0f};
};
