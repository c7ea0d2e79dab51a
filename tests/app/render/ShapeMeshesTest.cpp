#include <cmath>
#include <map>
#include <tuple>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "app/render/ShapeMeshes.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scene.hpp"

namespace {
struct ShapeCase {
    MeshShape shape;
    const char* name;
    glm::vec3 extent;      // of the bounding box
    bool closed;           // a solid, every face turned out of it
    glm::vec3 flatFacing;  // for the flat shapes: their one normal
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class Primitive : public ::testing::TestWithParam<ShapeCase> {};

// A corner by where it is, so that faces with vertices of their own still meet at their edges.
using Point = std::tuple<long, long, long>;
Point At(glm::vec3 p) {
    auto grid = [](float v) { return std::lround(v * 1e4f); };
    return {grid(p.x), grid(p.y), grid(p.z)};
}
}  // namespace

TEST_P(Primitive, FillTheUnitCubeWithClosedOutwardSurfacesAndUnitNormals) {
    const MeshData mesh = ShapeMeshes::Build(GetParam().shape);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    glm::vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(high[axis] - low[axis], GetParam().extent[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(high[axis] + low[axis], 0.0f, 1e-4f) << "centred on axis " << axis;
    }
    // A closed surface turned one way round passes along each of its edges once in each direction;
    // its volume (summed over the triangles' cones from the origin) is then positive only if it
    // is turned outward.
    std::map<std::pair<Point, Point>, int> edges;
    float volume = 0.0f;
    int checked = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 turn = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(turn) < 1e-7f) continue;  // a sliver at a pole
        ++checked;
        const glm::vec3 normals = a.normal + b.normal + c.normal;
        EXPECT_GT(glm::dot(turn, normals), 0.0f) << "triangle " << i / 3 << " turns against its normals";
        if (GetParam().shape >= MeshShape::Wedge) {  // faceted: the face's own normal at each corner
            for (const MeshVertex* v : {&a, &b, &c})
                EXPECT_GT(glm::dot(v->normal, glm::normalize(turn)), 0.9999f) << "triangle " << i / 3;
        }
        volume += glm::dot(a.position, turn) / 6.0f;
        for (auto [from, to] : {std::pair{&a, &b}, std::pair{&b, &c}, std::pair{&c, &a}})
            ++edges[{At(from->position), At(to->position)}];
        if (!GetParam().closed) {
            EXPECT_GT(glm::dot(glm::normalize(turn), GetParam().flatFacing), 0.999f);
        }
    }
    EXPECT_GT(checked, 0);
    if (!GetParam().closed) return;
    EXPECT_GT(volume, 0.0f) << "turned inside out";
    int unpaired = 0;
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) ++unpaired;
    }
    EXPECT_EQ(unpaired, 0) << "edges not met exactly once by a face turned the other way";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Primitive,
    ::testing::Values(ShapeCase{MeshShape::Cube, "Cube", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::Sphere, "Sphere", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::Cylinder, "Cylinder", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::Cone, "Cone", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::Capsule, "Capsule", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::Plane, "Plane", {1.0f, 0.0f, 1.0f}, false, {0.0f, 1.0f, 0.0f}},
                      ShapeCase{MeshShape::Quad, "Quad", {1.0f, 1.0f, 0.0f}, false, {0.0f, 0.0f, -1.0f}},
                      ShapeCase{MeshShape::Wedge, "Wedge", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::Prism, "Prism", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::Frustum, "Frustum", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::Pyramid, "Pyramid", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::Octahedron, "Octahedron", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::Geosphere, "Geosphere", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::Torus, "Torus", {1.0f, 0.2f, 1.0f}, true, {}},
                      ShapeCase{MeshShape::RockA, "RockA", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::RockB, "RockB", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::RockC, "RockC", glm::vec3(1.0f), true, {}},
                      ShapeCase{MeshShape::RockD, "RockD", glm::vec3(1.0f), true, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// Back-face culling keeps what the camera sees only if the winding it treats as front is the
// one outward triangles have on the screen.
TEST(FrontFaces, TrianglesFacingTheCameraShowWithTheWindingTheRendererCallsFront) {
    Scene scene;
    scene.SetScreen({540, 960});
    GameObject& eye = scene.CreateObject("Main Camera");
    eye.transform().SetPosition({0.0f, 50.0f, 12.0f});
    eye.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // looking down, as the game's camera
    const Camera& camera = eye.AddComponent<Camera>();
    const glm::mat4 clip = camera.ProjectionMatrix() * camera.ViewMatrix();
    const MeshData cube = ShapeMeshes::Build(MeshShape::Cube);
    int facing = 0, away = 0;
    for (std::size_t i = 0; i < cube.indices.size(); i += 3) {
        glm::vec2 p[3];
        for (int k = 0; k < 3; ++k) {
            const glm::vec4 c = clip * glm::vec4(cube.vertices[cube.indices[i + k]].position * 2.0f, 1.0f);
            p[k] = glm::vec2(c) / c.w;
        }
        const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        const glm::vec3 normal = cube.vertices[cube.indices[i]].normal;
        const bool towardCamera = normal.y > 0.5f;  // the top face, the only one seen from straight above
        const bool onScreenClockwise = area < 0.0f;
        if (normal.y > 0.5f || normal.y < -0.5f) {
            EXPECT_EQ(onScreenClockwise == ShapeMeshes::kFrontFacesClockwise, towardCamera) << "triangle " << i / 3;
            (towardCamera ? facing : away)++;
        }
    }
    EXPECT_EQ(facing, 2);
    EXPECT_EQ(away, 2);
}
