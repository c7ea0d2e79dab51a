#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The sky as geometry around the eye, which costs far less per pixel than a texture or a
// procedural shader under a software rasteriser: a sphere of directions (a cube's faces
// subdivided and pushed out to unit length, so the cells are even everywhere, the poles too)
// coloured per vertex with soft clouds, a fixed field of stars drawn as points, and nearer layers
// of stars that drift past as the ship flies.
namespace SkyGeometry {

struct Dome {
    std::vector<glm::vec3> directions;  // unit length
    std::vector<std::uint16_t> indices;
};

struct Star {
    glm::vec3 direction;
    float brightness;  // 0..1
};

// A star of the drifting layers: `spot` x across the lane (-1 to 1, times its depth), y its depth
// below the eye, z where along its layer's repeat it starts (0 to 1).
struct DriftingStar {
    glm::vec3 spot;
    float brightness;  // 0..1
};

// `cells` to an edge of each of the six faces.
Dome Build(int cells);
// The same stars for every call with the same count.
std::vector<Star> Stars(int count);
// `perLayer` stars in each of `depths`, the nearer the brighter; the same for the same call.
std::vector<DriftingStar> DriftingStars(int perLayer, const std::vector<float>& depths);
// The sky's colour in a direction: clouds of `glow` over `deep`.
glm::vec3 Nebula(glm::vec3 direction, glm::vec4 deep, glm::vec4 glow);

}  // namespace SkyGeometry
