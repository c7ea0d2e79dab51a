#include "app/render/ShapeMeshes.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "app/render/FacetedMeshes.hpp"

namespace {
constexpr int kSegments = 24;  // around the y axis
constexpr int kRings = 16;     // from pole to pole

std::uint16_t Index(const MeshData& mesh) { return static_cast<std::uint16_t>(mesh.vertices.size()); }

// A flat square: centre, the two half edges; the normal is u x v.
void Square(MeshData& mesh, glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
    const glm::vec3 normal = glm::normalize(glm::cross(u, v));
    const std::uint16_t first = Index(mesh);
    for (glm::vec3 corner : {centre - u - v, centre + u - v, centre + u + v, centre - u + v})
        mesh.vertices.push_back({corner, normal});
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<std::uint16_t>(first + i));
}

glm::vec3 Around(float turn) {
    const float angle = turn * glm::two_pi<float>();
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

// A grid of (rings + 1) x (segments + 1) vertices, each ring at the height and radius that
// `profile` gives for t from 0 (bottom) to 1 (top), with the normal's outward and upward parts.
template <class Profile>
void Revolve(MeshData& mesh, int rings, Profile profile) {
    const std::uint16_t first = Index(mesh);
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        const auto [y, radius, normalOut, normalUp] = profile(t);
        for (int s = 0; s <= kSegments; ++s) {
            const glm::vec3 out = Around(static_cast<float>(s) / kSegments);
            mesh.vertices.push_back({out * radius + glm::vec3(0.0f, y, 0.0f),
                                     glm::normalize(out * normalOut + glm::vec3(0.0f, normalUp, 0.0f))});
        }
    }
    const int row = kSegments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            const int a = first + r * row + s, b = a + 1, c = a + row, d = c + 1;
            // Turning from +x towards +z runs clockwise seen from above, so upward edges come second.
            for (int i : {a, c, b, b, c, d}) mesh.indices.push_back(static_cast<std::uint16_t>(i));
        }
}

// A flat disc at height y facing up (+1) or down (-1).
void Disc(MeshData& mesh, float y, float radius, float facing) {
    const glm::vec3 normal(0.0f, facing, 0.0f);
    const std::uint16_t centre = Index(mesh);
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal});
    for (int s = 0; s <= kSegments; ++s)
        mesh.vertices.push_back(
            {Around(static_cast<float>(s) / kSegments) * radius + glm::vec3(0.0f, y, 0.0f), normal});
    for (int s = 0; s < kSegments; ++s) {
        const auto a = static_cast<std::uint16_t>(centre + 1 + s), b = static_cast<std::uint16_t>(a + 1);
        if (facing > 0.0f)
            mesh.indices.insert(mesh.indices.end(), {centre, b, a});
        else
            mesh.indices.insert(mesh.indices.end(), {centre, a, b});
    }
}

struct Ring {
    float y, radius, normalOut, normalUp;
};

MeshData Cube() {
    MeshData mesh;
    const glm::vec3 x(0.5f, 0.0f, 0.0f), y(0.0f, 0.5f, 0.0f), z(0.0f, 0.0f, 0.5f);
    Square(mesh, x, -z, y);
    Square(mesh, -x, z, y);
    Square(mesh, y, z, x);
    Square(mesh, -y, x, z);
    Square(mesh, z, x, y);
    Square(mesh, -z, -x, y);
    return mesh;
}

MeshData Sphere() {
    MeshData mesh;
    Revolve(mesh, kRings, [](float t) {
        const float angle = (t - 0.5f) * glm::pi<float>();
        return Ring{0.5f * std::sin(angle), 0.5f * std::cos(angle), std::cos(angle), std::sin(angle)};
    });
    return mesh;
}

MeshData Cylinder() {
    MeshData mesh;
    Revolve(mesh, 1, [](float t) { return Ring{t - 0.5f, 0.5f, 1.0f, 0.0f}; });
    Disc(mesh, 0.5f, 0.5f, 1.0f);
    Disc(mesh, -0.5f, 0.5f, -1.0f);
    return mesh;
}

MeshData Cone() {
    MeshData mesh;
    // The side leans in by 0.5 over a height of 1: its normal is (2, 1) normalised.
    Revolve(mesh, 1, [](float t) { return Ring{t - 0.5f, 0.5f * (1.0f - t), 2.0f, 1.0f}; });
    Disc(mesh, -0.5f, 0.5f, -1.0f);
    return mesh;
}

// Two half spheres squashed to a quarter of the height each, and a tube between them.
MeshData Capsule() {
    MeshData mesh;
    constexpr int kCapRings = kRings / 2;
    Revolve(mesh, kRings + 1, [](float t) {
        const float step = t * (kRings + 1);
        const bool upper = step > kCapRings;
        const float capT = upper ? step - 1.0f : step;  // 0..kRings across both caps
        const float angle = (capT / kRings - 0.5f) * glm::pi<float>();
        const float y = 0.25f * std::sin(angle) + (upper ? 0.25f : -0.25f);
        // The squash doubles the slope of the normal's y.
        return Ring{y, 0.5f * std::cos(angle), std::cos(angle), 2.0f * std::sin(angle)};
    });
    return mesh;
}
}  // namespace

namespace ShapeMeshes {

MeshData Build(MeshShape shape) {
    switch (shape) {
        case MeshShape::Cube:
            return Cube();
        case MeshShape::Sphere:
            return Sphere();
        case MeshShape::Cylinder:
            return Cylinder();
        case MeshShape::Cone:
            return Cone();
        case MeshShape::Capsule:
            return Capsule();
        case MeshShape::Plane: {
            MeshData mesh;
            Square(mesh, glm::vec3(0.0f), {0.0f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.0f});
            return mesh;
        }
        case MeshShape::Quad: {
            MeshData mesh;
            Square(mesh, glm::vec3(0.0f), {0.0f, 0.5f, 0.0f}, {0.5f, 0.0f, 0.0f});
            return mesh;
        }
        default:
            return FacetedMeshes::Build(shape);
    }
}

}  // namespace ShapeMeshes
