#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "app/render/BillboardRenderer.hpp"
#include "app/render/DrawList.hpp"
#include "app/render/Gl.hpp"
#include "app/render/GlowPass.hpp"
#include "app/render/MeshLibrary.hpp"
#include "app/render/ShaderProgram.hpp"
#include "app/render/SkyRenderer.hpp"
#include "app/render/UiRenderer.hpp"
#include "app/text/Atlas.hpp"
#include "app/text/FontAtlas.hpp"
#include "app/text/FontFiles.hpp"
#include "app/ui/PictureBook.hpp"
#include "app/ui/UiDrawList.hpp"
#include "game/core/Language.hpp"
#include "platform/core/ScreenSize.hpp"

class Button;
class Camera;
class Scene;
class UiOverlay;

struct FrameStats {
    int drawCalls = 0;
    std::size_t meshes = 0;
    std::size_t uiQuads = 0;
};

// Draws whatever the scene holds, in one walk over it per frame: the opaque meshes in one
// instanced call per shape, the sky behind them, the see-through meshes far to near, particles
// and sprites, the glow of what gives off light (GlowPass), then the UI tree, and in it, where a raw image shows a
// camera's view, the meshes as that camera sees them, in the image's rectangle, over what the UI drew before it and
// under what it draws after. Once warm a frame allocates nothing: every list keeps its memory.
class Renderer {
public:
    // Needs a current context; a font that cannot be read throws std::runtime_error.
    // `first`: the language whose letters the first frames need; the others' follow a few a frame.
    Renderer(GlApi api, const FontFiles& fonts, Language first);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Every letter still waiting now, for a frame that must show them all (each frame draws a few
    // more of them by itself).
    void BakeAllGlyphs();

    // Into the current framebuffer, `screen` pixels large: the scene as its own screen size lays
    // it out, stretched to fill when the two differ. `overlay` (may be null) goes on top.
    FrameStats Draw(const Scene& scene, ScreenSize screen, const UiOverlay* overlay);
    // Before each Draw, for the UI's own motions: see UiDrawList::Animate.
    void AnimateUi(double now, const Button* held) { uiList_.Animate(now, held); }

    // Waits until the GPU has drawn everything: for measuring, and for the window's pacer, which
    // sleeps until the swap only once the frame's GL work is done.
    void Finish() const { glFinish(); }

private:
    // The meshes as `camera` sees them, and the sky behind them if `withSky`; returns the draw
    // calls made.
    int DrawWorld(const Camera& camera, ScreenSize screen, bool withSky);
    // One instanced draw a shape of `byShape`, whose instances lie in the instance buffer from
    // `first` on in shape order; `first` moves past them. Returns the draws made.
    int DrawByShape(const std::array<std::vector<MeshInstance>, ShapeMeshes::kShapeCount>& byShape, std::size_t& first);
    // This frame's instances into the instance buffer, for every camera's view.
    void UploadInstances();
    // What glows, into the glow's target, blurred there; before anything else, so that the
    // window's framebuffer is drawn in one go (a tiled rasteriser pays for every switch).
    int DrawGlow(const Camera& camera, ScreenSize screen);
    // Tells the glow where this frame's glowing shapes and particles lie on the screen.
    void CoverGlow(const glm::mat4& viewProjection);
    // The UI's quads with the views of the cameras that raw images show in between.
    int DrawUi(const Scene& scene, ScreenSize screen);
    // The letters still waiting, `count` at a time, and the atlas rows they change.
    void BakeLaterGlyphs(std::size_t count);

    // Tall enough for both faces' glyphs of every language the texts are in, and the pictures.
    Atlas atlas_{1024, 1024};
    PictureBook pictures_{atlas_};
    std::unique_ptr<FontAtlas> font_;
    GLuint atlasTexture_ = 0;
    MeshLibrary meshes_;
    ShaderProgram meshProgram_;
    GLint viewProjection_, lightDirection_, lightColor_, ambient_, eye_, rimColor_;
    ShaderProgram glowProgram_;
    GLint glowViewProjection_, glowEye_;
    GlowPass glow_;
    std::size_t glowFirst_ = 0;  // where the glowing instances begin in the instance buffer
    GLuint instances_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::vector<MeshInstance> staging_;
    SkyRenderer sky_;
    BillboardRenderer billboards_;
    UiRenderer ui_;
    DrawList list_;
    UiDrawList uiList_;
};
