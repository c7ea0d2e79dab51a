/*
 * Computes the sky's shapes and colours on the CPU: a sphere of directions, fixed stars, layers of
 * drifting stars and the nebula's colour in a given direction. All randomness comes from Hash,
 * which depends on its argument alone, so the same inputs give the same sky again. The stars take
 * hashes directly, while Nebula goes through Clouds, which sums Noise, which blends the hashes of
 * lattice points.
 */
#include "app/render/SkyGeometry.hpp"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace {
float Hash(glm::vec3 cell) {
    const float h = std::sin(glm::dot(cell, glm::vec3(127.1f, 311.7f, 74.7f))) * 43758.5453f;
    return h - std::floor(h);
}

// Value noise: a random value at each lattice point, blended smoothly in between.
float Noise(glm::vec3 p) {
    const glm::vec3 cell = glm::floor(p);
    const glm::vec3 f = p - cell;
    // This easing has zero slope at 0 and 1, so no creases show where lattice cells meet; f = 0.25
    // gives 0.156.
    const glm::vec3 u = f * f * (3.0f - 2.0f * f);
    auto at = [&](float x, float y, float z) { return Hash(cell + glm::vec3(x, y, z)); };
    const float x00 = glm::mix(at(0, 0, 0), at(1, 0, 0), u.x), x10 = glm::mix(at(0, 1, 0), at(1, 1, 0), u.x);
    const float x01 = glm::mix(at(0, 0, 1), at(1, 0, 1), u.x), x11 = glm::mix(at(0, 1, 1), at(1, 1, 1), u.x);
    return glm::mix(glm::mix(x00, x10, u.y), glm::mix(x01, x11, u.y), u.z);
}

float Clouds(glm::vec3 p) {
    float sum = 0.0f, weight = 0.5f;
    for (int octave = 0; octave < 4; ++octave) {
        sum += weight * Noise(p);
        p = p * 2.03f + glm::vec3(1.7f, 9.2f, 3.1f);
        weight *= 0.5f;
    }
    // The four weights add up to 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375, so dividing brings the sum
    // back to the range 0 to 1.
    return sum / 0.9375f;
}

// Face f's point (s, t) in [-1, 1]^2 on the unit cube; every face runs the same way round.
glm::vec3 OnCube(int face, float s, float t) {
    switch (face) {
        case 0:
            return {1.0f, t, -s};
        case 1:
            return {-1.0f, t, s};
        case 2:
            return {s, 1.0f, -t};
        case 3:
            return {s, -1.0f, t};
        case 4:
            return {s, t, 1.0f};
        default:
            return {-s, t, -1.0f};
    }
}
}  // namespace

namespace SkyGeometry {

// The indices have 16 bits, so `cells` may go from 1 to 103: 6 * 104 * 104 = 64896 vertices. Each
// face has its own edge vertices.
Dome Build(int cells) {
    Dome dome;
    const int row = cells + 1;
    for (int face = 0; face < 6; ++face) {
        const auto first = static_cast<std::uint16_t>(dome.directions.size());
        for (int j = 0; j <= cells; ++j)
            for (int i = 0; i <= cells; ++i) {
                // Spacing the grid by the tangent keeps the cells of a face about the same size.
                const float s = std::tan((static_cast<float>(i) / cells * 2.0f - 1.0f) * 0.785398f);
                // The angle runs from -45 to 45 degrees, so the edges land on -1 and 1 and the
                // faces meet; with 4 cells, j = 3 gives 0.414 instead of 0.5.
                const float t = std::tan((static_cast<float>(j) / cells * 2.0f - 1.0f) * 0.785398f);
                dome.directions.push_back(glm::normalize(OnCube(face, s, t)));
            }
        for (int j = 0; j < cells; ++j)
            for (int i = 0; i < cells; ++i) {
                const int a = first + j * row + i, b = a + 1, c = a + row, d = c + 1;
                for (int k : {a, b, c, c, b, d}) dome.indices.push_back(static_cast<std::uint16_t>(k));
            }
    }
    return dome;
}

std::vector<Star> Stars(int count) {
    std::vector<Star> stars;
    stars.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float k = static_cast<float>(i);
        // An even spread of heights, with the radius that fits each, spreads the stars evenly over
        // the sphere instead of crowding them at the poles.
        const float z = Hash({k, 1.0f, 0.0f}) * 2.0f - 1.0f;
        const float angle = Hash({k, 2.0f, 0.0f}) * 6.2831853f;
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const float h = Hash({k, 3.0f, 0.0f});
        // The cube keeps most values low: h = 0.5 gives 0.34.
        stars.push_back({{r * std::cos(angle), z, r * std::sin(angle)}, 0.25f + 0.75f * h * h * h});
    }
    return stars;
}

std::vector<DriftingStar> DriftingStars(int perLayer, const std::vector<float>& depths) {
    std::vector<DriftingStar> stars;
    stars.reserve(static_cast<std::size_t>(perLayer) * depths.size());
    // The first depth is taken as the nearest, so `depths` should start with the smallest, and
    // none may be zero. At four times that depth the factor below is 0.5.
    const float nearest = depths.empty() ? 1.0f : depths.front();
    for (std::size_t layer = 0; layer < depths.size(); ++layer)
        for (int i = 0; i < perLayer; ++i) {
            // The salt differs from layer to layer, so that they do not repeat one another's
            // pattern.
            const float k = static_cast<float>(i), salt = 10.0f + static_cast<float>(layer);
            const float h = Hash({k, salt, 3.0f});
            stars.push_back({{Hash({k, salt, 1.0f}) * 2.0f - 1.0f, depths[layer], Hash({k, salt, 2.0f})},
                             (0.3f + 0.7f * h * h) * std::sqrt(nearest / depths[layer])});
        }
    return stars;
}

glm::vec3 Nebula(glm::vec3 direction, glm::vec4 deep, glm::vec4 glow) {
    const float cloud = Clouds(direction * 2.2f);
    const float wisps = Clouds(direction * 5.0f + glm::vec3(4.0f));
    // Clouds below 0.42 leave the deep colour alone. At cloud 0.61 and wisps 0.5 the amount is 0.5
    // * 0.775 = 0.39.
    const float amount = glm::smoothstep(0.42f, 0.8f, cloud) * (0.55f + 0.45f * wisps);
    return glm::clamp(glm::vec3(deep) + glm::vec3(glow) * amount * 0.75f, 0.0f, 1.0f);
}

}  // namespace SkyGeometry
