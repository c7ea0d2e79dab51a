#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Component.hpp"

// Light from far away, shining along its object's forward axis.
class DirectionalLight : public Component {
public:
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    float Intensity() const { return intensity_; }
    // World direction the light travels in.
    glm::vec3 Direction() const;

private:
    glm::vec4 color_{1.0f};
    float intensity_ = 1.0f;
};
