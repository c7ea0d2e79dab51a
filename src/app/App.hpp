#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/cli/CommandLine.hpp"
#include "app/render/Renderer.hpp"
#include "app/share/PictureSharing.hpp"
#include "app/ui/UiOverlay.hpp"
#include "app/window/FrameClock.hpp"
#include "app/window/FrameReport.hpp"
#include "app/window/Window.hpp"
#include "game/content/GameSession.hpp"
#include "platform/device/Device.hpp"

class BrowserVibration;
class ControlPointer;
class PointerInput;
class SaveStore;
class ScratchFolder;
class SoundOutputAl;
class WindowSession;

// The game in a window: builds the window, the renderer, the sound and the game, and runs the
// frame loop at the game's target frame rate. The mouse, the keys and a gamepad play
// (ControlPointer). Esc or P pauses (no game time passes, an overlay
// shows; losing focus pauses too, a click or the key goes on), M mutes, F11 switches full screen.
// Whoever plays (the person, the demo's bot or a recording, see WindowSession), a line over the
// game says when it is not the person; keys 1, 2 and 4 set a replay's speed. A recorded or
// replayed session keeps the screen size it began with (the recording's), stretched to the
// window, so that a resized window changes nothing in the game.
// The game is saved when the window closes and whenever it is hidden (minimised; in the browser,
// the page hidden, which is the last word a closing tab is sure to get).
// With a screenshot file it plays that many game seconds at a fixed step instead (a recording's
// frames at their own), pressing the hold button after the first second unless the bot flies,
// and draws and writes only the last frame as a PNG.
// One of the session's JSON lines on standard output, flushed at once, so that whoever reads the
// output sees each run as it ends.
void PrintLine(const std::string& line);

class App final : public WindowEvents, private UiOverlay {
    using SteadyClock = std::chrono::steady_clock;

public:
    // Start-up failures (no font, no display, no OpenGL) throw std::runtime_error with the reason.
    explicit App(const CommandLine& options);
    ~App() override;

    // The program's exit code.
    int Run();
    // One frame of play: the window's events, a tick of the game (or the pause overlay), the swap.
    // The browser calls it once per animation frame; on the desktop Run() waits between the
    // frame's work and its swap instead, for the frame's due time.
    void Frame();
    Game& game() { return game_.game(); }
    bool Paused() const { return paused_; }

    void OnKey(WindowKey key, KeyChange change) override;
    void OnPointerButton(bool down) override;
    void OnPointerMove(glm::vec2 windowPoint) override;
    void OnFocus(bool focused) override;
    void OnVisible(bool visible) override;

private:
    int Play();
    // A frame but its swap: the window's events, a tick of the game (or the pause overlay).
    void Step();
    int TakeScreenshot();
    void UpdateScreen();
    void DrawFrame();
    void OpenSoundAfterFirstFrame();
    void SetPaused(bool paused);
    void AddTo(UiDrawList& list, ScreenSize screen) const override;
    void AddFocus(UiDrawList& list, float scale) const;

    CommandLine options_;
    std::unique_ptr<ScratchFolder> scratch_;
    Device device_;
    std::unique_ptr<SaveStore> store_;
    // In this order: the game (and the sound device in it) goes first, the context last.
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    PictureSharing sharing_;  // the game's Share button hands the screen to it
    GameSession game_;        // made before the constructor runs: the records are fresh by then
    std::unique_ptr<WindowSession> session_;
    std::unique_ptr<PointerInput> pointer_;
    std::unique_ptr<ControlPointer> controls_;     // none while a recording plays
    std::unique_ptr<BrowserVibration> vibration_;  // the browser's only
    SoundOutputAl* sound_ = nullptr;               // owned by the mixer
    ScreenSize screen_{0, 0};                      // the window's pixels
    bool fixedScreen_ = false;                     // the scene keeps its screen size whatever the window's
    FrameClock clock_;
    FrameReport report_;
    FrameStats lastFrame_;
    double lastDrawMs_ = 0.0;
    bool paused_ = false;
    int framesShown_ = 0;             // counted up to 2: the sound opens after the first
    bool pausedWhileHidden_ = false;  // the pause that ends by itself when the game shows again
    SteadyClock::time_point lastFrameStart_;
    const SteadyClock::time_point started_ = SteadyClock::now();  // the UI's motions are timed from here
    SteadyClock::time_point lastShown_;                           // the last frame of play put on the screen
};
