#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "app/render/Gl.hpp"
#include "app/render/ShaderProgram.hpp"
#include "platform/core/ScreenSize.hpp"

class Material;

// Draws the sky behind everything from the scene's sky material: clouds of its "_Tint" over its
// "_Color", coloured once per sky and colour pair, and stars, all turned about the world's up
// axis by its "_Rotation" (degrees), and layers of nearer stars that drift down the screen at
// their own pace and twinkle, timed by the frame's clock. Three draw calls, at the far end of the
// depth range: drawn after the opaque shapes, only the pixels they leave free are filled.
class SkyRenderer {
public:
    explicit SkyRenderer(GlApi api);
    ~SkyRenderer();
    SkyRenderer(const SkyRenderer&) = delete;
    SkyRenderer& operator=(const SkyRenderer&) = delete;

    // `time` in seconds, from any start; returns the draw calls made.
    int Draw(const Material& sky, const glm::mat4& view, const glm::mat4& projection, ScreenSize screen, float time);

private:
    struct Painted {
        const Material* material;
        glm::vec4 deep;
        glm::vec4 glow;
        GLuint colors;
    };
    GLuint ColorsFor(const Material& sky);

    GlApi api_;
    ShaderProgram domeProgram_;
    ShaderProgram starProgram_;
    ShaderProgram driftProgram_;
    GLint domeViewProjection_, starViewProjection_, starPointScale_;
    GLint driftViewProjection_, driftPointScale_, driftFlown_, driftTime_;
    GLuint dome_ = 0, directions_ = 0, indices_ = 0;
    GLsizei indexCount_ = 0;
    GLuint stars_ = 0, starBuffer_ = 0;
    GLsizei starCount_ = 0;
    GLuint drift_ = 0, driftBuffer_ = 0;
    GLsizei driftCount_ = 0;
    std::vector<glm::vec3> domeDirections_;
    std::vector<Painted> painted_;
};
