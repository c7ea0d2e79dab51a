#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/MeshRenderer.hpp"

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// Triangles of one primitive solid. Each triangle (a, b, c) turns so that (b - a) x (c - a)
// points out of the solid, along its normals.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

// The primitive solids built by code, each filling the unit cube around the origin as
// MeshRenderer describes: the cylinder, cone and capsule stand along y, the plane faces +y and
// the quad faces -z. The faceted ones come from FacetedMeshes.
namespace ShapeMeshes {

inline constexpr int kShapeCount = static_cast<int>(MeshShape::RockD) + 1;
// The camera's view matrix mirrors the world's z (the world is left-handed, OpenGL's eye space
// right-handed), so a triangle that turns outward in the world shows clockwise on the screen.
inline constexpr bool kFrontFacesClockwise = true;

MeshData Build(MeshShape shape);

}  // namespace ShapeMeshes
