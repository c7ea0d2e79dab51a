#include "app/render/GlowPass.hpp"

#include <algorithm>

#include <glm/common.hpp>

namespace {
// One triangle over the whole target, from the vertex number alone: no buffer to bind.
const char* kCoverVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Thirteen texels of a Gaussian in seven reads: each read between two texels takes both,
// weighted, through the linear filter. The second pass also shapes the light: faint light
// lifted, strong light held below white, so that a small spark still shows a halo and a large
// glowing face does not wash out; here, in the small target, the exponential costs little.
const char* kBlurFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
uniform float uLift;
out vec4 fragColor;
vec3 Pair(float offset) {
    return texture(uSource, vUv + uStep * offset).rgb + texture(uSource, vUv - uStep * offset).rgb;
}
void main() {
    vec3 sum = texture(uSource, vUv).rgb * 0.1964826;
    sum += Pair(1.4117647) * 0.2969070 + Pair(3.2941176) * 0.0944704 + Pair(5.1764706) * 0.0103814;
    if (uLift > 0.0) sum = 0.7 * (1.0 - exp(-uLift * sum));
    fragColor = vec4(sum, 1.0);
}
)";

// Rectangles of the view, their corners in clip space, read from the target where they lie.
const char* kRunVertex = R"(
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
    vUv = aCorner * 0.5 + 0.5;
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

// Alpha 0 with additive blending: the light adds to the colour and leaves the alpha alone.
const char* kAddFragment = R"(
in vec2 vUv;
uniform sampler2D uGlow;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uGlow, vUv).rgb, 0.0); }
)";

// Texels between the blur's reads: wider spreads the halo further, too wide leaves gaps.
constexpr float kSpread = 1.1f;
constexpr float kLift = 2.5f;
// A soft halo needs no more pixels on a large screen: the target stays this small, at most.
constexpr int kLongestSide = 256;
// How far light spreads from where it was drawn, in target texels: the blur's farthest read
// (5.18 steps of kSpread), the texel beyond it that its filter takes, the one the add's filter
// takes, and one for the rounding of what was drawn to the target's texels.
constexpr float kReach = 5.1764706f * kSpread + 3.0f;
}  // namespace

GlowPass::GlowPass(GlApi api)
    : blur_(api, "glow blur", kCoverVertex, kBlurFragment),
      add_(api, "glow add", kRunVertex, kAddFragment),
      blurStep_(blur_.Uniform("uStep")),
      blurLift_(blur_.Uniform("uLift")) {
    blur_.Use();
    glUniform1i(blur_.Uniform("uSource"), 0);
    add_.Use();
    glUniform1i(add_.Uniform("uGlow"), 0);
    glGenVertexArrays(1, &emptyArray_);
    glGenVertexArrays(1, &runArray_);
    glGenBuffers(1, &runBuffer_);
    glBindVertexArray(runArray_);
    glBindBuffer(GL_ARRAY_BUFFER, runBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
    glGenTextures(2, textures_.data());
    glGenFramebuffers(2, framebuffers_.data());
}

GlowPass::~GlowPass() {
    glDeleteFramebuffers(2, framebuffers_.data());
    glDeleteTextures(2, textures_.data());
    glDeleteBuffers(1, &runBuffer_);
    glDeleteVertexArrays(1, &runArray_);
    glDeleteVertexArrays(1, &emptyArray_);
}

ScreenSize GlowPass::TargetSize(ScreenSize view) {
    const int longest = std::max(view.width, view.height);
    const int divisor = std::max(4, (longest + kLongestSide - 1) / kLongestSide);
    return {std::max(1, (view.width + divisor - 1) / divisor), std::max(1, (view.height + divisor - 1) / divisor)};
}

void GlowPass::Resize(ScreenSize size) {
    size_ = size;
    for (std::size_t i = 0; i < textures_.size(); ++i) {
        glBindTexture(GL_TEXTURE_2D, textures_[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures_[i], 0);
    }
    tiles_.Reset(size);
    corners_.reserve(tiles_.MostCorners());
    glBindBuffer(GL_ARRAY_BUFFER, runBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(tiles_.MostCorners() * sizeof(glm::vec2)), nullptr,
                 GL_STREAM_DRAW);
}

void GlowPass::Begin(ScreenSize view) {
    const ScreenSize size = TargetSize(view);
    if (size.width != size_.width || size.height != size_.height) Resize(size);
    tiles_.Reset(size_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[0]);
    glViewport(0, 0, size_.width, size_.height);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlowPass::BlurInto(int from, int to, glm::vec2 step, float lift) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[static_cast<std::size_t>(to)]);
    glBindTexture(GL_TEXTURE_2D, textures_[static_cast<std::size_t>(from)]);
    glUniform2f(blurStep_, step.x, step.y);
    glUniform1f(blurLift_, lift);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

int GlowPass::Blur() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyArray_);
    glActiveTexture(GL_TEXTURE0);
    blur_.Use();
    BlurInto(0, 1, {kSpread / static_cast<float>(size_.width), 0.0f}, 0.0f);
    BlurInto(1, 0, {0.0f, kSpread / static_cast<float>(size_.height)}, kLift);
    return 2;
}

void GlowPass::Cover(const glm::mat4& viewProjection, const glm::mat4& model, glm::vec3 low, glm::vec3 high) {
    // What the eye sees of the box lies within what it sees of its corners in front of the eye
    // and of the points where its edges pass the plane just before the eye.
    constexpr float kNear = 1e-4f;
    const glm::mat4 toClip = viewProjection * model;
    std::array<glm::vec4, 8> corners;
    for (int corner = 0; corner < 8; ++corner)
        corners[static_cast<std::size_t>(corner)] =
            toClip *
            glm::vec4(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z, 1.0f);
    glm::vec2 seenLow(0.0f), seenHigh(0.0f);
    bool seen = false;
    const auto see = [&](const glm::vec4& clip) {
        const glm::vec2 at = glm::vec2(clip) / clip.w * 0.5f + 0.5f;
        seenLow = seen ? glm::min(seenLow, at) : at;
        seenHigh = seen ? glm::max(seenHigh, at) : at;
        seen = true;
    };
    for (std::size_t corner = 0; corner < 8; ++corner) {
        const glm::vec4& a = corners[corner];
        if (a.w >= kNear) see(a);
        for (std::size_t axis = 1; axis < 8; axis <<= 1) {
            if (corner & axis) continue;
            const glm::vec4& b = corners[corner | axis];
            if ((a.w >= kNear) != (b.w >= kNear)) see(a + (b - a) * ((kNear - a.w) / (b.w - a.w)));
        }
    }
    if (seen) tiles_.Mark(seenLow, seenHigh, kReach);
}

int GlowPass::AddOver() {
    tiles_.Runs(corners_);
    if (corners_.empty()) return 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glBindVertexArray(runArray_);
    glBindBuffer(GL_ARRAY_BUFFER, runBuffer_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(corners_.size() * sizeof(glm::vec2)), corners_.data());
    glActiveTexture(GL_TEXTURE0);
    add_.Use();
    glBindTexture(GL_TEXTURE_2D, textures_[0]);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
    return 1;
}
