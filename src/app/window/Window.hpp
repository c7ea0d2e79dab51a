#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "app/input/GamepadState.hpp"
#include "app/input/WindowEvents.hpp"
#include "app/render/Gl.hpp"
#include "platform/core/ScreenInsets.hpp"
#include "platform/core/ScreenSize.hpp"

struct GLFWwindow;
class BrowserPage;

// The game's window with its OpenGL context: ES 3.0 where the system has it, else desktop 3.3
// core. A window or context that cannot be had is a start-up failure: std::runtime_error with
// a message that says why.
class Window {
public:
    struct Options {
        int width = 540;
        int height = 960;
        bool fullscreen = false;
    };

    Window(const Options& options, WindowEvents& events);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    GlApi Api() const { return api_; }
    // "OpenGL ES 3.2 Mesa 22.3.6 | llvmpipe (...)": what the driver says it is.
    const std::string& Description() const { return description_; }

    bool ShouldClose() const;
    void PollEvents();
    void SwapBuffers();
    // 1: wait for the display's refresh at each swap; 0: swap at once.
    void SetSwapInterval(int interval);
    void ToggleFullscreen();
    // The first gamepad as it is now (in the browser, as the page last sampled it); not
    // connected when there is none.
    GamepadState Gamepad() const;

    // The drawing surface in pixels, and the window in the units the pointer comes in.
    ScreenSize Pixels() const;
    glm::vec2 Size() const;
    // The surface's safe area, in its pixels (a phone's notch and home bar; none on the desktop).
    ScreenInsets SafeArea() const;
    // A phone's screen turned on its side (never on the desktop).
    bool Sideways() const;
    // Whether sound may start: in the browser, once the player has made a gesture it counts (the
    // end of a tap, a click, a key); on the desktop always.
    bool SoundAllowed() const;
    // A line over the page where the canvas cannot show one (the graphics lost); empty: none.
    // Nothing on the desktop, where the context stays.
    void ShowNotice(std::string_view text);

private:
    static Window& From(GLFWwindow* window);

    GLFWwindow* window_ = nullptr;
    WindowEvents& events_;
    GlApi api_ = GlApi::Es30;
    std::string description_;
#ifdef __EMSCRIPTEN__
    std::unique_ptr<BrowserPage> page_;  // the pointer, the canvas size and the page's visibility
#endif
    int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
};
