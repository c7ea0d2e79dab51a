/*
 * Paints a cube map by turning each texel into a world direction and working out the colour from
 * that direction alone, so the clouds run across the cube's edges without a seam. The clouds are
 * layers of noise over hashed lattice points; with no stored state, equal arguments give the same
 * picture.
 */
#include "NebulaPainter.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace {
// The fraction of a scaled sine, the same for the same cell, so neighbouring cells agree on the
// corners they share.
float Hash(glm::vec3 cell) {
    const float h = std::sin(glm::dot(cell, glm::vec3(127.1f, 311.7f, 74.7f))) * 43758.5453f;
    return h - std::floor(h);
}

// Value noise: a random value at each lattice point, blended smoothly in between.
float Noise(glm::vec3 p) {
    const glm::vec3 cell = glm::floor(p);
    const glm::vec3 f = p - cell;
    // This curve is flat at 0 and 1, which hides the cell borders: 0.25 becomes about 0.156.
    const glm::vec3 u = f * f * (3.0f - 2.0f * f);
    auto at = [&](float x, float y, float z) { return Hash(cell + glm::vec3(x, y, z)); };
    const float x00 = glm::mix(at(0, 0, 0), at(1, 0, 0), u.x), x10 = glm::mix(at(0, 1, 0), at(1, 1, 0), u.x);
    const float x01 = glm::mix(at(0, 0, 1), at(1, 0, 1), u.x), x11 = glm::mix(at(0, 1, 1), at(1, 1, 1), u.x);
    return glm::mix(glm::mix(x00, x10, u.y), glm::mix(x01, x11, u.y), u.z);
}

float Clouds(glm::vec3 p) {
    float sum = 0.0f, weight = 0.5f;
    for (int octave = 0; octave < 5; ++octave) {
        sum += weight * Noise(p);
        // A factor slightly off 2 and a shift keep the lattices of the octaves from lining up.
        p = p * 2.03f + glm::vec3(1.7f, 9.2f, 3.1f);
        weight *= 0.5f;
    }
    // The five weights, 0.5 down to 0.03125, add up to 0.96875; dividing by that restores the full
    // range.
    return sum / 0.96875f;
}
}  // namespace

namespace NebulaPainter {

glm::vec3 FaceDirection(int face, float x, float y, int size) {
    // Half a texel is added to hit its centre: with size 4, x from 0 to 3 gives -0.75 to 0.75.
    const float s = (x + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
    const float t = (y + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
    switch (face) {
        case 0: return glm::normalize(glm::vec3(1.0f, -t, -s));
        case 1: return glm::normalize(glm::vec3(-1.0f, -t, s));
        case 2: return glm::normalize(glm::vec3(s, 1.0f, t));
        case 3: return glm::normalize(glm::vec3(s, -1.0f, -t));
        case 4: return glm::normalize(glm::vec3(s, -t, 1.0f));
        default: return glm::normalize(glm::vec3(-s, -t, -1.0f));
    }
}

glm::vec3 Color(glm::vec3 direction, glm::vec4 deep, glm::vec4 glow) {
    const float cloud = Clouds(direction * 2.2f);
    const float wisps = Clouds(direction * 5.0f + glm::vec3(4.0f));
    // Cloud values up to 0.42 leave the deep colour bare; the wisps vary the rest between 0.55 and
    // full strength.
    const float amount = glm::smoothstep(0.42f, 0.8f, cloud) * (0.55f + 0.45f * wisps);
    const glm::vec3 base(deep);
    return glm::clamp(base + glm::vec3(glow) * amount * 0.75f, 0.0f, 1.0f);
}

std::vector<std::uint8_t> Paint(glm::vec4 deep, glm::vec4 glow, int size) {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(6 * size * size * 3));
    std::size_t at = 0;
    for (int face = 0; face < 6; ++face)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const glm::vec3 c = Color(FaceDirection(face, static_cast<float>(x), static_cast<float>(y), size), deep, glow);
                for (int k = 0; k < 3; ++k) texels[at++] = static_cast<std::uint8_t>(c[k] * 255.0f + 0.5f);
            }
    return texels;
}

}  // namespace NebulaPainter
