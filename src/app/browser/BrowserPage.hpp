#pragma once

#include <glm/vec2.hpp>

#include "app/input/GamepadState.hpp"

class WindowEvents;
struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenUiEvent;
struct EmscriptenVisibilityChangeEvent;

// The web page around the game's canvas, in the browser build. A tap reaches the browser's GLFW as
// a mouse button at a stale position, so the pointer comes from the page's own touch and mouse
// events instead: the first finger down is the pointer until it lifts, the mouse works as on the
// desktop. Touches are taken (no scrolling, no zoom, no synthesised mouse events after them). The
// page hidden pauses the game, shown again it goes on.
class BrowserPage {
public:
    explicit BrowserPage(WindowEvents& events);
    ~BrowserPage();
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;

    // Gives the canvas as many pixels as it covers on the screen (its size on the page times the
    // device pixel ratio), so that a phone draws at its own resolution, and follows the page as it
    // resizes or turns. Asked every frame; measures the page only after it resized, since a
    // measure can make the browser lay the page out again.
    void FitCanvas();
    // The first gamepad the page knows of, in the Gamepad API's standard layout.
    GamepadState Gamepad() const;

private:
    using TouchCallback = int (*)(int, const EmscriptenTouchEvent*, void*);
    using MouseCallback = int (*)(int, const EmscriptenMouseEvent*, void*);
    using VisibilityCallback = int (*)(int, const EmscriptenVisibilityChangeEvent*, void*);
    using ResizeCallback = int (*)(int, const EmscriptenUiEvent*, void*);

    // Points the page's events at `page`'s callbacks; all null: listens no more.
    static void Listen(BrowserPage* page, TouchCallback touch, MouseCallback mouse, VisibilityCallback visibility,
                       ResizeCallback resize);
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* page);
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* page);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* page);
    static int OnResize(int type, const EmscriptenUiEvent* event, void* page);
    // A point in the canvas's CSS pixels, y down, in the canvas's own pixels.
    glm::vec2 CanvasPixels(long x, long y) const;

    WindowEvents& events_;
    long finger_ = -1;      // the touch that steers, -1 when no finger is down
    bool unfitted_ = true;  // the page resized (or was not laid out yet) since the canvas last fitted it
};
