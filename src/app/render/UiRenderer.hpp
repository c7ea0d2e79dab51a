#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "app/render/Gl.hpp"
#include "app/render/ShaderProgram.hpp"
#include "platform/core/ScreenSize.hpp"

struct UiQuad;

// Draws the UI's quads over the world in one draw call from the atlas: glyphs as distance fields,
// icons as pictures, boxes and rings worked out per pixel so they stay sharp at any size.
class UiRenderer {
public:
    explicit UiRenderer(GlApi api);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Returns the number of draw calls made (0 or 1).
    int Draw(std::span<const UiQuad> quads, ScreenSize screen, GLuint atlas);

private:
    struct Vertex {
        float position[2];
        float uv[2];
        float local[2];  // from the quad's centre, pixels
        float half[2];   // the quad's half size, pixels
        float color[4];
        float shape[3];  // mode, radius, rim
    };

    ShaderProgram program_;
    GLint screen_;
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    std::size_t capacity_ = 0;  // quads
    std::vector<Vertex> staging_;
};
