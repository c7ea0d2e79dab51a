#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/cli/CommandLine.hpp"
#include "app/input/ButtonDispatch.hpp"
#include "app/render/Renderer.hpp"
#include "app/share/PictureSharing.hpp"
#include "app/text/FontFiles.hpp"
#include "app/ui/PauseScreen.hpp"
#include "app/ui/UiOverlay.hpp"
#include "app/window/FrameClock.hpp"
#include "app/window/FrameReport.hpp"
#include "app/window/PauseState.hpp"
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
// (ControlPointer). The run's pause button, Esc or P pause (no game time passes; the pause screen
// goes on, turns the sound off or on, or opens the settings over the paused run); losing the
// focus, a hidden page, a phone turned on its side or the graphics lost pause until they are
// over; play goes on after a count of 3-2-1 (PauseState). M mutes, F11 switches full screen.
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
    Game& game() const { return game_.game(); }
    // Game time stands still: a pause, or its count.
    bool Paused() const { return !pause_.Playing(); }
    int Countdown() const { return pause_.Count(Now()); }
    // Where the front end's button lies on the screen now (pixels; empty when it does not show).
    PixelRect ButtonRect(PauseScreen::Target target) const;

    void OnKey(WindowKey key, KeyChange change) override;
    void OnPointerButton(bool down) override;
    void OnPointerMove(glm::vec2 windowPoint) override;
    void OnFocus(bool focused) override;
    void OnVisible(bool visible) override;
    void OnGraphicsLost(bool lost) override;

private:
    int Play();
    // A frame but its swap: the window's events, a tick of the game (or the pause overlay).
    void Step();
    int TakeScreenshot();
    void UpdateScreen();
    void DrawFrame();
    void OpenSoundAfterFirstFrame();
    // Reasons for PauseState::Away.
    enum AwayReason : unsigned { kHidden = 1, kUnfocused = 2, kSideways = 4, kGraphicsLost = 8 };
    void GoAway(AwayReason reason);
    void ComeBack(AwayReason reason);
    double Now() const;
    PauseScreen::Look Look() const;
    // A press or release the front end's own screens take (true), else the game's.
    bool TakePointer(bool down);
    void Act(PauseScreen::Target target);
    // The settings opened from the pause screen, as a finger works them while no game time passes.
    bool SettingsOverPause() const;
    // Whether there is a renderer to draw with (none while the graphics are lost).
    bool HaveRenderer();
    void AddTo(UiDrawList& list, ScreenSize screen) const override;
    void AddFocus(UiDrawList& list, float scale) const;

    CommandLine options_;
    std::unique_ptr<ScratchFolder> scratch_;
    Device device_;
    std::unique_ptr<SaveStore> store_;
    std::unique_ptr<SaveStore> demoStore_;  // a demo's, until the hand-over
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
    PauseState pause_;
    bool playing_ = true;  // as the last frame saw it: the sound and the frame clock follow its changes
    bool muted_ = false;
    int framesShown_ = 0;  // counted up to 2: the sound opens after the first
    bool played_ = false;  // a frame of play has run
    std::optional<FontFiles> fonts_;
    bool graphicsLost_ = false;
    glm::vec2 pointerAt_{0.0f};                                // the scene's pixels
    PauseScreen::Target pressed_ = PauseScreen::Target::None;  // the front end's button under a press
    bool settingsOpen_ = false;                                // the settings over the pause screen
    std::unique_ptr<ButtonDispatch> settingsButtons_;
    SteadyClock::time_point lastFrameStart_;
    const SteadyClock::time_point started_ = SteadyClock::now();  // the UI's motions are timed from here
    SteadyClock::time_point lastShown_;                           // the last frame of play put on the screen
};
