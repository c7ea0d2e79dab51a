#include "platform/physics/Shapes.hpp"

#include <cmath>

#include <glm/geometric.hpp>

namespace Shapes {
namespace {
// Widens every projection of the box test by a hair, in proportion to the boxes' size: the cross
// axes of nearly parallel edges, almost zero in length, cannot turn rounding noise into a
// separation, and a corner or edge resting on a turned face still touches.
constexpr float kParallelEpsilon = 1e-6f;

glm::vec3 Closest(const Sphere& sphere, glm::vec3 point) {
    const glm::vec3 offset = point - sphere.center;
    const float distance = glm::length(offset);
    // With a radius of zero or more this also catches a point at the centre, so the division below
    // never meets a zero distance.
    if (distance <= sphere.radius) return point;
    return sphere.center + offset * (sphere.radius / distance);
}

glm::vec3 Closest(const OrientedBox& box, glm::vec3 point) {
    const glm::vec3 offset = point - box.center;
    glm::vec3 closest = box.center;
    bool inside = true;
    // Clamps the offset on each box axis separately, which is right only while the axes are
    // perpendicular and of unit length. With half size 1, a point 3 along an axis is pulled back
    // to 1.
    for (int i = 0; i < 3; ++i) {
        float along = glm::dot(offset, box.axes[i]);
        if (std::abs(along) > box.halfSize[i]) {
            inside = false;
            along = std::copysign(box.halfSize[i], along);
        }
        closest += along * box.axes[i];
    }
    // Returning the point itself spares an inside point the rounding of being rebuilt from its
    // projections.
    return inside ? point : closest;
}

bool Within(glm::vec3 a, glm::vec3 b, float reach) {
    const glm::vec3 offset = a - b;
    const float limit = reach + kTouchSlop;
    // Compares squares to avoid a square root, which holds because the limit is not negative.
    return glm::dot(offset, offset) <= limit * limit;
}

bool Touch(const Sphere& a, const Sphere& b) { return Within(a.center, b.center, a.radius + b.radius); }

bool Touch(const OrientedBox& box, const Sphere& sphere) {
    // A sphere centred inside the box is its own closest point, so the distance is zero and they
    // touch.
    return Within(Closest(box, sphere.center), sphere.center, sphere.radius);
}

bool Touch(const Sphere& sphere, const OrientedBox& box) { return Touch(box, sphere); }

// Separating axis test over the 3 + 3 face normals and the 9 edge cross products, all worked in
// the frame of `a`.
bool Touch(const OrientedBox& a, const OrientedBox& b) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Row i holds a's axis i and column j holds b's axis j, so one table converts in both
            // directions.
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kParallelEpsilon;
        }
    const glm::vec3 offset = b.center - a.center;
    const glm::vec3 t(glm::dot(offset, a.axes[0]), glm::dot(offset, a.axes[1]), glm::dot(offset, a.axes[2]));
    const glm::vec3& ea = a.halfSize;
    const glm::vec3& eb = b.halfSize;
    auto apart = [](float distance, float reach) { return std::abs(distance) > reach; };

    // Face normals of a: rb is how far b reaches along the axis. Two aligned boxes of half size 1
    // reach about 2 together, so centres 2.5 apart are separated.
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (apart(t[i], ea[i] + rb)) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // The sum projects the offset, held in a's frame, onto b's axis j.
        if (apart(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j], ra + eb[j])) return false;
    }
    // The axis a[i] x b[j] is perpendicular to both edges, so only the other two axes of each box
    // add reach. It is not normalised: its length scales both sides alike and leaves the
    // comparison unchanged.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (apart(t[i2] * r[i1][j] - t[i1] * r[i2][j], ra + rb)) return false;
        }
    }
    return true;
}

}  // namespace

Bounds BoundsOf(const Sphere& sphere) { return {sphere.center, glm::vec3(sphere.radius)}; }

Bounds BoundsOf(const OrientedBox& box) {
    // Written out by component: glm's vector operators cost three times the instructions here,
    // where the trigger pass bounds every box that turned.
    glm::vec3 extents(0.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) extents[j] += std::abs(box.axes[i][j]) * box.halfSize[i];
    return {box.center, extents};
}

bool Touching(const Shape& a, const Shape& b) {
    return std::visit([](const auto& x, const auto& y) { return Touch(x, y); }, a, b);
}

Bounds BoundsOf(const Shape& shape) {
    return std::visit([](const auto& s) { return BoundsOf(s); }, shape);
}

float ReachOf(const Shape& shape) {
    if (const auto* sphere = std::get_if<Sphere>(&shape)) return sphere->radius;
    return glm::length(std::get<OrientedBox>(shape).halfSize);
}

glm::vec3 ClosestPoint(const Shape& shape, glm::vec3 point) {
    return std::visit([point](const auto& s) { return Closest(s, point); }, shape);
}

}  // namespace Shapes
