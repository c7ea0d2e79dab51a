#include "game/content/TaxiModel.hpp"

#include "game/content/ModelParts.hpp"
#include "game/content/Palette.hpp"

namespace TaxiModel {

void Add(GameObject& parent, const Palette& palette) {
    // Scaled before it is laid down: the capsule's length (local y) becomes the ship's length.
    ModelParts::Add(parent, MeshShape::Capsule, palette.hull, glm::vec3(0.0f), {1.4f, 1.6f, 1.0f}, {90.0f, 0.0f, 0.0f});
    ModelParts::Add(parent, MeshShape::Sphere, palette.cockpit, {0.0f, 0.45f, 0.5f}, {0.9f, 0.6f, 1.2f});
    ModelParts::Add(parent, MeshShape::Cube, palette.hull, {0.0f, -0.1f, -0.4f}, {4.2f, 0.2f, 1.4f});
    for (float x : {-1.2f, 1.2f})
        ModelParts::Add(parent, MeshShape::Cylinder, palette.metal, {x, 0.0f, -1.5f}, {0.6f, 0.8f, 0.6f},
                        {90.0f, 0.0f, 0.0f});
}

}  // namespace TaxiModel
