#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "app/render/Gl.hpp"
#include "app/render/ParticleLook.hpp"
#include "app/render/ShaderProgram.hpp"

class DrawList;
class PictureBook;

// Draws the world's particle effects and sprites as camera-facing squares from the UI atlas, the
// particles cut round, in an instanced draw each after the see-through meshes (depth tested, not
// written); the particles also into the glow.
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
    // This frame's particles, as Prepare made them.
    std::span<const Billboard> Particles() const { return {billboards_.data(), particleCount_}; }

private:
    // The program and its state for a draw as `view` and `projection` see it.
    void Use(const glm::mat4& view, const glm::mat4& projection, GLuint atlas) const;
    // Billboards `first` to `first + count`, round (the particles) or square.
    int DrawRange(std::size_t first, std::size_t count, bool round) const;

    const PictureBook& pictures_;
    ShaderProgram program_;
    GLint viewProjection_, right_, up_, round_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Billboard> billboards_;  // the particles first, then the sprites
    std::size_t particleCount_ = 0;
};
