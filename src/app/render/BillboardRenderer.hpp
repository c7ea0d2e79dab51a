#pragma once

#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>

#include "app/render/Gl.hpp"
#include "app/render/ParticleLook.hpp"
#include "app/render/ShaderProgram.hpp"

class DrawList;
class PictureBook;

// Draws the world's particle effects and sprites as camera-facing squares from the UI atlas, in
// one instanced draw after the see-through meshes (depth tested, not written); the particles
// also into the glow.
class BillboardRenderer {
public:
    BillboardRenderer(GlApi api, const PictureBook& pictures);
    ~BillboardRenderer();
    BillboardRenderer(const BillboardRenderer&) = delete;
    BillboardRenderer& operator=(const BillboardRenderer&) = delete;

    // This frame's particles and sprites, into the GPU's buffer.
    void Prepare(const DrawList& list);
    // All of them, or the particles only (into the glow's target), into the framebuffer bound.
    // Each returns the number of draw calls made (0 or 1).
    int Draw(const glm::mat4& view, const glm::mat4& projection, GLuint atlas) const;
    int DrawParticles(const glm::mat4& view, const glm::mat4& projection, GLuint atlas) const;

private:
    int DrawFirst(std::size_t count, const glm::mat4& view, const glm::mat4& projection, GLuint atlas) const;

    const PictureBook& pictures_;
    ShaderProgram program_;
    GLint viewProjection_, right_, up_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Billboard> billboards_;  // the particles first, then the sprites
    std::size_t particleCount_ = 0;
};
