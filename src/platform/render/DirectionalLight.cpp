/*
 * Reads the direction from the object's transform at each call.
 */
#include "platform/render/DirectionalLight.hpp"

#include "platform/scene/Transform.hpp"

glm::vec3 DirectionalLight::Direction() const { return transform().Forward(); }
