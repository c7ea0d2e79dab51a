#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "platform/scene/Component.hpp"

class Material;

// The primitive solids the content builds its models from, each filling a unit cube centred on
// its object's origin (scale the object to size it). The plane lies in x-z facing up, the quad
// in x-y facing -z. The solids from Wedge on are faceted, one flat normal per face:
// - Wedge: a ramp, full height at -z sloping down to an edge along x at the bottom of +z;
// - Prism, Frustum: eight-sided, standing along y; the frustum's top half as wide as its base;
// - Pyramid: a square base at -y, the tip at +y; Octahedron: its corners on the axes;
// - Geosphere: a round solid of 80 faces; Torus: a ring in x-z a fifth as thick as it is wide;
// - RockA to RockD: lumpy round solids, each its own irregular shape.
enum class MeshShape : std::uint8_t {
    Cube,
    Sphere,
    Cylinder,
    Cone,
    Capsule,
    Plane,
    Quad,
    Wedge,
    Prism,
    Frustum,
    Pyramid,
    Octahedron,
    Geosphere,
    Torus,
    RockA,
    RockB,
    RockC,
    RockD,
};

// Draws one shape at its object's world pose with a shared material, its colour multiplied by
// the renderer's own tint (white leaves it as it is).
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshShape shape, Material* material) : shape_(shape), material_(material) {}

    MeshShape Shape() const { return shape_; }
    // Not owned; shared with every renderer that uses it, so changing it changes them all.
    Material* SharedMaterial() const { return material_; }
    glm::vec4 Tint() const { return tint_; }
    void SetTint(glm::vec4 tint) { tint_ = tint; }

private:
    MeshShape shape_ = MeshShape::Cube;
    Material* material_ = nullptr;
    glm::vec4 tint_{1.0f};
};
