/*
 * Grows a model as a tree: each helper creates an object under the given parent, sets its local
 * transform and returns it for further nesting.
 */
#include "game/content/ModelParts.hpp"

#include "platform/scene/Scene.hpp"

namespace ModelParts {

GameObject& Child(GameObject& parent, const char* name, glm::vec3 position) {
    GameObject& child = parent.scene().CreateObject(name, &parent);
    child.transform().SetLocalPosition(position);
    return child;
}

GameObject& Unscaled(GameObject& parent, glm::vec3 parentScale) {
    GameObject& child = Child(parent, "look");
    // Reciprocal per axis: a parent scale of (2, 1, 4) gives (0.5, 1, 0.25), so no component may
    // be zero.
    child.transform().SetLocalScale(1.0f / parentScale);
    return child;
}

GameObject& Add(GameObject& parent, MeshShape shape, Material& material, glm::vec3 position, glm::vec3 scale,
                glm::vec3 eulerDegrees) {
    // Parts all share this name; the returned reference tells them apart.
    GameObject& part = parent.scene().CreateObject("part", &parent);
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(eulerDegrees);
    part.transform().SetLocalScale(scale);
    part.AddComponent<MeshRenderer>(shape, &material);
    return part;
}

}  // namespace ModelParts
