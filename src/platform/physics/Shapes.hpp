#pragma once

#include <variant>

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size on each axis

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
};

struct Sphere {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
};

struct OrientedBox {
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};  // columns: the box's own x, y and z in world space, unit length
    glm::vec3 halfSize{0.0f};
};

using Shape = std::variant<Sphere, OrientedBox>;

// Exact tests on world-space shapes. Touching counts as overlapping.
namespace Shapes {

// Spheres, and bounds, closer than this still touch, so that surfaces meeting after a rotation
// are not lost to rounding.
inline constexpr float kTouchSlop = 1e-5f;

bool Touching(const Shape& a, const Shape& b);
Bounds BoundsOf(const Shape& shape);
Bounds BoundsOf(const Sphere& sphere);
Bounds BoundsOf(const OrientedBox& box);
// How far the shape reaches from its centre, however it is turned.
float ReachOf(const Shape& shape);
// The point of the shape nearest to `point`: the point itself when it lies inside.
glm::vec3 ClosestPoint(const Shape& shape, glm::vec3 point);

}  // namespace Shapes
