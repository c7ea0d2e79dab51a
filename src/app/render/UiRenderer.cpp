/*
 * Turns a list of quads into one indexed draw call. The constructor records the vertex layout and
 * the index buffer in a vertex array, so Draw needs only to bind that array again. Draw expands
 * each quad into four corners in a staging vector, uploads them and lets the fragment shader
 * choose by the quad's mode how to fill it. The buffers get their storage in Draw, on the first
 * list that isn't empty, and are reallocated only when a list exceeds their capacity. Quads are
 * blended in list order, so later ones cover earlier ones.
 */
#include "app/render/UiRenderer.hpp"

#include <algorithm>
#include <cstdint>

#include "app/ui/UiDrawList.hpp"

namespace {
// Positions are pixels from the bottom left, y up: x = 480 on a screen 960 wide gives 0, the
// middle. The half size and shape are flat because all four corners carry the same values.
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec2 aHalf;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec3 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vLocal;
flat out vec2 vHalf;
out vec4 vColor;
flat out vec3 vShape;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vHalf = aHalf;
    vColor = aColor;
    vShape = aShape;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(
in vec2 vUv;
in vec2 vLocal;
flat in vec2 vHalf;
in vec4 vColor;
flat in vec3 vShape;
uniform sampler2D uAtlas;
out vec4 fragColor;
float BoxDistance(vec2 p, vec2 extent, float radius) {
    vec2 q = abs(p) - extent + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
// The glyphs' distance fields change by kFieldPerTexel over one texel of the atlas.
const float kFieldPerTexel = 128.0 / 5.0 / 255.0;
float Ink(vec2 uv, float w) { return smoothstep(0.5 - w, 0.5 + w, texture(uAtlas, uv).a); }
void main() {
    int mode = int(vShape.x + 0.5);
    vec4 color = vColor;
    if (mode == 0) {
        // Small type is the field seen from afar: one sample a pixel steps over stems thinner
        // than a pixel, so four taps on a rotated grid inside the pixel share its coverage, each
        // with an edge as soft as a quarter of the pixel.
        vec2 dx = dFdx(vUv), dy = dFdy(vUv);
        float texels = max(length(dx), length(dy)) * float(textureSize(uAtlas, 0).x);
        float w = clamp(texels * kFieldPerTexel * 0.25, 0.004, 0.5);
        color.a *= 0.25 * (Ink(vUv + dx * 0.125 + dy * 0.375, w) + Ink(vUv - dx * 0.375 + dy * 0.125, w) +
                           Ink(vUv - dx * 0.125 - dy * 0.375, w) + Ink(vUv + dx * 0.375 - dy * 0.125, w));
    } else if (mode == 1) {
        color *= texture(uAtlas, vUv);
    } else if (mode == 2) {
        float d = BoxDistance(vLocal, vHalf, vShape.y);
        color.a *= clamp(0.5 - d, 0.0, 1.0);
        float rim = vShape.z > 0.0 ? clamp(vShape.z + d + 0.5, 0.0, 1.0) : 0.0;
        color.rgb = mix(color.rgb * (1.0 + 0.12 * vLocal.y / max(vHalf.y, 1.0)), vec3(1.0), 0.35 * rim);
    } else if (mode == 4) {
        float d = BoxDistance(vLocal, vHalf, vShape.y);
        color.a *= clamp(0.5 - d, 0.0, 1.0) * clamp(0.5 + d + vShape.z, 0.0, 1.0);
    } else {
        float outer = min(vHalf.x, vHalf.y);
        float r = length(vLocal);
        float coverage = clamp(0.5 - (r - outer), 0.0, 1.0) * clamp(0.5 + (r - (outer - vShape.y)), 0.0, 1.0);
        float turn = atan(vLocal.x, vLocal.y) / 6.2831853;
        turn = turn < 0.0 ? turn + 1.0 : turn;
        color.a *= coverage * (turn <= vShape.z ? 1.0 : 0.3);
    }
    fragColor = vec4(color.rgb * color.a, color.a);
}
)";

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

UiRenderer::UiRenderer(GlApi api) : program_(api, "ui", kVertex, kFragment), screen_(program_.Uniform("uScreen")) {
    program_.Use();
    // A sampler keeps its unit with the program, so this is set once; Draw must bind the atlas to
    // unit 0 to match.
    glUniform1i(program_.Uniform("uAtlas"), 0);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    const GLsizei stride = sizeof(Vertex);
    const std::pair<GLint, std::size_t> attributes[] = {{2, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)},
                                                        {2, offsetof(Vertex, local)},    {2, offsetof(Vertex, half)},
                                                        {4, offsetof(Vertex, color)},    {3, offsetof(Vertex, shape)}};
    for (GLuint a = 0; a < 6; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, attributes[a].first, GL_FLOAT, GL_FALSE, stride, Offset(attributes[a].second));
    }
    // The vertex array remembers this binding, so it has to be made while the array is bound. Draw
    // fills the index buffer through it without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindVertexArray(0);
    staging_.reserve(4096);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

int UiRenderer::Draw(std::span<const UiQuad> quads, ScreenSize screen, GLuint atlas) {
    if (quads.empty()) return 0;
    staging_.clear();
    for (const UiQuad& q : quads) {
        const float half[2] = {(q.max.x - q.min.x) * 0.5f, (q.max.y - q.min.y) * 0.5f};
        const float shape[3] = {static_cast<float>(q.mode), q.radius, q.rim};
        for (int corner = 0; corner < 4; ++corner) {
            // Corners run bottom left, bottom right, top left, top right; the index pattern below
            // depends on this order.
            const bool right = corner & 1, top = corner >> 1;
            Vertex v{};
            // The skew slants the quad by shifting its top and bottom edges sideways; the local
            // coordinates stay those of the upright box.
            v.position[0] = (right ? q.max.x : q.min.x) + (top ? q.skewTop : q.skewBottom);
            v.position[1] = top ? q.max.y : q.min.y;
            v.uv[0] = right ? q.uvMax.x : q.uvMin.x;
            v.uv[1] = top ? q.uvMax.y : q.uvMin.y;
            v.local[0] = right ? half[0] : -half[0];
            v.local[1] = top ? half[1] : -half[1];
            std::copy(half, half + 2, v.half);
            for (int k = 0; k < 4; ++k) v.color[k] = q.color[k];
            std::copy(shape, shape + 3, v.shape);
            staging_.push_back(v);
        }
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    if (quads.size() > capacity_) {
        // 16-bit indices reach 16384 quads: far more than a screen of UI holds.
        capacity_ = std::min<std::size_t>(std::max(quads.size(), capacity_ * 2), 16384);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * 4 * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
        std::vector<std::uint16_t> indices;
        indices.reserve(capacity_ * 6);
        for (std::size_t q = 0; q < capacity_; ++q)
            for (int i : {0, 1, 2, 2, 1, 3})
                indices.push_back(static_cast<std::uint16_t>(q * 4 + static_cast<std::size_t>(i)));
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    // Quads past the limit are left out, and those are the last in the list, which would have been
    // on top.
    const std::size_t count = std::min(quads.size(), capacity_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * 4 * sizeof(Vertex)), staging_.data());

    program_.Use();
    // At least 1 each way, as the vertex shader divides by the size.
    glUniform2f(screen_, static_cast<float>(std::max(screen.width, 1)), static_cast<float>(std::max(screen.height, 1)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    // These states stay set after Draw returns, so whatever draws or clears depth next must set
    // its own.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shader has already multiplied the colour by alpha, so the source factor is one; using
    // alpha here would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
    return 1;
}
