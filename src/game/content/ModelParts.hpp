#pragma once

#include <glm/vec3.hpp>

#include "platform/render/MeshRenderer.hpp"

class GameObject;
class Material;

// Models are built from primitive shapes: each part is a child object with a mesh renderer.
namespace ModelParts {

// Turns (Euler degrees) that lay a part's local y (a prism's axis, a pyramid's tip, a frustum's
// narrow end) along +z, ahead (a ship's nose, the lane's far end), or along -z, back.
inline constexpr glm::vec3 kAlongZ{90.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kBackAlongZ{-90.0f, 0.0f, 0.0f};

// An empty child at a local position: a group of parts, or a part with components of its own.
GameObject& Child(GameObject& parent, const char* name, glm::vec3 position = glm::vec3(0.0f));

// A child that undoes `parent`'s scale (`parentScale`), so that parts under it are sized in
// the world's units: a scale carries over to children along their own axes, which would
// stretch a turned part the wrong way under a parent scaled unevenly.
GameObject& Unscaled(GameObject& parent, glm::vec3 parentScale);

GameObject& Add(GameObject& parent, MeshShape shape, Material& material, glm::vec3 position, glm::vec3 scale,
                glm::vec3 eulerDegrees = glm::vec3(0.0f));

}  // namespace ModelParts
