#pragma once

#include <chrono>
#include <memory>

#include "CommandLine.hpp"
#include "FrameClock.hpp"
#include "FrameReport.hpp"
#include "Renderer.hpp"
#include "UiOverlay.hpp"
#include "Window.hpp"
#include "platform/device/Device.hpp"

class ButtonDispatch;
class Game;
class PointerInput;
class SaveStore;
class ScratchFolder;
class ScriptedInput;
class SoundOutputAl;

// The game in a window: builds the window, the renderer, the sound and the game, and runs the
// frame loop at the game's target frame rate. Esc or P pauses (no game time passes, an overlay
// shows; losing focus pauses too, a click or the key goes on), M mutes, F11 switches full screen.
// The game is saved when the window closes and whenever it is hidden (minimised; in the browser,
// the page hidden, which is the last word a closing tab is sure to get).
// With a screenshot file it plays that many game seconds at a fixed step instead, pressing the
// hold button after the first second, and writes the last frame as a PNG.
class App final : public WindowEvents, private UiOverlay {
    using SteadyClock = std::chrono::steady_clock;

public:
    // Start-up failures (no font, no display, no OpenGL) throw std::runtime_error with the reason.
    explicit App(const CommandLine& options);
    ~App() override;

    // The program's exit code.
    int Run();
    // One frame of play: the window's events, a tick of the game (or the pause overlay), the swap.
    // The browser calls it once per animation frame; Run() calls it in a loop on the desktop.
    void Frame();
    Game& game() { return *game_; }
    bool Paused() const { return paused_; }

    void OnKey(WindowKey key) override;
    void OnPointerButton(bool down) override;
    void OnPointerMove(glm::vec2 windowPoint) override;
    void OnFocus(bool focused) override;
    void OnVisible(bool visible) override;

private:
    int Play();
    int TakeScreenshot();
    void UpdateScreen();
    void DrawFrame();
    void SetPaused(bool paused);
    void AddTo(UiDrawList& list, ScreenSize screen) const override;

    CommandLine options_;
    std::unique_ptr<ScratchFolder> scratch_;
    Device device_;
    std::unique_ptr<SaveStore> store_;
    // In this order: the game (and the sound device in it) goes first, the context last.
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<ButtonDispatch> buttons_;
    PointerInput* pointer_ = nullptr;  // owned by the scene
    ScriptedInput* script_ = nullptr;  // owned by the scene, in screenshot runs
    SoundOutputAl* sound_ = nullptr;   // owned by the mixer
    ScreenSize screen_{0, 0};
    FrameClock clock_;
    FrameReport report_;
    FrameStats lastFrame_;
    double lastDrawMs_ = 0.0;
    bool paused_ = false;
    bool pausedWhileHidden_ = false;  // the pause that ends by itself when the game shows again
    SteadyClock::time_point lastFrameStart_;
};
