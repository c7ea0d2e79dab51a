#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/physics/Shapes.hpp"
#include "platform/scene/Euler.hpp"

namespace {
Shape Ball(glm::vec3 center, float radius) { return Sphere{center, radius}; }

Shape Box(glm::vec3 center, glm::vec3 size, glm::vec3 degrees = glm::vec3(0.0f)) {
    return OrientedBox{center, glm::mat3_cast(Euler::ToQuat(degrees)), 0.5f * size};
}

bool BoundsMeet(const Shape& a, const Shape& b) {
    const Bounds x = Shapes::BoundsOf(a);
    const Bounds y = Shapes::BoundsOf(b);
    return glm::all(glm::lessThanEqual(glm::abs(x.center - y.center), x.extents + y.extents));
}

struct OverlapCase {
    std::string name;
    Shape a;
    Shape b;
    bool touching;
    bool boundsMeet;  // so that the cases the bounds cannot tell apart are known to be among them
};

class Overlap : public ::testing::TestWithParam<OverlapCase> {};

const float kRoot2 = std::sqrt(2.0f);
const glm::vec3 kCube(2.0f);
// Two cubes turned so that an edge of each crosses the other's: only the cross product of those
// edges separates them, and it is tilted off the world axes so that their bounds overlap.
const float kCos30 = std::cos(glm::radians(30.0f));
const float kSin30 = std::sin(glm::radians(30.0f));
Shape EdgeAbove(float distance) { return Box({0, distance * kCos30, distance * kSin30}, kCube, {75, 0, 0}); }
const Shape kEdgeBelow = Box({0, 0, 0}, kCube, {30, 0, 45});
// Parallel boxes: their nine edge cross products are all but zero and must not separate them.
const Shape kTurned = Box({0, 0, 0}, kCube, {0, 30, 0});
// A cube turned every way, set off along its own x axis from an upright cube: only its own face
// across that axis can separate them.
Shape FacingTurned(float gap) {
    const glm::mat3 axes = glm::mat3_cast(Euler::ToQuat({30, 45, 20}));
    const glm::vec3 n = axes[0];
    const float reach = std::abs(n.x) + std::abs(n.y) + std::abs(n.z) + 1.0f;  // both half-widths along n
    return OrientedBox{-n * (reach + gap), axes, glm::vec3(1)};
}
// A cube turned every way whose corner rests on the middle of an upright cube's +x face.
Shape CornerOnFace(glm::vec3 degrees, float gap = 0.0f) {
    const glm::mat3 axes = glm::mat3_cast(Euler::ToQuat(degrees));
    glm::vec3 corner(0.0f);
    for (int i = 0; i < 3; ++i) corner -= axes[i] * std::copysign(1.0f, axes[i].x);
    return OrientedBox{glm::vec3(1 + gap, 0, 0) - corner, axes, glm::vec3(1)};
}
Shape NextToTurned(float distance) {
    return Box(glm::vec3(distance * kCos30, 0.5f, -distance * kSin30), kCube, {0, 30, 0});
}
}  // namespace

TEST_P(Overlap, IsExactAndTheSameBothWays) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Shapes::Touching(c.a, c.b), c.touching);
    EXPECT_EQ(Shapes::Touching(c.b, c.a), c.touching);
    EXPECT_EQ(BoundsMeet(c.a, c.b), c.boundsMeet);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Overlap,
    ::testing::Values(
        OverlapCase{"SpheresApart", Ball({0, 0, 0}, 1), Ball({2.01f, 0, 0}, 1), false, false},
        OverlapCase{"SpheresTouching", Ball({0, 0, 0}, 1), Ball({0, 2, 0}, 1), true, true},
        OverlapCase{"SpheresOverlapping", Ball({0, 0, 0}, 1), Ball({0, 0, 1.2f}, 0.5f), true, true},
        OverlapCase{"SpheresApartAcrossTheDiagonal", Ball({0, 0, 0}, 1), Ball({1.5f, 1.5f, 0}, 1), false, true},
        OverlapCase{"SphereInsideBox", Ball({0.2f, 0, 0}, 0.1f), Box({0, 0, 0}, kCube), true, true},
        OverlapCase{"SphereTouchingAFace", Ball({2, 0, 0}, 1), Box({0, 0, 0}, kCube), true, true},
        OverlapCase{"SphereOffACorner", Ball({1.8f, 1.8f, 0}, 1), Box({0, 0, 0}, kCube), false, true},
        OverlapCase{"SphereTouchingATurnedCorner", Ball({1 + kRoot2, 0, 0}, 1), Box({0, 0, 0}, kCube, {0, 45, 0}), true,
                    true},
        OverlapCase{"SphereOffATurnedFace", Ball({1.6f, 0, 1.6f}, 1), Box({0, 0, 0}, kCube, {0, 45, 0}), false, true},
        OverlapCase{"BoxesApart", Box({0, 0, 0}, kCube), Box({2.01f, 0, 0}, kCube), false, false},
        OverlapCase{"BoxesTouchingFaces", Box({0, 0, 0}, kCube), Box({0, 0, 2}, kCube), true, true},
        OverlapCase{"BoxesOverlapping", Box({0, 0, 0}, {4, 1, 1}), Box({1.5f, 0.8f, 0}, {1, 1, 6}), true, true},
        OverlapCase{"TurnedBoxTouchingAFace", Box({0, 0, 0}, kCube), Box({1 + kRoot2, 0, 0}, kCube, {0, 45, 0}), true,
                    true},
        OverlapCase{"TurnedBoxApartByItsFace", Box({0, 0, 0}, kCube), Box({1.8f, 0, 1.8f}, kCube, {0, 45, 0}), false,
                    true},
        OverlapCase{"TurnedBoxOverlapping", Box({0, 0, 0}, kCube), Box({1.6f, 0, 1.6f}, kCube, {0, 45, 0}), true, true},
        OverlapCase{"CrossedEdgesApart", kEdgeBelow, EdgeAbove(2.9f), false, true},
        OverlapCase{"CrossedEdgesOverlapping", kEdgeBelow, EdgeAbove(2.75f), true, true},
        OverlapCase{"ParallelTurnedBoxesApart", kTurned, NextToTurned(2.05f), false, true},
        OverlapCase{"ParallelTurnedBoxesOverlapping", kTurned, NextToTurned(1.95f), true, true},
        OverlapCase{"CornerTouchingAFace", Box({0, 0, 0}, kCube), CornerOnFace({5, 5, 60}), true, true},
        OverlapCase{"OtherCornerTouchingAFace", Box({0, 0, 0}, kCube), CornerOnFace({15, 5, 45}), true, true},
        OverlapCase{"CornerJustOffAFace", Box({0, 0, 0}, kCube), CornerOnFace({5, 5, 60}, 0.01f), false, false},
        OverlapCase{"TurnedBoxApartOnlyByItsOwnFace", Box({0, 0, 0}, kCube), FacingTurned(0.05f), false, true},
        OverlapCase{"TurnedBoxOverlappingNearItsOwnFace", Box({0, 0, 0}, kCube), FacingTurned(-0.05f), true, true}),
    [](const auto& row) { return row.param.name; });

TEST(Shapes, ClosestPointOfASphere) {
    const Shape ball = Ball({1, 2, 3}, 2);
    const glm::vec3 inside(1.5f, 2.5f, 3.5f);
    EXPECT_EQ(Shapes::ClosestPoint(ball, inside), inside);
    const glm::vec3 onSurface = Shapes::ClosestPoint(ball, {1, 12, 3});
    EXPECT_NEAR(onSurface.y, 4.0f, 1e-5f);
    EXPECT_NEAR(onSurface.x, 1.0f, 1e-5f);
}
