/*
 * Draws a whole frame from a scene: the glow's small target first, then the world, the billboards,
 * the glow added over them, and the UI on top. Each frame the draw list is collected once and its
 * instances go into one buffer, which the glow pass, the main view and the views inside the UI all
 * read by position. The order in which that buffer is filled is therefore shared knowledge between
 * UploadInstances and the methods that draw. GL state is set by each pass as it needs it, since
 * the passes leave it changed. Letters not needed at first are baked a few per frame.
 */
#include "app/render/Renderer.hpp"

#include <algorithm>
#include <limits>
#include <span>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "app/text/TextGlyphs.hpp"
#include "app/ui/UiOverlay.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DirectionalLight.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"

namespace {
// The normal and the way to the eye go to the fragments, lit there: faceted shapes need a light
// that changes across a face as the eye sees it, for the rim to run along their edges.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in float aEmission;
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec3 vNormal;
out vec3 vToEye;
out vec4 vColor;
out float vEmission;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 turn = mat3(model);
    // Model matrices turn and stretch but never shear, so dividing by the squared stretch of
    // each axis gives the normal matrix without an inverse.
    vec3 stretch = max(vec3(dot(turn[0], turn[0]), dot(turn[1], turn[1]), dot(turn[2], turn[2])), vec3(1e-8));
    vNormal = turn * (aNormal / stretch);
    vToEye = uEye - world.xyz;
    vColor = aColor;
    vEmission = aEmission;
    gl_Position = uViewProjection * world;
}
)";

// A strong key light with a glint, a rim in the sky's own tint where a face turns away from the
// eye, and what gives off light shown in its own colour, hotter (whiter) where it faces the eye.
const char* kMeshFragment = R"(
in vec3 vNormal;
in vec3 vToEye;
in vec4 vColor;
in float vEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uRimColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(vToEye);
    vec3 l = -uLightDirection;
    float diffuse = max(dot(n, l), 0.0);
    // Powers by multiplying: a software rasteriser makes pow() a logarithm and an exponential.
    float glint = diffuse > 0.0 ? max(dot(n, normalize(l + v)), 0.0) : 0.0;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    float facing = max(dot(n, v), 0.0);
    float rim = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    vec3 lit = vColor.rgb * (uAmbient + uLightColor * diffuse) + uLightColor * (0.3 * glint) + uRimColor * rim;
    vec3 own = mix(vColor.rgb, vec3(1.0), 0.2 * facing * facing);
    fragColor = vec4(mix(lit, own, vEmission), vColor.a);
}
)";

// Into the glow's target: a solid shape glows all over, a see-through one mostly at its rim,
// where the eye looks through the most of it.
const char* kGlowFragment = R"(
in vec3 vNormal;
in vec3 vToEye;
in vec4 vColor;
in float vEmission;
out vec4 fragColor;
void main() {
    float facing = abs(dot(normalize(vNormal), normalize(vToEye)));
    float through = mix(1.0 - facing, 1.0, vColor.a * vColor.a);
    fragColor = vec4(vColor.rgb * (vEmission * through), 1.0);
}
)";

// Without a sky the rim is a cool blue; under one it takes half the sky's clouds.
glm::vec3 RimColor(const RenderSettings* settings) {
    // Without a sky this gives (0.225, 0.3, 0.45). Under a white tint the mix is (0.725, 0.8,
    // 0.95), and the result (0.435, 0.48, 0.57).
    const glm::vec3 cool(0.45f, 0.6f, 0.9f);
    if (!settings || !settings->Sky()) return cool * 0.5f;
    return glm::mix(cool, glm::vec3(settings->Sky()->GetColor("_Tint")), 0.5f) * 0.6f;
}

// The least room the instance buffer is given, so that ordinary growth in the first frames does
// not reallocate it.
constexpr std::size_t kWarmInstances = 4096;
// Letters baked a frame once the game shows: a few milliseconds' work in the browser.
constexpr std::size_t kLaterGlyphsPerFrame = 24;

std::unique_ptr<FontAtlas> LoadFont(const FontFiles& files, Atlas& atlas, Language first) {
    const TextGlyphs::Split glyphs = TextGlyphs::ForFirstFrames(first);
    return FontAtlas::Load(files, atlas, glyphs.now, glyphs.later);
}
}  // namespace

// Both mesh programs share one vertex shader, so the same vertex arrays and instance buffer serve
// the world and the glow. The font is loaded in the initialiser list, before the body uploads the
// atlas, so the letters for the first frames go up with it.
Renderer::Renderer(GlApi api, const FontFiles& fonts, Language first)
    : font_(LoadFont(fonts, atlas_, first)),
      meshProgram_(api, "mesh", kMeshVertex, kMeshFragment),
      viewProjection_(meshProgram_.Uniform("uViewProjection")),
      lightDirection_(meshProgram_.Uniform("uLightDirection")),
      lightColor_(meshProgram_.Uniform("uLightColor")),
      ambient_(meshProgram_.Uniform("uAmbient")),
      eye_(meshProgram_.Uniform("uEye")),
      rimColor_(meshProgram_.Uniform("uRimColor")),
      glowProgram_(api, "mesh glow", kMeshVertex, kGlowFragment),
      glowViewProjection_(glowProgram_.Uniform("uViewProjection")),
      glowEye_(glowProgram_.Uniform("uEye")),
      glow_(api),
      sky_(api),
      billboards_(api, pictures_),
      ui_(api),
      uiList_(pictures_, font_.get()) {
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas_.Width(), atlas_.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas_.Pixels().data());
    atlas_.TakeChanged();  // all of it is up
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps: without this
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenBuffers(1, &instances_);
    staging_.reserve(kWarmInstances);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &instances_);
    glDeleteTextures(1, &atlasTexture_);
}

// Lays the frame's instances out as opaque by shape, then blended in the list's order, then
// glowing by shape. DrawWorld and DrawGlow find their batches by counting through the same order,
// so a change here must be made there too.
void Renderer::UploadInstances() {
    staging_.clear();
    for (const auto& shape : list_.Opaque()) staging_.insert(staging_.end(), shape.begin(), shape.end());
    for (const BlendedInstance& blended : list_.Blended()) staging_.push_back(blended.instance);
    glowFirst_ = staging_.size();
    for (const auto& shape : list_.Glowing()) staging_.insert(staging_.end(), shape.begin(), shape.end());
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Grows at least twofold, so a slowly rising count seldom reallocates: 10 instances at the
    // start reserve 4096, and 5000 later reserve 8192. New storage has no contents, which is fine
    // as the whole frame is written below.
    if (staging_.size() > instanceCapacity_) {
        instanceCapacity_ = std::max({staging_.size(), instanceCapacity_ * 2, kWarmInstances});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                     GL_STREAM_DRAW);
    }
    if (!staging_.empty())
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(staging_.size() * sizeof(MeshInstance)),
                        staging_.data());
}

// Draws one batch for each shape that has instances and moves `first` past them. Counts of 3, 0
// and 5 from `first` 0 draw at 0 and 3, return 2 calls and leave `first` at 8, where the next
// group begins.
int Renderer::DrawByShape(const std::array<std::vector<MeshInstance>, ShapeMeshes::kShapeCount>& byShape,
                          std::size_t& first) {
    int calls = 0;
    for (int s = 0; s < ShapeMeshes::kShapeCount; ++s) {
        const std::size_t count = byShape[static_cast<std::size_t>(s)].size();
        if (count == 0) continue;
        meshes_.Draw(static_cast<MeshShape>(s), instances_, first, count);
        first += count;
        ++calls;
    }
    return calls;
}

// Draws the meshes into the viewport and framebuffer already set, from the instances
// UploadInstances put up, so it can run several times a frame with different cameras. The caller
// clears the depth beforehand. Depth writes are off and blending is on when it returns.
int Renderer::DrawWorld(const Camera& camera, ScreenSize screen, bool withSky) {
    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 projection = camera.ProjectionMatrix();
    const glm::mat4 viewProjection = projection * view;
    const glm::vec3 eye = camera.transform().Position();
    // Without a light the colour stays black, leaving the ambient and rim terms. The direction is
    // normalised here because the fragment shader uses it as it comes.
    glm::vec3 direction(0.0f, -1.0f, 0.0f), color(0.0f);
    if (const DirectionalLight* light = list_.Light()) {
        direction = glm::normalize(light->Direction());
        color = glm::vec3(light->Color()) * light->Intensity();
    }
    const RenderSettings* settings = list_.Settings();
    const glm::vec3 ambient = settings ? glm::vec3(settings->Ambient()) : glm::vec3(0.2f);
    const glm::vec3 rim = RimColor(settings);
    meshProgram_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(lightDirection_, 1, &direction[0]);
    glUniform3fv(lightColor_, 1, &color[0]);
    glUniform3fv(ambient_, 1, &ambient[0]);
    glUniform3fv(eye_, 1, &eye[0]);
    glUniform3fv(rimColor_, 1, &rim[0]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(ShapeMeshes::kFrontFacesClockwise ? GL_CW : GL_CCW);

    std::size_t first = 0;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    int calls = DrawByShape(list_.Opaque(), first);
    // The sky after the opaque shapes, behind them: the pixels they cover cost nothing more.
    if (withSky && settings && settings->Sky()) {
        calls += sky_.Draw(*settings->Sky(), view, projection, screen, list_.Time());
        // The blended shapes below need the mesh program current again; its uniforms keep their
        // values across the switch.
        meshProgram_.Use();
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended shapes are still hidden by opaque ones in front, but do not write depth, so one
    // see-through surface cannot hide another drawn after it.
    glDepthMask(GL_FALSE);
    const std::vector<BlendedInstance>& blended = list_.Blended();
    // Only neighbours of the same shape are joined, which keeps the list's order for blending:
    // shapes A, A, B, A make three draws, at 0, 2 and 3. `first` already stands past the opaque
    // instances.
    for (std::size_t i = 0; i < blended.size();) {
        std::size_t run = 1;
        while (i + run < blended.size() && blended[i + run].shape == blended[i].shape) ++run;
        meshes_.Draw(blended[i].shape, instances_, first + i, run);
        i += run;
        ++calls;
    }
    return calls;
}

void Renderer::BakeAllGlyphs() { BakeLaterGlyphs(std::numeric_limits<std::size_t>::max()); }

// Bakes up to `count` waiting letters and sends only the atlas rows that changed, full width, to
// the texture. It returns early when nothing waits or nothing was baked.
void Renderer::BakeLaterGlyphs(std::size_t count) {
    if (!font_->Waiting() || !font_->BakeLater(count, atlas_)) return;
    const Atlas::Rows rows = atlas_.TakeChanged();
    if (rows.count == 0) return;
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Four bytes a pixel: row 10 of an atlas 512 wide starts at byte 20480.
    const std::size_t offset = static_cast<std::size_t>(rows.first) * static_cast<std::size_t>(atlas_.Width()) * 4;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, atlas_.Width(), rows.count, GL_RGBA, GL_UNSIGNED_BYTE,
                    atlas_.Pixels().data() + offset);
}

// Collecting comes before everything that reads the list, and the upload before any mesh is drawn.
// Without a main camera the world and glow are skipped, yet the screen is still cleared and the UI
// drawn.
FrameStats Renderer::Draw(const Scene& scene, ScreenSize screen, const UiOverlay* overlay) {
    FrameStats stats;
    BakeLaterGlyphs(kLaterGlyphsPerFrame);
    list_.Collect(scene);
    UploadInstances();
    const Camera* camera = list_.MainCamera();
    if (camera) {
        // Must precede DrawGlow, which draws the particles and marks where they are.
        billboards_.Prepare(list_);
        stats.drawCalls += DrawGlow(*camera, screen);
    }
    // The glow pass leaves its own framebuffer and a smaller viewport behind.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.width, screen.height);
    // glClear respects the depth mask, and DrawWorld turns it off; without this line the old depth
    // would survive the clear.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) {
        stats.drawCalls += DrawWorld(*camera, screen, true);
        stats.drawCalls += billboards_.Draw(camera->ViewMatrix(), camera->ProjectionMatrix(), atlasTexture_);
        // After everything in the world but before the UI, so that light spills over the scene and
        // not over the text.
        stats.drawCalls += glow_.AddOver();
    }
    stats.meshes = list_.MeshCount();
    uiList_.Clear();
    for (const Canvas* canvas : list_.Canvases()) uiList_.AddCanvas(*canvas);
    // The UI is laid out on the scene's screen, which the viewport stretches to the framebuffer.
    if (overlay) overlay->AddTo(uiList_, scene.Screen());
    stats.uiQuads = uiList_.Quads().size();
    stats.drawCalls += DrawUi(scene, screen);
    return stats;
}

// Fills and blurs the glow's target; nothing reaches the screen until AddOver. The glowing
// instances start at `glowFirst_`, past the opaque and blended ones.
int Renderer::DrawGlow(const Camera& camera, ScreenSize screen) {
    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 projection = camera.ProjectionMatrix();
    const glm::mat4 viewProjection = projection * view;
    const glm::vec3 eye = camera.transform().Position();
    glow_.Begin(screen);
    glowProgram_.Use();
    glUniformMatrix4fv(glowViewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(glowEye_, 1, &eye[0]);
    // No depth in the target: light adds up in any order, and what glows is rarely hidden from
    // a camera above the lane.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Plain addition: overlapping lights sum, up to the limit of the target's format.
    glBlendFunc(GL_ONE, GL_ONE);
    std::size_t first = glowFirst_;
    int calls = DrawByShape(list_.Glowing(), first);
    calls += billboards_.DrawParticles(view, projection, atlasTexture_);
    CoverGlow(viewProjection);
    return calls + glow_.Blur();
}

// Tells the glow pass where light may lie, from the box of each glowing mesh and particle.
// Whatever is drawn into the target needs a box here too, or its halo may be missing where no
// other box covers it.
void Renderer::CoverGlow(const glm::mat4& viewProjection) {
    for (int s = 0; s < ShapeMeshes::kShapeCount; ++s) {
        const auto shape = static_cast<MeshShape>(s);
        for (const MeshInstance& instance : list_.Glowing()[static_cast<std::size_t>(s)])
            glow_.Cover(viewProjection, instance.model, meshes_.Low(shape), meshes_.High(shape));
    }
    // A particle's light is a disc (or, drawn out, an ellipse) within its square, which faces
    // the eye: within half its longer side of its centre.
    for (const Billboard& particle : billboards_.Particles()) {
        // A streak 1 wide and 3 long gets a box reaching 1.5 each way, large enough however it is
        // turned.
        const float radius = 0.5f * std::max(particle.size.x, particle.size.y);
        glow_.Cover(viewProjection, glm::translate(glm::mat4(1.0f), particle.centre), glm::vec3(-radius),
                    glm::vec3(radius));
    }
}

// Interleaves UI quads with views of the world set among them. With 10 quads and one view whose
// `firstQuadOver` is 4, quads 0 to 3 are drawn, then the view, then 4 to 9. The views must come
// with `firstQuadOver` never decreasing, or the subtraction would wrap around.
int Renderer::DrawUi(const Scene& scene, ScreenSize screen) {
    const std::span<const UiQuad> quads = uiList_.Quads();
    const ScreenSize layout = scene.Screen();
    // Framebuffer pixels per layout unit: a layout 800 wide on a framebuffer of 1600 gives 2. The
    // floor of 1 avoids dividing by zero for an empty layout.
    const glm::vec2 stretch{static_cast<float>(screen.width) / static_cast<float>(std::max(layout.width, 1)),
                            static_cast<float>(screen.height) / static_cast<float>(std::max(layout.height, 1))};
    int calls = 0;
    std::size_t drawn = 0;
    for (const UiDrawList::View& view : uiList_.Views()) {
        calls += ui_.Draw(quads.subspan(drawn, view.firstQuadOver - drawn), layout, atlasTexture_);
        drawn = view.firstQuadOver;
        // Both edges are rounded, not the size, so views that share an edge meet without a gap: an
        // edge at 3 stretched by 1.2 lands on pixel 4 for both.
        const glm::ivec2 min = glm::round(view.rect.min * stretch);
        const glm::ivec2 size = glm::ivec2(glm::round(view.rect.max * stretch)) - min;
        // `drawn` has already moved on, so skipping an empty view neither loses nor repeats quads.
        if (size.x <= 0 || size.y <= 0) continue;
        // The view keeps to its rectangle and to its own depth: the lane's depth is not its.
        glEnable(GL_SCISSOR_TEST);
        glScissor(min.x, min.y, size.x, size.y);
        glViewport(min.x, min.y, size.x, size.y);
        // The mask may be off after an earlier DrawWorld. The clear is held to the rectangle by
        // the scissor, not the viewport, and leaves colour alone so the quads beneath still show
        // behind the view.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        calls += DrawWorld(*view.camera, {size.x, size.y}, false);
        // Left on, the scissor would cut off the remaining quads and the next frame's clear.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, screen.width, screen.height);
    }
    // The quads over the last view, or all of them when there are no views.
    return calls + ui_.Draw(quads.subspan(drawn), layout, atlasTexture_);
}
