/*
 * Looks properties up by name and replaces a missing entry with zero, so callers need no null
 * check.
 */
#include "platform/render/Material.hpp"

glm::vec4 Material::GetColor(std::string_view property) const {
    const glm::vec4* found = colors_.Find(property);
    return found ? *found : glm::vec4(0.0f);
}

float Material::GetFloat(std::string_view property) const {
    const float* found = floats_.Find(property);
    return found ? *found : 0.0f;
}
