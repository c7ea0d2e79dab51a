#include "app/render/FacetedMeshes.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace {
constexpr int kRingSides = 8;
constexpr int kTorusSegments = 16;
constexpr int kTorusSides = 4;
constexpr float kTorusTube = 0.1f;

// One flat face, a convex polygon: it is turned so that it faces along `outward` whatever order
// its corners come in, which keeps the winding and the normal of every face in agreement.
void Face(MeshData& mesh, std::span<const glm::vec3> corners, glm::vec3 outward) {
    glm::vec3 turn(0.0f);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        turn += glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    const bool reversed = glm::dot(turn, outward) < 0.0f;
    const glm::vec3 normal = glm::normalize(reversed ? -turn : turn);
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        mesh.vertices.push_back({corners[reversed ? corners.size() - 1 - i : i], normal});
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        for (std::size_t k : {std::size_t{0}, i, i + 1}) mesh.indices.push_back(static_cast<std::uint16_t>(first + k));
}

glm::vec3 Centroid(std::span<const glm::vec3> corners) {
    glm::vec3 sum(0.0f);
    for (glm::vec3 c : corners) sum += c;
    return sum / static_cast<float>(corners.size());
}

// A face of a solid that is convex around the origin, so that out is away from the centre.
void ConvexFace(MeshData& mesh, std::initializer_list<glm::vec3> corners) {
    const std::span<const glm::vec3> all(corners.begin(), corners.size());
    Face(mesh, all, Centroid(all));
}

// An eight-sided ring at height y whose sides lie `apothem` from the axis, facing the axes.
std::array<glm::vec3, kRingSides> Ring(float y, float apothem) {
    std::array<glm::vec3, kRingSides> ring{};
    const float radius = apothem / std::cos(glm::pi<float>() / kRingSides);
    for (int k = 0; k < kRingSides; ++k) {
        const float angle = (static_cast<float>(k) + 0.5f) * glm::two_pi<float>() / kRingSides;
        ring[static_cast<std::size_t>(k)] = {radius * std::cos(angle), y, radius * std::sin(angle)};
    }
    return ring;
}

// A prism or frustum between two rings, closed at both ends.
MeshData Loft(float bottomApothem, float topApothem) {
    MeshData mesh;
    const auto bottom = Ring(-0.5f, bottomApothem), top = Ring(0.5f, topApothem);
    for (std::size_t k = 0; k < bottom.size(); ++k) {
        const std::size_t next = (k + 1) % bottom.size();
        ConvexFace(mesh, {bottom[k], bottom[next], top[next], top[k]});
    }
    Face(mesh, bottom, {0.0f, -1.0f, 0.0f});
    Face(mesh, top, {0.0f, 1.0f, 0.0f});
    return mesh;
}

MeshData Wedge() {
    MeshData mesh;
    const glm::vec3 backLow0(-0.5f, -0.5f, -0.5f), backLow1(0.5f, -0.5f, -0.5f);
    const glm::vec3 frontLow0(-0.5f, -0.5f, 0.5f), frontLow1(0.5f, -0.5f, 0.5f);
    const glm::vec3 backHigh0(-0.5f, 0.5f, -0.5f), backHigh1(0.5f, 0.5f, -0.5f);
    ConvexFace(mesh, {backLow0, backLow1, frontLow1, frontLow0});
    ConvexFace(mesh, {backLow0, backLow1, backHigh1, backHigh0});
    // The slope runs through the centre, so its way out is given.
    const std::array<glm::vec3, 4> slope{backHigh0, backHigh1, frontLow1, frontLow0};
    Face(mesh, slope, {0.0f, 1.0f, 1.0f});
    ConvexFace(mesh, {backLow0, frontLow0, backHigh0});
    ConvexFace(mesh, {backLow1, frontLow1, backHigh1});
    return mesh;
}

MeshData Pyramid() {
    MeshData mesh;
    const glm::vec3 tip(0.0f, 0.5f, 0.0f);
    const std::array<glm::vec3, 4> base{glm::vec3(-0.5f, -0.5f, -0.5f), glm::vec3(0.5f, -0.5f, -0.5f),
                                        glm::vec3(0.5f, -0.5f, 0.5f), glm::vec3(-0.5f, -0.5f, 0.5f)};
    for (std::size_t k = 0; k < base.size(); ++k) ConvexFace(mesh, {base[k], base[(k + 1) % base.size()], tip});
    Face(mesh, base, {0.0f, -1.0f, 0.0f});
    return mesh;
}

MeshData Octahedron() {
    MeshData mesh;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) ConvexFace(mesh, {{x, 0.0f, 0.0f}, {0.0f, y, 0.0f}, {0.0f, 0.0f, z}});
    return mesh;
}

MeshData Torus() {
    MeshData mesh;
    constexpr float kAxis = 0.5f - kTorusTube;
    auto corner = [](int segment, int side) {
        const float around = static_cast<float>(segment) * glm::two_pi<float>() / kTorusSegments;
        const float tube = static_cast<float>(side) * glm::two_pi<float>() / kTorusSides;
        const float radius = kAxis + kTorusTube * std::cos(tube);
        return glm::vec3(radius * std::cos(around), kTorusTube * std::sin(tube), radius * std::sin(around));
    };
    for (int s = 0; s < kTorusSegments; ++s)
        for (int t = 0; t < kTorusSides; ++t) {
            const std::array<glm::vec3, 4> quad{corner(s, t), corner(s + 1, t), corner(s + 1, t + 1), corner(s, t + 1)};
            // Out is away from the circle the tube winds around.
            const glm::vec3 centre = Centroid(quad);
            const glm::vec3 onAxis = glm::normalize(glm::vec3(centre.x, 0.0f, centre.z)) * kAxis;
            Face(mesh, quad, centre - onAxis);
        }
    return mesh;
}

// A round solid as shared corners and the triangles between them, before it is cut into faces.
struct Hull {
    std::vector<glm::vec3> corners;
    std::vector<std::array<std::uint16_t, 3>> triangles;
};

// An icosahedron with each triangle split in four, its corners on the unit sphere. Every axis
// passes through a corner, so the solid touches its bounding box at the axes.
Hull Icosphere() {
    const float g = (1.0f + std::sqrt(5.0f)) * 0.5f;
    Hull hull;
    for (float a : {-1.0f, 1.0f})
        for (float b : {-g, g}) {
            hull.corners.push_back({0.0f, a, b});
            hull.corners.push_back({a, b, 0.0f});
            hull.corners.push_back({b, 0.0f, a});
        }
    // The icosahedron's faces are the triples of corners an edge's length (2) apart from each other.
    std::vector<std::array<std::uint16_t, 3>> faces;
    auto adjacent = [&](std::size_t i, std::size_t j) {
        return std::abs(glm::distance(hull.corners[i], hull.corners[j]) - 2.0f) < 1e-3f;
    };
    for (std::size_t i = 0; i < hull.corners.size(); ++i)
        for (std::size_t j = i + 1; j < hull.corners.size(); ++j)
            for (std::size_t k = j + 1; k < hull.corners.size(); ++k)
                if (adjacent(i, j) && adjacent(j, k) && adjacent(i, k)) {
                    // Turned outward: seen from outside, the corners run with the face's normal.
                    const glm::vec3 &a = hull.corners[i], &b = hull.corners[j], &c = hull.corners[k];
                    const bool outward = glm::dot(glm::cross(b - a, c - a), a) > 0.0f;
                    faces.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(outward ? j : k),
                                     static_cast<std::uint16_t>(outward ? k : j)});
                }
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::uint16_t> middles;
    auto middle = [&](std::uint16_t a, std::uint16_t b) {
        const auto key = std::minmax(a, b);
        const auto [at, added] = middles.try_emplace(key, static_cast<std::uint16_t>(hull.corners.size()));
        if (added) hull.corners.push_back((hull.corners[a] + hull.corners[b]) * 0.5f);
        return at->second;
    };
    for (const auto& [a, b, c] : faces) {
        const std::uint16_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        for (const std::array<std::uint16_t, 3>& t :
             {std::array{a, ab, ca}, std::array{ab, b, bc}, std::array{ca, bc, c}, std::array{ab, bc, ca}})
            hull.triangles.push_back(t);
    }
    for (glm::vec3& corner : hull.corners) corner = glm::normalize(corner);
    return hull;
}

// Moves each corner along its own direction: a rock's lumps and dents, a few broad ones and a
// little roughness on every corner, all drawn from `seed`.
void Lumps(Hull& hull, std::uint32_t seed) {
    std::minstd_rand numbers(seed);
    auto unit = [&] { return static_cast<float>(numbers() - numbers.min()) / static_cast<float>(numbers.max()); };
    auto between = [&](float low, float high) { return low + (high - low) * unit(); };
    struct Lump {
        glm::vec3 toward;
        float height;
    };
    std::array<Lump, 6> lumps{};
    for (Lump& lump : lumps) {
        const float x = between(-1.0f, 1.0f), y = between(-1.0f, 1.0f), z = between(-1.0f, 1.0f);
        lump = {glm::normalize(glm::vec3(x, y, z) + glm::vec3(1e-3f)), between(-0.3f, 0.35f)};
    }
    for (glm::vec3& corner : hull.corners) {
        float radius = 1.0f + between(-0.07f, 0.07f);
        for (const Lump& lump : lumps)
            radius += lump.height * std::pow(std::max(glm::dot(corner, lump.toward), 0.0f), 3.0f);
        corner *= std::max(radius, 0.5f);
    }
}

// Stretches and moves the corners to fill the unit cube around the origin exactly.
void FitUnitCube(Hull& hull) {
    glm::vec3 low(1e9f), high(-1e9f);
    for (glm::vec3 corner : hull.corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    for (glm::vec3& corner : hull.corners) corner = (corner - (low + high) * 0.5f) / (high - low);
}

// The hull cut into flat triangles, in the turn its triangles have: moving corners along their
// own directions and stretching by positive factors keep the surface turned outward.
MeshData Facets(const Hull& hull) {
    MeshData mesh;
    for (const auto& [a, b, c] : hull.triangles) {
        const std::array<glm::vec3, 3> corners{hull.corners[a], hull.corners[b], hull.corners[c]};
        Face(mesh, corners, glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    }
    return mesh;
}

MeshData Round(std::uint32_t seed) {
    Hull hull = Icosphere();
    if (seed != 0) Lumps(hull, seed);
    FitUnitCube(hull);
    return Facets(hull);
}
}  // namespace

namespace FacetedMeshes {

MeshData Build(MeshShape shape) {
    switch (shape) {
        case MeshShape::Wedge:
            return Wedge();
        case MeshShape::Prism:
            return Loft(0.5f, 0.5f);
        case MeshShape::Frustum:
            return Loft(0.5f, 0.25f);
        case MeshShape::Pyramid:
            return Pyramid();
        case MeshShape::Octahedron:
            return Octahedron();
        case MeshShape::Torus:
            return Torus();
        case MeshShape::RockA:
            return Round(11);
        case MeshShape::RockB:
            return Round(23);
        case MeshShape::RockC:
            return Round(37);
        case MeshShape::RockD:
            return Round(59);
        case MeshShape::Geosphere:
        default:  // the smooth primitives are ShapeMeshes' own
            return Round(0);
    }
}

}  // namespace FacetedMeshes
