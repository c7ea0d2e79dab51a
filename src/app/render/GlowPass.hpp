#pragma once

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/render/Gl.hpp"
#include "app/render/GlowTiles.hpp"
#include "app/render/ShaderProgram.hpp"
#include "platform/core/ScreenSize.hpp"

// The halo around whatever gives off light. What glows is drawn small, into a target a quarter
// of the view's size on each side or less, blurred there across and then up, and the blur added over the
// view where anything glows: the cost per window pixel is one filtered read, which a software
// rasteriser can afford, and none far from what glows; 8-bit targets serve where float ones
// would need an extension WebGL 2 lacks.
class GlowPass {
public:
    explicit GlowPass(GlApi api);
    ~GlowPass();
    GlowPass(const GlowPass&) = delete;
    GlowPass& operator=(const GlowPass&) = delete;

    // The target's size for a view `view` pixels large: a quarter on each side, or a smaller
    // whole part on a large screen so that the longest side stays within 256, rounded up so that
    // no edge pixel of an odd size goes without a target pixel, and never empty.
    static ScreenSize TargetSize(ScreenSize view);

    // Makes the target, cleared to black, the framebuffer drawn into; the caller draws what glows
    // and tells where it is (Cover): the glow is added there only.
    void Begin(ScreenSize view);
    // Something glowing within the box from `low` to `high` in the frame `model` places in the
    // world, seen through `viewProjection`.
    void Cover(const glm::mat4& viewProjection, const glm::mat4& model, glm::vec3 low, glm::vec3 high);
    // Light may be anywhere.
    void CoverAll() { tiles_.MarkAll(); }
    // Blurs what was drawn since Begin; leaves the glow's own framebuffer bound. Returns the draw
    // calls made.
    int Blur();
    // Adds the blurred glow over the viewport of the framebuffer bound, where something was
    // covered. Returns the draw calls made.
    int AddOver();

private:
    void Resize(ScreenSize size);
    void BlurInto(int from, int to, glm::vec2 step, float lift) const;

    ShaderProgram blur_;
    ShaderProgram add_;
    GLint blurStep_, blurLift_;
    GLuint emptyArray_ = 0;
    GLuint runArray_ = 0;  // the rectangles the glow is added over
    GLuint runBuffer_ = 0;
    GlowTiles tiles_;
    std::vector<glm::vec2> corners_;
    std::array<GLuint, 2> textures_{};
    std::array<GLuint, 2> framebuffers_{};
    ScreenSize size_{0, 0};
};
