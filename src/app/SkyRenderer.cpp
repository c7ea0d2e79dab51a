/*
 * Fills the screen with a cached nebula cube map and stars worked out per pixel. Draw gets the map
 * for the material and its two colours from TextureFor, which paints and uploads one on a miss,
 * then sends the matrix that turns screen corners into world directions. The fragment shader looks
 * up nebula and stars by those directions. painted_ owns its textures, so an entry and its GL
 * texture must go together.
 */
#include "SkyRenderer.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "NebulaPainter.hpp"
#include "platform/render/Material.hpp"

namespace {
constexpr int kFaceSize = 64;  // the nebula is soft: a small map is enough
constexpr std::size_t kMostSkies = 8;

// Corners (-1, -1), (3, -1) and (-1, 3) make one triangle that covers the screen. Each is taken
// back to the near and far planes, and the difference is the direction of sight through it.
const char* kVertex = R"(
uniform mat4 uInverse;
out vec3 vDirection;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = uInverse * vec4(p, 1.0, 1.0);
    vec4 near = uInverse * vec4(p, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Stars cuts space into cells with at most one star in each, placed 0.2 to 0.8 along the sides
// because only the cell around the point is looked at. A hash right at the threshold gives
// brightness 0.35, one near 1 gives nearly 1.
const char* kFragment = R"(
in vec3 vDirection;
uniform samplerCube uNebula;
out vec4 fragColor;
float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1) * 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float Stars(vec3 d, float density, float threshold) {
    vec3 p = d * density;
    vec3 cell = floor(p);
    float h = Hash(cell);
    vec3 spot = vec3(Hash(cell + 7.1), Hash(cell + 3.7), Hash(cell + 1.3)) * 0.6 + 0.2;
    float r = length(p - cell - spot);
    return step(threshold, h) * smoothstep(0.16, 0.02, r) * (0.35 + 0.65 * (h - threshold) / (1.0 - threshold));
}
void main() {
    vec3 d = normalize(vDirection);
    vec3 color = texture(uNebula, d).rgb;
    color += vec3(0.9, 0.95, 1.0) * (Stars(d, 70.0, 0.9) + 0.7 * Stars(d, 150.0, 0.93));
    fragColor = vec4(color, 1.0);
}
)";
}  // namespace

SkyRenderer::SkyRenderer(GlApi api) : program_(api, "sky", kVertex, kFragment), inverseLocation_(program_.Uniform("uInverse")) {
    glGenVertexArrays(1, &vertexArray_);
    program_.Use();
    glUniform1i(program_.Uniform("uNebula"), 1);
    painted_.reserve(kMostSkies);
}

SkyRenderer::~SkyRenderer() {
    for (const Painted& p : painted_) glDeleteTextures(1, &p.texture);
    glDeleteVertexArrays(1, &vertexArray_);
}

GLuint SkyRenderer::TextureFor(const Material& sky) {
    const glm::vec4 deep = sky.GetColor("_Color"), glow = sky.GetColor("_Tint");
    for (const Painted& p : painted_)
        if (p.material == &sky && p.deep == deep && p.glow == glow) return p.texture;
    // A sky whose colours change every frame would repaint every frame: keep only the latest few.
    if (painted_.size() == kMostSkies) {
        // The front is the one painted longest ago; a hit does not move an entry back.
        glDeleteTextures(1, &painted_.front().texture);
        painted_.erase(painted_.begin());
    }
    const std::vector<std::uint8_t> texels = NebulaPainter::Paint(deep, glow, kFaceSize);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
    // The texels are packed without padding. Rows of 64 take 192 bytes and would fit the default
    // alignment of 4, but other sizes might not.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t face = static_cast<std::size_t>(kFaceSize * kFaceSize * 3);
    for (int f = 0; f < 6; ++f)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(f), 0, GL_RGB8, kFaceSize, kFaceSize, 0, GL_RGB,
                     GL_UNSIGNED_BYTE, texels.data() + face * static_cast<std::size_t>(f));
    // The map has no mipmaps, which the default minifying filter would need.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
    painted_.push_back({&sky, deep, glow, texture});
    return texture;
}

void SkyRenderer::Draw(const Material& sky, const glm::mat4& view, const glm::mat4& projection) {
    const GLuint texture = TextureFor(sky);
    // Turning the sky by r about up is looking at it turned by -r.
    const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(-sky.GetFloat("_Rotation")), glm::vec3(0.0f, 1.0f, 0.0f));
    glm::mat4 viewOnly = view;
    viewOnly[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);  // the sky is infinitely far: no translation
    const glm::mat4 inverse = turn * glm::inverse(projection * viewOnly);
    // Left like this on return: a later pass that wants depth, blending or culling turns it on
    // itself, and a depth clear writes nothing while the mask is off.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.Use();
    glUniformMatrix4fv(inverseLocation_, 1, GL_FALSE, &inverse[0][0]);
    // The unit uNebula was set to. TextureFor binds a new map to whichever unit is active, so the
    // map is bound again here.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}
