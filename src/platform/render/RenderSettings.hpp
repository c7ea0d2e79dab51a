#pragma once

#include <glm/vec4.hpp>

#include "platform/scene/Component.hpp"

class Material;

// What the front end needs of the whole scene before it draws any object: the sky and the
// ambient light. One per scene, found by type (scene.FindComponent<RenderSettings>()).
class RenderSettings : public Component {
public:
    // Not owned; null draws no sky.
    void SetSky(Material* sky) { sky_ = sky; }
    Material* Sky() const { return sky_; }
    glm::vec4 Ambient() const { return ambient_; }

private:
    Material* sky_ = nullptr;
    glm::vec4 ambient_{0.2f, 0.2f, 0.25f, 1.0f};
};
