#include "app/App.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/audio/SoundOutputAl.hpp"
#include "app/browser/BrowserVibration.hpp"  // the browser's; here for the type the desktop holds none of
#include "app/input/ControlPointer.hpp"
#include "app/input/PointerInput.hpp"
#include "app/render/Screenshot.hpp"
#include "app/text/FontFiles.hpp"
#include "app/ui/PictureBook.hpp"
#include "app/window/WindowSession.hpp"
#include "game/content/Game.hpp"
#include "game/content/UiStyle.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/core/Texts.hpp"
#include "game/save/SaveManager.hpp"
#include "game/ui/ScreenFlow.hpp"
#include "platform/audio/SoundMixer.hpp"
#ifdef __EMSCRIPTEN__
#include "game/core/GameEvents.hpp"
#include "platform/browser/BrowserStorageMedium.hpp"
#endif
#include "platform/core/Log.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/device/SystemLanguage.hpp"
#include "platform/save/MemoryMedium.hpp"
#include "platform/save/SaveFolder.hpp"
#include "platform/save/SaveFolderMedium.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Popup.hpp"
#include "sim/PicturedScreen.hpp"
#include "sim/ReplayReader.hpp"
#include "sim/Session.hpp"

namespace {
using SteadyClock = std::chrono::steady_clock;

constexpr float kScreenshotStep = 1.0f / 60.0f;
constexpr double kScreenshotPressAt = 1.0;
constexpr int kPausedFrameRate = 20;
// The demo's bot looks at the hold screen (the last run's results) this long before a run.
constexpr double kDemoHoldWait = 3.0;
// The line over the game in a demo or a replay, in reference units.
constexpr float kBannerHeight = 70.0f;
// The keys' focus: a ring this far outside the focused button and this wide, reference units.
constexpr float kFocusMargin = 10.0f;
constexpr float kFocusWidth = 9.0f;
constexpr glm::vec4 kFocusColor = UiStyle::kGold;

double Milliseconds(SteadyClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Ctrl-C or a kill in the terminal closes the window as its close button does, so that a
// recording gets its closing line.
volatile std::sig_atomic_t closeAsked = 0;
extern "C" void AskToClose(int) { closeAsked = 1; }
}  // namespace

void PrintLine(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

App::App(const CommandLine& options) : options_(options), pointer_(std::make_unique<PointerInput>()) {
    const bool screenshot = !options_.screenshot.empty();
    std::optional<ReplayFormat::Recording> recording;
    if (!options_.replay.empty()) recording = ReplayReader::Load(options_.replay);
    // A recorded session starts from a fresh save on a set date, as its replay will.
    const bool recorded = recording || !options_.record.empty();
    std::filesystem::path saveDir = options_.saveDir;
    if (saveDir.empty() && (screenshot || recorded)) {
        // Neither a picture nor a recording touches the player's progress.
        scratch_ = std::make_unique<ScratchFolder>();
        saveDir = scratch_->Path();
        // A picture shows a player past the tutorial, whose lane is busy.
        if (screenshot && !recording) PlayerInfo.tutorialWas = true;
        // The daily lane is flown past the tutorial, as it was recorded.
        if (recording && !recording->header.lane.empty()) PlayerInfo.tutorialWas = true;
    }
    if (recorded) Session::KeepToOneDate(device_);
    device_.SetLanguage(SystemLanguage::Current());
#ifdef __EMSCRIPTEN__
    // A page has no folder of its own that outlives it: the save lives in the browser's storage.
    store_ = std::make_unique<SaveStore>(std::make_unique<BrowserStorageMedium>());
#else
    // Locked: a second window on the same folder plays without saving (and says so) until the
    // player takes the save over.
    store_ = std::make_unique<SaveStore>(std::make_unique<SaveFolderMedium>(
        saveDir.empty() ? SaveFolder::FromEnvironment() : saveDir, SaveFolderMedium::Sharing::Locked));
#endif
    // Before the window: without its font the game cannot be played, and says so without a flash.
    fonts_ = FontFiles::Locate();
    if (!fonts_) throw std::runtime_error("no DejaVu Sans font found (install fonts-dejavu-core)");
    window_ = std::make_unique<Window>(Window::Options{options_.width, options_.height, options_.fullscreen}, *this);
    // A demo's bot plays on progress of its own, in memory, until it hands the ship over: what it
    // earns, unlocks and achieves is never the player's.
    const bool demo = options_.autopilot && !screenshot && !recorded;
    if (demo) demoStore_ = std::make_unique<SaveStore>(std::make_unique<MemoryMedium>());
    const int stage = recording ? recording->header.stage : options_.stage;
    Scene& scene =
        game_
            .Start(GameServices{device_, demo ? *demoStore_ : *store_, options_.developerKeys, 1, stage, &sharing_},
                   recording ? recording->header.seed : options_.seed)
            .scene();
#ifdef __EMSCRIPTEN__
    if (GameEvents* events = scene.FindComponent<GameEvents>())
        vibration_ = std::make_unique<BrowserVibration>(*events);
#endif
    UpdateScreen();
    fixedScreen_ = recorded;
    // A window's session has no run count or time limit: it lasts until the window closes.
    ReplayFormat::Header header{options_.seed, 0, true, 0.0, options_.stage, scene.Screen(), {}};
    if (recording) {
        header = recording->header;
        scene.SetScreen(header.screen);
    }
    WindowSession::Options play;
    play.autopilot = options_.autopilot;
    play.demoHoldWait = screenshot ? 0.0 : kDemoHoldWait;
    play.replay = std::move(recording);
    play.replaySource = options_.replay;
    play.record = options_.record;
    if (demo)
        play.handOver = [this] {
            game().Saves().UseStore(*store_);
            if (ScreenFlow::instance) ScreenFlow::instance->CloseResults();
        };
    // The lines a headless replay of the session prints, to compare.
    if (recorded && !screenshot) play.emit = PrintLine;
    const bool replaying = play.replay.has_value();
    session_ = std::make_unique<WindowSession>(game(), header, std::move(play));
    if (!replaying) controls_ = std::make_unique<ControlPointer>(game());
    settingsButtons_ = std::make_unique<ButtonDispatch>(game().UiCanvas());
    scene.SetDrawHook([this] {
        if (session_->Drawing()) DrawFrame();
    });
}

App::~App() = default;

int App::Run() {
    const int code = options_.screenshot.empty() ? Play() : TakeScreenshot();
    session_->Finish();
    if (options_.frameStats) std::puts(report_.Json(screen_, window_->Description()).c_str());
    return code;
}

void App::UpdateScreen() {
    const ScreenSize pixels = window_->Pixels();
    if (pixels.width <= 0 || pixels.height <= 0) return;  // minimised: keep the last size
    screen_ = pixels;
    if (window_->Sideways())
        GoAway(kSideways);
    else
        ComeBack(kSideways);
    if (fixedScreen_) return;
    game().scene().SetScreen(screen_);
    game().scene().SetSafeArea(window_->SafeArea());
}

void App::DrawFrame() {
    if (!HaveRenderer()) return;
    const SteadyClock::time_point start = SteadyClock::now();
    renderer_->AnimateUi(std::chrono::duration<double>(start - started_).count(), session_->HeldButton());
    lastFrame_ = renderer_->Draw(game().scene(), screen_, this);
    if (options_.frameStats) renderer_->Finish();
    lastDrawMs_ = Milliseconds(SteadyClock::now() - start);
}

int App::Play() {
    // The clock alone paces the frames: a swap that also waited for the display's refresh would
    // fight it, and a virtual display (Xvfb) has no refresh to wait for.
    window_->SetSwapInterval(0);
    std::signal(SIGINT, AskToClose);
    std::signal(SIGTERM, AskToClose);
    lastFrameStart_ = SteadyClock::now();
    while (!window_->ShouldClose() && !closeAsked) {
        OpenSoundAfterFirstFrame();
        Step();
        // The picture whole before the wait, so that the swap puts it on the screen when it is due.
        if (renderer_) renderer_->Finish();
        const int rate = playing_ ? game().scene().Time().targetFrameRate : kPausedFrameRate;
        FrameClock::WaitUntil(clock_.NextStart(SteadyClock::now(), rate));
        window_->SwapBuffers();
        const SteadyClock::time_point shown = SteadyClock::now();
        if (options_.frameStats && playing_ && lastShown_ != SteadyClock::time_point{})
            report_.AddInterval(Milliseconds(shown - lastShown_), 1000.0 / rate);
        lastShown_ = playing_ ? shown : SteadyClock::time_point{};
    }
    // While the scene still stands: a run whose double-cash offer is still open is banked as
    // declined, and whatever else changed since the last save goes with it.
    game().Manager().BankOpenOffer();
    game().Saves().SaveGame();
    return 0;
}

void App::Frame() {
    OpenSoundAfterFirstFrame();
    Step();
    window_->SwapBuffers();
}

void App::OpenSoundAfterFirstFrame() {
    // Opening the device (in the browser, an audio context) takes a while: the first frame shows
    // without waiting for it, and the game is silent for that one frame.
    if (framesShown_ > 1 || framesShown_++ == 0) return;
    // A browser lets a page's audio start only after a gesture it counts: opened before, the
    // device would stay silent (and the browser warn). Asked again next frame.
    if (!window_->SoundAllowed()) {
        framesShown_ = 1;
        return;
    }
    SoundMixer* mixer = game().scene().FindComponent<SoundMixer>();
    if (!mixer) return;
    std::unique_ptr<SoundOutputAl> output = SoundOutputAl::Open();
    sound_ = output.get();
    if (!output) return;
    output->SetPaused(!playing_);
    output->SetMuted(muted_);
    mixer->SetOutput(std::move(output));
}

void App::Step() {
    window_->PollEvents();
    UpdateScreen();
    const SteadyClock::time_point start = SteadyClock::now();
    pause_.Update(Now());
    if (settingsOpen_ && !SettingsOverPause()) settingsOpen_ = false;  // its Back closed it
    if (pause_.Playing() != playing_) {
        playing_ = pause_.Playing();
        if (sound_) sound_->SetPaused(!playing_);
        // A browser draws no frames while its page is hidden: the game goes on from where it
        // stopped, not a long frame later.
        lastFrameStart_ = start;
    }
    if (lastFrameStart_ == SteadyClock::time_point{}) lastFrameStart_ = start;
    const double delta = std::chrono::duration<double>(start - lastFrameStart_).count();
    lastFrameStart_ = start;
    if (!playing_) {
        DrawFrame();
    } else {
        if (controls_) pointer_->HoldAt(controls_->Frame(window_->Gamepad()));
        if (!session_->Play(delta, pointer_->Poll())) DrawFrame();
        played_ = true;
        if (options_.frameStats)
            report_.Add(Milliseconds(SteadyClock::now() - start), lastDrawMs_, lastFrame_.drawCalls, lastFrame_.meshes);
    }
    // Before the swap, which Play and Frame leave to follow: the frame just drawn is still there
    // to read back.
    sharing_.Deliver(screen_, device_);
}

int App::TakeScreenshot() {
    Scene& scene = game().scene();
    window_->SetSwapInterval(0);
    // The player of a plain picture: a press on the hold button after the first second.
    const bool pressing = !options_.show && !options_.idle && !options_.autopilot && options_.replay.empty();
    std::optional<PicturedScreen> shown;
    if (options_.show) shown.emplace(game(), *options_.show);
    ScriptedInput finger;
    bool pressed = false, released = false;
    while (!window_->ShouldClose()) {
        window_->PollEvents();
        if (shown) {
            shown->Step(finger);
        } else if (pressing && !pressed && scene.Time().time >= kScreenshotPressAt) {
            finger.SetPointer(true, game().HoldButton().GetComponent<ElementRect>()->ScreenPosition());
            pressed = true;
        } else if (pressed && !released) {
            finger.ReleasePointer();
            released = true;
        }
        const SteadyClock::time_point start = SteadyClock::now();
        // Only the last frame is drawn: ten minutes of a run take seconds, not an hour of drawing.
        session_->Play(session_->NextDelta(kScreenshotStep), finger.Poll(), false);
        if (options_.frameStats)
            report_.Add(Milliseconds(SteadyClock::now() - start), lastDrawMs_, lastFrame_.drawCalls, lastFrame_.meshes);
        if (shown && shown->GaveUp()) {
            Log::Line("the screen asked for by --show did not come up");
            return 1;
        }
        const bool due = shown ? shown->Due() : scene.Time().time + 1e-6 >= options_.after;
        if (due || session_->Ended()) {
            if (!due)
                Log::Line("the recording ends at " + std::to_string(scene.Time().time) +
                          " s, before --after: the picture is its last frame");
            // The pause overlay as a player sees it; no frame follows, so nothing else pauses.
            if (shown && shown->Paused()) pause_.Pause();
            if (HaveRenderer()) renderer_->BakeAllGlyphs();  // the only frame drawn: no later ones to bake them in
            DrawFrame();
            const bool written = Screenshot::WritePng(options_.screenshot, screen_, Screenshot::Read(screen_));
            return written ? 0 : 1;
        }
    }
    Log::Line("the window was closed before the screenshot");
    return 1;
}

bool App::HaveRenderer() {
    // Made for the first frame, a task apart from building the game (a page answers a touch
    // between the two), and again for the new graphics after lost ones.
    if (!renderer_ && !graphicsLost_) renderer_ = std::make_unique<Renderer>(window_->Api(), *fonts_, Texts::Current());
    return renderer_ != nullptr;
}

double App::Now() const { return std::chrono::duration<double>(SteadyClock::now() - started_).count(); }

void App::GoAway(AwayReason reason) {
    // A picture's frames are the game's own, whatever the window does meanwhile.
    if (!options_.screenshot.empty()) return;
    pause_.Away(reason);
    if (controls_) controls_->ReleaseAll();
}

void App::ComeBack(AwayReason reason) { pause_.Back(reason, Now()); }

PauseScreen::Look App::Look() const {
    PauseScreen::Look look;
    const bool inRun = ScreenFlow::instance && ScreenFlow::instance->Current() == ScreenFlow::Screen::Run;
    look.pauseButton = inRun && pause_.Playing();
    look.pauseCard = pause_.PausedByPlayer() && !settingsOpen_;
    // What a finger changes there is not recorded: a recorded session keeps to what it can replay.
    look.settings = !fixedScreen_;
    look.muted = muted_;
    look.count = pause_.Count(Now());
    look.turnPhone = window_->Sideways();
    return look;
}

PixelRect App::ButtonRect(PauseScreen::Target target) const {
    const Scene& scene = game().scene();
    return PauseScreen::RectOf(target, Look(), Canvas::ScreenRectFor(screen_, scene.SafeArea()),
                               Canvas::ScaleFor(screen_, scene.SafeArea()));
}

bool App::SettingsOverPause() const {
    const Popup* settings = game().UiCanvas().FindPopup("Settings");
    return settingsOpen_ && settings && settings->gameObject().ActiveInHierarchy();
}

void App::Act(PauseScreen::Target target) {
    switch (target) {
        case PauseScreen::Target::Pause:
            pause_.Pause();
            if (controls_) controls_->ReleaseAll();
            break;
        case PauseScreen::Target::GoOn:
            pause_.GoOn(Now());
            break;
        case PauseScreen::Target::Sound:
            muted_ = !muted_;
            if (sound_) sound_->SetMuted(muted_);
            break;
        case PauseScreen::Target::Settings:
            if (Popup* settings = game().UiCanvas().FindPopup("Settings")) {
                settings->Show();
                settingsOpen_ = true;
            }
            break;
        case PauseScreen::Target::None:
            break;
    }
}

bool App::TakePointer(bool down) {
    const Scene& scene = game().scene();
    const PauseScreen::Target target = PauseScreen::At(Look(), Canvas::ScreenRectFor(screen_, scene.SafeArea()),
                                                       Canvas::ScaleFor(screen_, scene.SafeArea()), pointerAt_);
    if (down && target != PauseScreen::Target::None) {
        pressed_ = target;
        return true;
    }
    if (!down && pressed_ != PauseScreen::Target::None) {
        // Clicked as the game's buttons are: let go over the button pressed.
        if (target == pressed_) Act(target);
        pressed_ = PauseScreen::Target::None;
        return true;
    }
    if (SettingsOverPause()) {
        InputSnapshot input;
        input.pointerPressed = down;
        input.pointerHeld = down;
        input.pointerReleased = !down;
        input.pointerPosition = pointerAt_;
        if (Button* clicked = settingsButtons_->Update(input)) clicked->Click();
        return true;
    }
    return false;
}

void App::OnKey(WindowKey key, KeyChange change) {
    const bool paused = !pause_.Playing();
    if (change == KeyChange::Down) {
        switch (key) {
            case WindowKey::Escape:
            case WindowKey::P:
                if (!options_.screenshot.empty()) return;
                if (pause_.PausedByPlayer())
                    pause_.GoOn(Now());
                else
                    Act(PauseScreen::Target::Pause);
                return;
            case WindowKey::M:
                Act(PauseScreen::Target::Sound);
                return;
            case WindowKey::F11:
                window_->ToggleFullscreen();
                return;
            case WindowKey::One:
            case WindowKey::Two:
            case WindowKey::Four:
                session_->SetSpeed(key == WindowKey::One ? 1 : key == WindowKey::Two ? 2 : 4);
                return;
            case WindowKey::Enter:
                // Enter goes on from the pause as Go on does; the press is not the game's.
                if (paused) {
                    if (pause_.PausedByPlayer()) pause_.GoOn(Now());
                    return;
                }
                break;
            case WindowKey::C:
            case WindowKey::S:
            case WindowKey::Space:
                if (!paused)
                    pointer_->PressKey(key == WindowKey::C ? Key::C : key == WindowKey::S ? Key::S : Key::Space);
                break;
            default:
                break;
        }
        if (paused) return;
        session_->TakeOver();
    } else if (paused && change == KeyChange::Repeat) {
        return;
    }
    // Releases reach the controls in a pause too, so that no key stays held through it.
    if (controls_) controls_->OnKey(key, change);
}

void App::OnPointerButton(bool down) {
    if (down && controls_) controls_->PointerUsed();
    if (TakePointer(down)) return;
    // In a pause a press is nobody's; a release still reaches the game, so that no finger stays
    // held through it. During the count a press is the game's, which sees it as play goes on: the
    // thumb put down to steer is steering from the first moment.
    if (down && pause_.Current() == PauseState::Phase::Paused) return;
    pointer_->SetButton(down);
}

void App::OnPointerMove(glm::vec2 windowPoint) {
    // Into the scene's pixels, which a recorded session keeps whatever the window's.
    pointer_->MoveTo(windowPoint, window_->Size(), game().scene().Screen());
    pointerAt_ = PointerInput::ToPixels(windowPoint, window_->Size(), game().scene().Screen());
}

void App::OnFocus(bool focused) {
    if (!focused) {
        GoAway(kUnfocused);
        return;
    }
    ComeBack(kUnfocused);
    // A focus that goes and comes back before any play (a window manager, or none, settling the
    // new window) was never the player's leaving: play starts without a count.
    if (!played_) pause_.SkipCount();
}

void App::OnVisible(bool visible) {
    // A hidden page may be closed or discarded without another word: save while it still can.
    if (!visible) game().Saves().SaveGame();
    if (visible)
        ComeBack(kHidden);
    else
        GoAway(kHidden);
}

void App::OnGraphicsLost(bool lost) {
    if (lost) {
        GoAway(kGraphicsLost);
        // Its objects went with the context; the next frame's renderer makes them anew.
        renderer_.reset();
        graphicsLost_ = true;
        window_->ShowNotice(Texts::Get(TextKey::GraphicsLost));
        return;
    }
    graphicsLost_ = false;
    window_->ShowNotice({});
    ComeBack(kGraphicsLost);
}

void App::AddTo(UiDrawList& list, ScreenSize screen) const {
    const ScreenInsets& insets = game().scene().SafeArea();
    const PixelRect canvas = Canvas::ScreenRectFor(screen, insets);
    const PixelRect whole{{0.0f, 0.0f}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
    const float scale = Canvas::ScaleFor(screen, insets);
    PictureStyle dim;
    if (const std::string_view banner = session_->Banner(); !banner.empty() && options_.screenshot.empty()) {
        const PixelRect strip{{canvas.min.x, canvas.max.y - kBannerHeight * scale}, canvas.max};
        list.AddPicture(dim, strip, UiStyle::kBannerBack, scale);
        list.AddText(banner, strip, UiStyle::kGold, scale, TextAlign::Center);
    }
    if (pause_.Playing()) AddFocus(list, scale);
    PauseScreen::AddTo(list, Look(), canvas, whole, scale);
}

void App::AddFocus(UiDrawList& list, float scale) const {
    const ElementRect* focused = controls_ ? controls_->Focused() : nullptr;
    if (!focused) return;
    list.AddOutline(focused->gameObject(), focused->ScreenRect(), kFocusColor, scale, kFocusMargin, kFocusWidth);
}
