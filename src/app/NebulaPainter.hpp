#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The sky's slow part, painted once per sky: soft clouds of the glow colour over the deep one,
// as the six faces of a cube map (+x, -x, +y, -y, +z, -z, each `size` x `size` RGB texels in
// OpenGL's cube face orientation). The stars are added when drawing, sharp at any resolution.
namespace NebulaPainter {

std::vector<std::uint8_t> Paint(glm::vec4 deep, glm::vec4 glow, int size);
// The world direction through texel (x, y) of a face, as OpenGL samples a cube map.
glm::vec3 FaceDirection(int face, float x, float y, int size);
// The sky's colour in a direction (unit length).
glm::vec3 Color(glm::vec3 direction, glm::vec4 deep, glm::vec4 glow);

}  // namespace NebulaPainter
