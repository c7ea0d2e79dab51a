#include "game/content/TaxiModel.hpp"

#include "game/content/ModelParts.hpp"
#include "game/content/Palette.hpp"

namespace {
using ModelParts::kAlongZ;
}  // namespace

namespace TaxiModel {

void Add(GameObject& parent, const Palette& palette) {
    using ModelParts::Add;
    // An eight-sided body tapering to a blunt nose, the canopy on top near the front.
    Add(parent, MeshShape::Prism, palette.hull, {0.0f, 0.0f, -0.3f}, {1.3f, 2.0f, 0.9f}, kAlongZ);
    Add(parent, MeshShape::Frustum, palette.hull, {0.0f, 0.0f, 1.1f}, {1.3f, 0.8f, 0.9f}, kAlongZ);
    Add(parent, MeshShape::Geosphere, palette.cockpit, {0.0f, 0.4f, 0.45f}, {0.8f, 0.5f, 1.1f});
    Add(parent, MeshShape::Cube, palette.trim, {0.0f, 0.1f, -0.9f}, {1.0f, 0.75f, 0.7f});
    // Swept wings: each a flat wedge, the root along the body, the tip back at the trailing edge.
    for (float side : {-1.0f, 1.0f}) {
        Add(parent, MeshShape::Wedge, palette.hull, {side * 1.45f, -0.1f, -0.5f}, {0.16f, 1.7f, 1.6f},
            {0.0f, 0.0f, -90.0f * side});
        Add(parent, MeshShape::Cube, palette.trim, {side * 2.25f, -0.1f, -1.15f}, {0.2f, 0.22f, 0.3f});
        // The main engines' nacelles, an intake at the front of each.
        Add(parent, MeshShape::Prism, palette.metal, {side * 1.2f, 0.0f, -1.35f}, {0.6f, 1.1f, 0.6f}, kAlongZ);
        Add(parent, MeshShape::Frustum, palette.trim, {side * 1.2f, 0.0f, -0.6f}, {0.6f, 0.4f, 0.6f}, kAlongZ);
        Add(parent, MeshShape::Prism, palette.engineGlow, {side * 1.2f, 0.0f, -1.92f}, {0.42f, 0.06f, 0.42f}, kAlongZ);
    }
    // A tail fin, high at the back.
    Add(parent, MeshShape::Wedge, palette.trim, {0.0f, 0.75f, -1.0f}, {0.12f, 0.7f, 1.0f});
}

}  // namespace TaxiModel
