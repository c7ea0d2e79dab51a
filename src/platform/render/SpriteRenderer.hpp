#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/scene/Component.hpp"

// A flat picture facing the camera at its object's position, tinted by a colour whose alpha
// fades it.
class SpriteRenderer : public Component {
public:
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    // Which picture the front end draws.
    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string picture) { picture_ = std::move(picture); }

private:
    glm::vec4 color_{1.0f};
    std::string picture_;
};
