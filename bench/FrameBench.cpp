// Drawing one frame of the busiest lane the game can show, in a real window: every pooled lane
// object out on the screen at once and the explosions playing, over the sky, with the HUD up.
// Needs a display; under a virtual one Mesa draws with llvmpipe on the CPU:
//   xvfb-run -a -s "-screen 0 1200x2000x24" build/bench/bench_frame --benchmark_filter=540
//   LP_NUM_THREADS=1 taskset -c 0 xvfb-run -a -s "-screen 0 1200x2000x24" build/bench/bench_frame
//   --benchmark_filter=540
// One size a process (540, then 1080): a second window does not open under xvfb-run.
// Reports milliseconds per frame (drawing and the GPU's work finished; CPU: of all the process's
// threads, llvmpipe's among them, which a busy machine disturbs less), draw calls, meshes and
// heap allocations per frame.
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.hpp"
#include "LaneFill.hpp"
#include "app/render/GlowPass.hpp"
#include "app/render/Renderer.hpp"
#include "app/text/FontFiles.hpp"
#include "app/window/Window.hpp"
#include "game/content/Game.hpp"
#include "game/content/GameSession.hpp"
#include "game/core/PlayerInfo.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/ElementRect.hpp"

namespace {
constexpr float kDelta = 1.0f / 60.0f;

class NoEvents final : public WindowEvents {
public:
    void OnKey(WindowKey, KeyChange) override {}
    void OnPointerButton(bool) override {}
    void OnPointerMove(glm::vec2) override {}
    void OnFocus(bool) override {}
    void OnVisible(bool) override {}
    void OnGraphicsLost(bool) override {}
};

std::unique_ptr<Window> OpenWindow(benchmark::State& state, ScreenSize screen, WindowEvents& events) {
    try {
        return std::make_unique<Window>(Window::Options{screen.width, screen.height, false}, events);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return nullptr;
    }
}

void DrawBusyLane(benchmark::State& state) {
    const ScreenSize screen{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    NoEvents events;
    const std::unique_ptr<Window> window = OpenWindow(state, screen, events);
    if (!window) return;
    const std::optional<FontFiles> fonts = FontFiles::Locate();
    if (!fonts) {
        state.SkipWithError("no DejaVu Sans font found");
        return;
    }
    Renderer renderer(window->Api(), *fonts, Language::English);
    ScratchFolder folder;
    Device device;
    SaveStore store(folder.Path());
    GameSession launch;
    PlayerInfo.tutorialWas = true;
    Game& game = launch.Start({device, store}, 1);
    Scene& scene = game.scene();
    auto input = std::make_unique<ScriptedInput>();
    ScriptedInput& pointer = *input;
    scene.SetInputSource(std::move(input));
    scene.SetScreen(window->Pixels());
    scene.Tick(kDelta);
    pointer.SetPointer(true, game.HoldButton().GetComponent<ElementRect>()->ScreenPosition());
    scene.Tick(kDelta);
    pointer.ReleasePointer();
    for (int i = 0; i < 360; ++i) scene.Tick(kDelta);  // past the load screen, the header shown
    LaneFill(game).Fill();
    for (int i = 0; i < 20; ++i) scene.Tick(kDelta);  // the bursts spread

    FrameStats stats;
    for (int i = 0; i < 30; ++i) stats = renderer.Draw(scene, scene.Screen(), nullptr);  // warm
    // Counted outside the timed loop, which allocates a little of its own.
    constexpr int kCounted = 120;
    const std::size_t before = AllocationCounter::Count();
    for (int i = 0; i < kCounted; ++i) stats = renderer.Draw(scene, scene.Screen(), nullptr);
    const std::size_t allocations = AllocationCounter::Count() - before;
    renderer.Finish();
    for (auto _ : state) {
        stats = renderer.Draw(scene, scene.Screen(), nullptr);
        renderer.Finish();
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["meshes"] = static_cast<double>(stats.meshes);
    state.counters["ui_quads"] = static_cast<double>(stats.uiQuads);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kCounted;
    state.SetLabel(window->Description());
}
BENCHMARK(DrawBusyLane)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(600);

// The glow's own passes as if light could be anywhere: clearing its target, the blur, and the add
// over the whole (cleared) window, which is the part that grows with the screen. What glows costs
// on top; where nothing glows, the add costs nothing.
void GlowPasses(benchmark::State& state) {
    const ScreenSize screen{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    NoEvents events;
    const std::unique_ptr<Window> window = OpenWindow(state, screen, events);
    if (!window) return;
    GlowPass glow(window->Api());
    const auto draw = [&] {
        glow.Begin(screen);
        glow.CoverAll();
        glow.Blur();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screen.width, screen.height);
        glClear(GL_COLOR_BUFFER_BIT);
        glow.AddOver();
        glFinish();
    };
    for (int i = 0; i < 30; ++i) draw();
    for (auto _ : state) draw();
    const ScreenSize target = GlowPass::TargetSize(screen);
    state.counters["target_pixels"] = static_cast<double>(target.width * target.height);
}
BENCHMARK(GlowPasses)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(600);
}  // namespace

BENCHMARK_MAIN();
