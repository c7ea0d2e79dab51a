/*
 * Checks the sky's three parts: the dome mesh, the star list and the nebula colour. The dome is
 * judged by adding up the solid angles of its triangles, and the star directions double as the
 * points at which the nebula is sampled.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include "app/render/SkyGeometry.hpp"

namespace {
// The solid angle a triangle of unit directions covers (Van Oosterom and Strackee).
float SolidAngle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const float top = glm::dot(a, glm::cross(b, c));
    const float bottom = 1.0f + glm::dot(a, b) + glm::dot(b, c) + glm::dot(c, a);
    // The absolute value ignores which way round the triangle turns, and atan2 still gives the
    // right angle when bottom is zero or negative, as for a very large triangle.
    return 2.0f * std::atan2(std::fabs(top), bottom);
}
}  // namespace

// A gap in the dome would show as a black hole in the sky wherever the camera turns.
TEST(SkyGeometry, TheDomeCoversTheWholeSphereOnceWithUnitDirections) {
    const SkyGeometry::Dome dome = SkyGeometry::Build(24);
    for (glm::vec3 d : dome.directions) ASSERT_NEAR(glm::length(d), 1.0f, 1e-5f);
    double covered = 0.0;
    for (std::size_t i = 0; i < dome.indices.size(); i += 3)
        covered += SolidAngle(dome.directions[dome.indices[i]], dome.directions[dome.indices[i + 1]],
                              dome.directions[dome.indices[i + 2]]);
    // No triangle counts as negative, so a gap pulls the sum below 4 pi and an overlap pushes it
    // above.
    EXPECT_NEAR(covered, 4.0 * glm::pi<double>(), 4.0 * glm::pi<double>() * 1e-3);
}

TEST(SkyGeometry, StarsAreTheSameEveryTimeAndNebulaStaysBetweenItsColours) {
    const auto first = SkyGeometry::Stars(100), second = SkyGeometry::Stars(100);
    ASSERT_EQ(first.size(), 100u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].direction, second[i].direction);
        EXPECT_NEAR(glm::length(first[i].direction), 1.0f, 1e-5f);
        EXPECT_GT(first[i].brightness, 0.0f);
    }
    const glm::vec4 deep{0.03f, 0.02f, 0.08f, 1.0f}, glow{0.45f, 0.2f, 0.6f, 1.0f};
    float least = 1.0f, most = 0.0f;
    for (const auto& star : first) {
        const glm::vec3 c = SkyGeometry::Nebula(star.direction, deep, glow);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(c[k], deep[k] - 1e-6f);
            // The ceiling is the sum of both colours, not the glow alone: red may reach 0.03 +
            // 0.45 = 0.48.
            EXPECT_LE(c[k], deep[k] + glow[k] + 1e-6f);
        }
        least = std::min(least, c.r);
        most = std::max(most, c.r);
    }
    EXPECT_GT(most - least, 0.05f) << "clouds somewhere, clear sky elsewhere";
}
