#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "app/input/GamepadState.hpp"
#include "platform/core/ScreenInsets.hpp"

class WindowEvents;
struct EmscriptenFocusEvent;
struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenUiEvent;
struct EmscriptenVisibilityChangeEvent;

// The web page around the game's canvas, in the browser build. A tap reaches the browser's GLFW as
// a mouse button at a stale position, so the pointer comes from the page's own touch and mouse
// events instead: the first finger down is the pointer until it lifts, the mouse works as on the
// desktop. Touches are taken (no scrolling, no zoom, no synthesised mouse events after them). The
// page hidden or the window's focus elsewhere pauses the game, back again it goes on; the browser
// taking the graphics context away and giving a new one is told to the game too.
class BrowserPage {
public:
    explicit BrowserPage(WindowEvents& events);
    ~BrowserPage();
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;

    // Gives the canvas as many pixels as it covers on the screen (its size on the page times the
    // device pixel ratio, at most kMostPixelRatio or the page address's `?pixelratio=N`, which
    // measurements use to compare), and follows the page as it resizes or turns,
    // its safe area with it. Asked every frame; measures the page only after it resized (or the
    // safe area moved), since a measure can make the browser lay the page out again.
    void FitCanvas();
    // The first gamepad the page knows of, in the Gamepad API's standard layout.
    GamepadState Gamepad() const;
    // The page's safe area (CSS env(safe-area-inset-*)) in the canvas's pixels, as last measured.
    ScreenInsets SafeArea() const { return safeArea_; }
    // Wider than tall on a phone: a finger for a pointer and under 600 CSS pixels from top to
    // bottom (a tablet on its side has room for the portrait screen in its middle).
    bool Sideways() const { return sideways_; }
    // See Window::ShowNotice.
    void ShowNotice(std::string_view text);
    // The player has made a gesture the browser counts as one, as the page's script notes.
    bool Activated() const;

    // A phone draws this many pixels per CSS pixel at most: a ratio of 3 has more than twice the
    // pixels of 2 to fill for a picture few can tell from it.
    static constexpr double kMostPixelRatio = 2.0;

private:
    // Points the page's events at this page's callbacks (`on`), or at none.
    void Listen(bool on);
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* page);
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* page);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* page);
    static int OnResize(int type, const EmscriptenUiEvent* event, void* page);
    static int OnFocus(int type, const EmscriptenFocusEvent* event, void* page);
    static int OnContext(int type, const void* reserved, void* page);
    // A point in the canvas's CSS pixels, y down, in the canvas's own pixels.
    glm::vec2 CanvasPixels(long x, long y) const;

    WindowEvents& events_;
    long finger_ = -1;      // the touch that steers, -1 when no finger is down
    bool unfitted_ = true;  // the page resized (or was not laid out yet) since the canvas last fitted it
    double mostRatio_ = kMostPixelRatio;
    ScreenInsets safeArea_;
    bool sideways_ = false;
};
