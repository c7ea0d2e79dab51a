#include "GlowPass.hpp"

#include <algorithm>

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

// Nine texels of a Gaussian in five reads: each read between two texels takes both, weighted,
// through the linear filter.
const char* kBlurFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
    vec3 sum = texture(uSource, vUv).rgb * 0.2270270;
    vec2 near = uStep * 1.3846154, far = uStep * 3.2307692;
    sum += (texture(uSource, vUv + near).rgb + texture(uSource, vUv - near).rgb) * 0.3162162;
    sum += (texture(uSource, vUv + far).rgb + texture(uSource, vUv - far).rgb) * 0.0702703;
    fragColor = vec4(sum, 1.0);
}
)";

// Faint light lifted, strong light held below white: a small spark still shows a halo and a
// large glowing face does not wash out. Alpha 0 with additive blending: the light adds to the
// colour and leaves the alpha alone.
const char* kAddFragment = R"(
in vec2 vUv;
uniform sampler2D uGlow;
uniform float uStrength;
out vec4 fragColor;
void main() { fragColor = vec4(0.7 * (1.0 - exp(-uStrength * texture(uGlow, vUv).rgb)), 0.0); }
)";

// Texels between the blur's reads: wider spreads the halo further, too wide leaves gaps.
constexpr float kSpread = 1.2f;
constexpr float kStrength = 2.5f;
}  // namespace

GlowPass::GlowPass(GlApi api)
    : blur_(api, "glow blur", kCoverVertex, kBlurFragment),
      add_(api, "glow add", kCoverVertex, kAddFragment),
      blurStep_(blur_.Uniform("uStep")),
      addStrength_(add_.Uniform("uStrength")) {
    blur_.Use();
    glUniform1i(blur_.Uniform("uSource"), 0);
    add_.Use();
    glUniform1i(add_.Uniform("uGlow"), 0);
    glGenVertexArrays(1, &emptyArray_);
    glGenTextures(2, textures_.data());
    glGenFramebuffers(2, framebuffers_.data());
}

GlowPass::~GlowPass() {
    glDeleteFramebuffers(2, framebuffers_.data());
    glDeleteTextures(2, textures_.data());
    glDeleteVertexArrays(1, &emptyArray_);
}

ScreenSize GlowPass::TargetSize(ScreenSize view) {
    return {std::max(1, (view.width + 3) / 4), std::max(1, (view.height + 3) / 4)};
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
}

void GlowPass::Begin(ScreenSize view) {
    const ScreenSize size = TargetSize(view);
    if (size.width != size_.width || size.height != size_.height) Resize(size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[0]);
    glViewport(0, 0, size_.width, size_.height);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlowPass::Blur(int from, int to, glm::vec2 step) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[static_cast<std::size_t>(to)]);
    glBindTexture(GL_TEXTURE_2D, textures_[static_cast<std::size_t>(from)]);
    glUniform2f(blurStep_, step.x, step.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

int GlowPass::Finish(glm::ivec2 origin, ScreenSize view) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyArray_);
    glActiveTexture(GL_TEXTURE0);
    blur_.Use();
    // Twice over: one blur this wide leaves the target's squares in sight.
    for (int round = 0; round < 2; ++round) {
        Blur(0, 1, {kSpread / static_cast<float>(size_.width), 0.0f});
        Blur(1, 0, {0.0f, kSpread / static_cast<float>(size_.height)});
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(origin.x, origin.y, view.width, view.height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    add_.Use();
    glUniform1f(addStrength_, kStrength);
    glBindTexture(GL_TEXTURE_2D, textures_[0]);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return 5;
}
