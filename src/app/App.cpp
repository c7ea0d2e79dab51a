#include "App.hpp"

#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <thread>

#include "ButtonDispatch.hpp"
#include "FontFiles.hpp"
#include "PointerInput.hpp"
#include "Screenshot.hpp"
#include "SoundOutputAl.hpp"
#include "game/content/Game.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/save/SaveManager.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/save/SaveFolder.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/save/BrowserStorageMedium.hpp"
#endif
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"

namespace {
using SteadyClock = std::chrono::steady_clock;

constexpr float kScreenshotStep = 1.0f / 60.0f;
constexpr double kScreenshotPressAt = 1.0;
constexpr int kPausedFrameRate = 20;

double Milliseconds(SteadyClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
}  // namespace

App::App(const CommandLine& options) : options_(options) {
    const bool screenshot = !options_.screenshot.empty();
    std::filesystem::path saveDir = options_.saveDir;
    if (saveDir.empty() && screenshot) {
        // A picture never touches the player's progress, and shows a player past the tutorial,
        // whose lane is busy.
        scratch_ = std::make_unique<ScratchFolder>();
        saveDir = scratch_->Path();
        PlayerInfo.tutorialWas = true;
    }
#ifdef __EMSCRIPTEN__
    // A page has no folder of its own that outlives it: the save lives in the browser's storage.
    store_ = std::make_unique<SaveStore>(std::make_unique<BrowserStorageMedium>());
#else
    store_ = std::make_unique<SaveStore>(saveDir.empty() ? SaveFolder::FromEnvironment() : saveDir);
#endif
    // Before the window: without its font the game cannot be played, and says so without a flash.
    const std::optional<FontFiles> fonts = FontFiles::Locate();
    if (!fonts) throw std::runtime_error("no DejaVu Sans font found (install fonts-dejavu-core)");
    window_ = std::make_unique<Window>(Window::Options{options_.width, options_.height, options_.fullscreen}, *this);
    renderer_ = std::make_unique<Renderer>(window_->Api(), *fonts);
    game_ = std::make_unique<Game>(GameServices{device_, *store_, options_.developerKeys}, options_.seed);
    Scene& scene = game_->scene();
    if (screenshot) {
        auto script = std::make_unique<ScriptedInput>();
        script_ = script.get();
        scene.SetInputSource(std::move(script));
    } else {
        auto pointer = std::make_unique<PointerInput>();
        pointer_ = pointer.get();
        scene.SetInputSource(std::move(pointer));
    }
    if (SoundMixer* mixer = scene.FindComponent<SoundMixer>()) {
        std::unique_ptr<SoundOutputAl> output = SoundOutputAl::Open();
        sound_ = output.get();
        if (output) mixer->SetOutput(std::move(output));
    }
    buttons_ = std::make_unique<ButtonDispatch>(game_->UiCanvas());
    scene.SetDrawHook([this] { DrawFrame(); });
    UpdateScreen();
}

App::~App() = default;

int App::Run() {
    const int code = options_.screenshot.empty() ? Play() : TakeScreenshot();
    if (options_.frameStats) std::puts(report_.Json(screen_, window_->Description()).c_str());
    return code;
}

void App::UpdateScreen() {
    const ScreenSize pixels = window_->Pixels();
    if (pixels.width <= 0 || pixels.height <= 0) return;  // minimised: keep the last size
    if (pixels.width == screen_.width && pixels.height == screen_.height) return;
    screen_ = pixels;
    game_->scene().SetScreen(screen_);
}

void App::DrawFrame() {
    const SteadyClock::time_point start = SteadyClock::now();
    lastFrame_ = renderer_->Draw(game_->scene(), screen_, paused_ ? this : nullptr);
    if (options_.frameStats) renderer_->Finish();
    lastDrawMs_ = Milliseconds(SteadyClock::now() - start);
}

int App::Play() {
    window_->SetSwapInterval(1);
    lastFrameStart_ = SteadyClock::now();
    while (!window_->ShouldClose()) {
        Frame();
        const int rate = paused_ ? kPausedFrameRate : game_->scene().Time().targetFrameRate;
        std::this_thread::sleep_until(clock_.NextStart(SteadyClock::now(), rate));
    }
    // While the scene still stands; without it, what the player did since the last save (cash
    // banked in the two seconds before the restart saves, say) would leave with the window.
    game_->Saves().SaveGame();
    return 0;
}

void App::Frame() {
    Scene& scene = game_->scene();
    window_->PollEvents();
    UpdateScreen();
    const SteadyClock::time_point start = SteadyClock::now();
    if (lastFrameStart_ == SteadyClock::time_point{}) lastFrameStart_ = start;
    const float delta = static_cast<float>(std::chrono::duration<double>(start - lastFrameStart_).count());
    lastFrameStart_ = start;
    if (paused_) {
        DrawFrame();
    } else {
        scene.Tick(delta);
        buttons_->Update(scene.Input());
        if (options_.frameStats)
            report_.Add(Milliseconds(SteadyClock::now() - start), lastDrawMs_, lastFrame_.drawCalls, lastFrame_.meshes);
    }
    window_->SwapBuffers();
}

int App::TakeScreenshot() {
    Scene& scene = game_->scene();
    window_->SetSwapInterval(0);
    bool pressed = false, released = false;
    while (!window_->ShouldClose()) {
        window_->PollEvents();
        if (!options_.idle && !pressed && scene.Time().time >= kScreenshotPressAt) {
            script_->SetPointer(true, game_->HoldButton().GetComponent<ElementRect>()->ScreenPosition());
            pressed = true;
        } else if (pressed && !released) {
            script_->ReleasePointer();
            released = true;
        }
        const SteadyClock::time_point start = SteadyClock::now();
        scene.Tick(kScreenshotStep);
        buttons_->Update(scene.Input());
        if (options_.frameStats)
            report_.Add(Milliseconds(SteadyClock::now() - start), lastDrawMs_, lastFrame_.drawCalls, lastFrame_.meshes);
        if (scene.Time().time + 1e-6 >= options_.after) {
            // Read before the swap: the back buffer holds the frame just drawn.
            const bool written = Screenshot::WritePng(options_.screenshot, screen_, Screenshot::Read(screen_));
            return written ? 0 : 1;
        }
        window_->SwapBuffers();
    }
    Log::Line("the window was closed before the screenshot");
    return 1;
}

void App::SetPaused(bool paused) {
    if (paused == paused_ || !options_.screenshot.empty()) return;
    paused_ = paused;
    pausedWhileHidden_ = false;
    // A browser draws no frames while its page is hidden: the game goes on from where it stopped,
    // not a long frame later.
    if (!paused) lastFrameStart_ = SteadyClock::now();
    if (sound_) sound_->SetPaused(paused);
}

void App::OnKey(WindowKey key) {
    switch (key) {
        case WindowKey::Escape:
        case WindowKey::P:
            SetPaused(!paused_);
            return;
        case WindowKey::M:
            if (sound_) sound_->SetMuted(!sound_->Muted());
            return;
        case WindowKey::F11:
            window_->ToggleFullscreen();
            return;
        case WindowKey::C:
        case WindowKey::S:
        case WindowKey::Space:
            if (pointer_ && !paused_)
                pointer_->PressKey(key == WindowKey::C ? Key::C : key == WindowKey::S ? Key::S : Key::Space);
            return;
    }
}

void App::OnPointerButton(bool down) {
    if (!pointer_) return;
    if (paused_ && down) {
        // The click that ends the pause is not the game's.
        SetPaused(false);
        return;
    }
    pointer_->SetButton(down);
}

void App::OnPointerMove(glm::vec2 windowPoint) {
    if (pointer_) pointer_->MoveTo(windowPoint, window_->Size(), screen_);
}

void App::OnFocus(bool focused) {
    if (!focused) SetPaused(true);
}

void App::OnVisible(bool visible) {
    // A hidden page may be closed or discarded without another word: save while it still can.
    if (!visible) game_->Saves().SaveGame();
    if (!visible && !paused_) {
        SetPaused(true);
        pausedWhileHidden_ = true;
    } else if (visible && pausedWhileHidden_) {
        SetPaused(false);
    }
}

void App::AddTo(UiDrawList& list, ScreenSize screen) const {
    const PixelRect whole = Canvas::ScreenRectFor(screen);
    const float scale = Canvas::ScaleFor(screen);
    PictureStyle dim;
    list.AddPicture(dim, whole, {0.0f, 0.0f, 0.05f, 0.65f}, scale);
    const glm::vec2 centre = whole.Size() * 0.5f;
    auto line = [&](const char* text, float y, float height) {
        const PixelRect rect{{0.0f, centre.y + (y - height * 0.5f) * scale},
                             {whole.max.x, centre.y + (y + height * 0.5f) * scale}};
        list.AddText(text, rect, glm::vec4(1.0f), scale, TextAlign::Center);
    };
    line("<b>Paused</b>", 80.0f, 200.0f);
    line("click, P or Esc to play on", -60.0f, 90.0f);
    line(sound_ && sound_->Muted() ? "M: sound on" : "M: mute", -150.0f, 80.0f);
}
