#pragma once

#include <glm/vec4.hpp>

#include "platform/scene/Component.hpp"

// What the front end draws of an element: whether it is drawn at all, and in which colour
// (RGBA, each 0..1; the alpha fades it).
class Graphic : public Component {
public:
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }

protected:
    Graphic() = default;

private:
    glm::vec4 color_{1.0f};
    bool enabled_ = true;
};
