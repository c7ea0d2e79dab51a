/*
 * Draws particles and sprites as instanced quads that face the camera. Prepare collects both into
 * one array, particles first, and uploads it; Draw and DrawParticles then only draw ranges of that
 * buffer, so Prepare has to run before them whenever the list changes. No corner is stored: the
 * vertex shader derives each from gl_VertexID and the instance's centre, size and axis.
 */
#include "app/render/BillboardRenderer.hpp"

#include <algorithm>

#include "app/render/DrawList.hpp"
#include "app/ui/PictureBook.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
const char* kVertex = R"(
layout(location = 0) in vec3 aCentre;
layout(location = 1) in vec2 aSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUv;
layout(location = 4) in vec3 aAxis;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform bool uRound;
out vec2 vUv;
out vec4 vColor;
// A round particle is drawn as its square with the corners cut along the disc its picture shows
// (the picture's light ends before its edge): a fifth fewer pixels, the same ones lit. The
// corners go round from both ends at once, as a strip takes them.
const float kCut = 0.314;  // of the side, from each corner: tangent to 0.97 of the half width
const vec2 kRound[8] = vec2[8](vec2(kCut, 0.0), vec2(1.0 - kCut, 0.0), vec2(0.0, kCut), vec2(1.0, kCut),
                               vec2(0.0, 1.0 - kCut), vec2(1.0, 1.0 - kCut), vec2(kCut, 1.0),
                               vec2(1.0 - kCut, 1.0));
vec2 Corner() {
    if (!uRound) return vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    return kRound[gl_VertexID];
}
void main() {
    vec2 corner = Corner();
    vec3 right = uRight, up = uUp;
    // A streak: its axis as the screen shows it, the part towards the eye taken away.
    vec3 forward = cross(uRight, uUp);
    vec3 along = aAxis - forward * dot(aAxis, forward);
    if (dot(along, along) > 1e-6) {
        up = normalize(along);
        right = cross(up, forward);
    }
    vec3 world = aCentre + right * (corner.x - 0.5) * aSize.x + up * (corner.y - 0.5) * aSize.y;
    vUv = mix(aUv.xy, aUv.zw, corner);
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Only the atlas's alpha is read, as a mask over all four channels, so a premultiplied colour
// stays premultiplied.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uAtlas, vUv).a;
}
)";

// With a buffer bound, glVertexAttribPointer takes a byte offset into it in the form of a pointer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

BillboardRenderer::BillboardRenderer(GlApi api, const PictureBook& pictures)
    : pictures_(pictures),
      program_(api, "billboard", kVertex, kFragment),
      viewProjection_(program_.Uniform("uViewProjection")),
      right_(program_.Uniform("uRight")),
      up_(program_.Uniform("uUp")),
      round_(program_.Uniform("uRound")) {
    program_.Use();
    // Sampler unit 0 matches the GL_TEXTURE0 that Use binds the atlas to. The program must be in
    // use for the uniform to be set.
    glUniform1i(program_.Uniform("uAtlas"), 0);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    // Attributes 0 to 4 are the shader's locations, and a divisor of 1 advances them once per
    // instance. Where they read from is set by DrawRange.
    for (GLuint a = 0; a < 5; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    billboards_.reserve(1024);
}

// The GL context must still be current here.
BillboardRenderer::~BillboardRenderer() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void BillboardRenderer::Prepare(const DrawList& list) {
    billboards_.clear();
    const PictureStyle& dot = pictures_.Find("dot");
    for (const auto& [effect, pose] : list.Particles()) {
        const std::size_t first = billboards_.size();
        // A billboard takes one scale, so an uneven one such as (1, 2, 1) counts as 2.
        const float scale = std::max({pose.scale.x, pose.scale.y, pose.scale.z});
        ParticleLook::Emit(effect->Kind(), effect->PlayTime(), effect->Duration(), effect->Loop(), pose.position, scale,
                           billboards_);
        // The new billboards start at `first`; each gets the dot's place in the atlas.
        for (std::size_t i = first; i < billboards_.size(); ++i) {
            billboards_[i].uvMin = dot.region.uvMin;
            billboards_[i].uvMax = dot.region.uvMax;
        }
    }
    // The border between the two ranges, taken before any sprite is added.
    particleCount_ = billboards_.size();
    for (const auto& [sprite, pose] : list.Sprites()) {
        const PictureStyle& style = pictures_.Find(sprite->Picture());
        // A sprite whose picture is not an icon is drawn with the "white" picture in its own
        // colour.
        const PictureStyle& picture = style.kind == PictureStyle::Kind::Icon ? style : pictures_.Find("white");
        const glm::vec4 c = sprite->Color();
        // The colour is premultiplied for the blending in Use: (1, 0.5, 0) at alpha 0.5 becomes
        // (0.5, 0.25, 0, 0.5).
        billboards_.push_back({pose.position, glm::vec2(pose.scale), glm::vec4(glm::vec3(c) * c.a, c.a),
                               picture.region.uvMin, picture.region.uvMax});
    }
    // Nothing to upload, and both ranges are empty, so the buffer's old contents are not drawn.
    if (billboards_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const std::size_t bytes = billboards_.size() * sizeof(Billboard);
    if (billboards_.size() > capacity_) {
        // At least doubling keeps reallocations rare: from 100, a need for 120 gives 200 and a
        // need for 300 gives 300. The capacity counts billboards, not bytes, and does not shrink.
        capacity_ = std::max(billboards_.size(), capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Billboard)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), billboards_.data());
}

// Returns the number of draw calls, 0 to 2. Sprites go second and so blend over the particles.
int BillboardRenderer::Draw(const glm::mat4& view, const glm::mat4& projection, GLuint atlas) const {
    Use(view, projection, atlas);
    return DrawRange(0, particleCount_, true) + DrawRange(particleCount_, billboards_.size() - particleCount_, false);
}

int BillboardRenderer::DrawParticles(const glm::mat4& view, const glm::mat4& projection, GLuint atlas) const {
    Use(view, projection, atlas);
    return DrawRange(0, particleCount_, true);
}

// The vertex array is bound first because DrawRange's attribute pointers are recorded in it. The
// depth, culling and blend state set here is left in place for whatever draws next.
void BillboardRenderer::Use(const glm::mat4& view, const glm::mat4& projection, GLuint atlas) const {
    glBindVertexArray(vertexArray_);
    // The view's rows are the camera's axes in the world.
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    // glm indexes the column first, so a fixed second index walks along a row.
    const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    const glm::mat4 viewProjection = projection * view;
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(right_, 1, &right[0]);
    glUniform3fv(up_, 1, &up[0]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glEnable(GL_DEPTH_TEST);
    // Billboards are hidden by nearer things already in the depth buffer but do not write to it,
    // so they cannot cut holes in each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source colour is added as it is and its alpha only dims what lies behind, so a colour
    // with alpha 0 purely adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

int BillboardRenderer::DrawRange(std::size_t first, std::size_t count, bool round) const {
    if (count == 0) return 0;
    // Without a base instance in ES 3.0 the attributes are pointed at the range instead.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = sizeof(Billboard);
    const std::size_t base = first * sizeof(Billboard);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(Billboard, centre)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(Billboard, size)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(Billboard, color)));
    // Four floats from uvMin take in uvMax too, so the two must stay next to each other in
    // Billboard.
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(Billboard, uvMin)));
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(Billboard, axis)));
    glUniform1i(round_, round ? 1 : 0);
    // Eight vertices match the shader's kRound table and four its plain square, so the count and
    // uRound have to change together.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, round ? 8 : 4, static_cast<GLsizei>(count));
    return 1;
}
