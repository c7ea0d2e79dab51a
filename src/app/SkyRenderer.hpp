#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "Gl.hpp"
#include "ShaderProgram.hpp"

class Material;

// Draws the sky behind everything from the scene's sky material: a nebula of its "_Tint" over
// its "_Color", painted once per sky and colour pair, and procedural stars, all turned about
// the world's up axis by its "_Rotation" (degrees).
class SkyRenderer {
public:
    explicit SkyRenderer(GlApi api);
    ~SkyRenderer();
    SkyRenderer(const SkyRenderer&) = delete;
    SkyRenderer& operator=(const SkyRenderer&) = delete;

    // One draw call; depth is neither tested nor written.
    void Draw(const Material& sky, const glm::mat4& view, const glm::mat4& projection);

private:
    struct Painted {
        const Material* material;
        glm::vec4 deep;
        glm::vec4 glow;
        GLuint texture;
    };
    GLuint TextureFor(const Material& sky);

    ShaderProgram program_;
    GLint inverseLocation_;
    GLuint vertexArray_ = 0;
    std::vector<Painted> painted_;
};
