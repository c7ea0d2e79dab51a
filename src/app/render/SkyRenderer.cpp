#include "app/render/SkyRenderer.hpp"

#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "app/render/SkyGeometry.hpp"
#include "platform/render/Material.hpp"

namespace {
constexpr int kCells = 24;  // per cube face: the clouds are soft, a few degrees a cell is plenty
constexpr int kStars = 2400;
constexpr int kDriftingPerLayer = 160;
const std::vector<float> kDriftDepths{90.0f, 180.0f, 360.0f};  // below the eye
// A drifting layer repeats along the lane every kRepeat times its depth (kDriftVertex says the
// same number).
constexpr float kRepeat = 1.6f;
constexpr float kFlownPerSecond = 14.0f;  // the drift's own pace: presentation, not the lane's
constexpr std::size_t kMostSkies = 8;
constexpr GLenum kProgramPointSize = 0x8642;  // desktop GL only: lets the shader size its points

// Directions with w = 0: the view's translation drops out and the sky stays infinitely far. So
// far that it would lie just beyond the far plane: its depth is pulled in to just inside.
const char* kDomeVertex = R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec3 aColor;
uniform mat4 uViewProjection;
out vec3 vColor;
void main() {
    vColor = aColor;
    vec4 p = uViewProjection * vec4(aDirection, 0.0);
    gl_Position = vec4(p.xy, p.w * 0.999, p.w);
}
)";

const char* kDomeFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

const char* kStarVertex = R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in float aBrightness;
uniform mat4 uViewProjection;
uniform float uPointScale;
out float vBrightness;
void main() {
    vBrightness = aBrightness;
    gl_PointSize = max(1.0, (0.8 + 2.2 * aBrightness) * uPointScale);
    vec4 p = uViewProjection * vec4(aDirection, 0.0);
    gl_Position = vec4(p.xy, p.w * 0.999, p.w);
}
)";

// A drifting layer repeats along the lane every kRepeat times its depth, which covers the view;
// it moves by the distance flown, so the nearer layers pass faster. As directions (w = 0) they
// stay behind everything, like the far field.
const char* kDriftVertex = R"(
layout(location = 0) in vec3 aSpot;
layout(location = 1) in float aBrightness;
uniform mat4 uViewProjection;
uniform float uPointScale;
uniform float uFlown;
uniform float uTime;
out float vBrightness;
void main() {
    float depth = aSpot.y, repeat = 1.6 * depth;  // kRepeat
    float z = mod(aSpot.z * repeat - uFlown, repeat) - 0.5 * repeat;
    float twinkle = 0.75 + 0.25 * sin(uTime * (1.5 + 3.0 * aSpot.z) + 40.0 * aSpot.x);
    vBrightness = aBrightness * twinkle;
    gl_PointSize = max(1.0, (0.8 + 2.4 * aBrightness) * uPointScale);
    vec4 p = uViewProjection * vec4(aSpot.x * 0.9 * depth, -depth, z, 0.0);
    gl_Position = vec4(p.xy, p.w * 0.999, p.w);
}
)";

const char* kStarFragment = R"(
in float vBrightness;
out vec4 fragColor;
void main() { fragColor = vec4(vec3(0.9, 0.95, 1.0) * vBrightness, 0.0); }
)";

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A new vertex array bound, with `items` in a new buffer that stays as it is.
template <class Item>
void Upload(GLuint& array, GLuint& buffer, const std::vector<Item>& items) {
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), GL_STATIC_DRAW);
}

// The points' two attributes, a place (0) and a brightness (1), at their offsets in a Point.
template <class Point>
void PointAttributes(std::size_t place, std::size_t brightness) {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Point), Offset(place));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, sizeof(Point), Offset(brightness));
}
}  // namespace

SkyRenderer::SkyRenderer(GlApi api)
    : api_(api),
      domeProgram_(api, "sky", kDomeVertex, kDomeFragment),
      starProgram_(api, "stars", kStarVertex, kStarFragment),
      driftProgram_(api, "drifting stars", kDriftVertex, kStarFragment),
      domeViewProjection_(domeProgram_.Uniform("uViewProjection")),
      starViewProjection_(starProgram_.Uniform("uViewProjection")),
      starPointScale_(starProgram_.Uniform("uPointScale")),
      driftViewProjection_(driftProgram_.Uniform("uViewProjection")),
      driftPointScale_(driftProgram_.Uniform("uPointScale")),
      driftFlown_(driftProgram_.Uniform("uFlown")),
      driftTime_(driftProgram_.Uniform("uTime")) {
    SkyGeometry::Dome dome = SkyGeometry::Build(kCells);
    domeDirections_ = std::move(dome.directions);
    indexCount_ = static_cast<GLsizei>(dome.indices.size());
    Upload(dome_, directions_, domeDirections_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glEnableVertexAttribArray(1);
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(dome.indices.size() * sizeof(std::uint16_t)),
                 dome.indices.data(), GL_STATIC_DRAW);

    const std::vector<SkyGeometry::Star> stars = SkyGeometry::Stars(kStars);
    starCount_ = static_cast<GLsizei>(stars.size());
    Upload(stars_, starBuffer_, stars);
    PointAttributes<SkyGeometry::Star>(offsetof(SkyGeometry::Star, direction), offsetof(SkyGeometry::Star, brightness));

    const std::vector<SkyGeometry::DriftingStar> drifting = SkyGeometry::DriftingStars(kDriftingPerLayer, kDriftDepths);
    driftCount_ = static_cast<GLsizei>(drifting.size());
    Upload(drift_, driftBuffer_, drifting);
    PointAttributes<SkyGeometry::DriftingStar>(offsetof(SkyGeometry::DriftingStar, spot),
                                               offsetof(SkyGeometry::DriftingStar, brightness));
    glBindVertexArray(0);
    painted_.reserve(kMostSkies);
}

SkyRenderer::~SkyRenderer() {
    for (const Painted& p : painted_) glDeleteBuffers(1, &p.colors);
    glDeleteBuffers(1, &directions_);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &starBuffer_);
    glDeleteBuffers(1, &driftBuffer_);
    glDeleteVertexArrays(1, &dome_);
    glDeleteVertexArrays(1, &stars_);
    glDeleteVertexArrays(1, &drift_);
}

GLuint SkyRenderer::ColorsFor(const Material& sky) {
    const glm::vec4 deep = sky.GetColor("_Color"), glow = sky.GetColor("_Tint");
    for (const Painted& p : painted_)
        if (p.material == &sky && p.deep == deep && p.glow == glow) return p.colors;
    // A sky whose colours change every frame would repaint every frame: keep only the latest few.
    if (painted_.size() == kMostSkies) {
        glDeleteBuffers(1, &painted_.front().colors);
        painted_.erase(painted_.begin());
    }
    std::vector<glm::vec3> colors;
    colors.reserve(domeDirections_.size());
    for (glm::vec3 direction : domeDirections_) colors.push_back(SkyGeometry::Nebula(direction, deep, glow));
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(colors.size() * sizeof(glm::vec3)), colors.data(),
                 GL_STATIC_DRAW);
    painted_.push_back({&sky, deep, glow, buffer});
    return buffer;
}

int SkyRenderer::Draw(const Material& sky, const glm::mat4& view, const glm::mat4& projection, ScreenSize screen,
                      float time) {
    const GLuint colors = ColorsFor(sky);
    const glm::mat4 turn =
        glm::rotate(glm::mat4(1.0f), glm::radians(sky.GetFloat("_Rotation")), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::mat4 viewProjection = projection * view * turn;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    domeProgram_.Use();
    glUniformMatrix4fv(domeViewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
    glBindVertexArray(dome_);
    glBindBuffer(GL_ARRAY_BUFFER, colors);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);

    if (api_ == GlApi::Core33) glEnable(kProgramPointSize);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    starProgram_.Use();
    glUniformMatrix4fv(starViewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
    const float pointScale = static_cast<float>(screen.height) / 960.0f;
    glUniform1f(starPointScale_, pointScale);
    glBindVertexArray(stars_);
    glDrawArrays(GL_POINTS, 0, starCount_);

    // Not turned with the far sky: the layers pass along the lane.
    const glm::mat4 laneViewProjection = projection * view;
    driftProgram_.Use();
    glUniformMatrix4fv(driftViewProjection_, 1, GL_FALSE, &laneViewProjection[0][0]);
    glUniform1f(driftPointScale_, pointScale);
    // Kept small for the float's precision: the layers repeat, so a whole number of the farthest
    // layer's repeats can go at any time (every nearer one's repeat divides it).
    const float longest = kRepeat * kDriftDepths.back();
    glUniform1f(driftFlown_, std::fmod(time * kFlownPerSecond, longest));
    glUniform1f(driftTime_, std::fmod(time, 1000.0f * 6.2831853f));
    glBindVertexArray(drift_);
    glDrawArrays(GL_POINTS, 0, driftCount_);
    return 3;
}
