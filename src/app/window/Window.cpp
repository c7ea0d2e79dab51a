/*
 * Opens a GLFW window with the first OpenGL context it can get, and passes keys, focus and pointer
 * on to a WindowEvents. GLFW's callbacks are plain functions, so they find their Window through
 * the user pointer set in the constructor. In the browser a BrowserPage takes over the pointer,
 * visibility, gamepad and screen questions, which elsewhere GLFW or a fixed answer serves. The
 * constructor starts GLFW and the destructor ends it, so there can be one Window at a time.
 */
#include "app/window/Window.hpp"

#include <optional>
#include <stdexcept>

#include <GLFW/glfw3.h>

#include "app/input/WindowKey.hpp"

#ifdef __EMSCRIPTEN__
#include "app/browser/BrowserPage.hpp"
#endif

namespace {
// A global because GLFW's error callback is given no user pointer. It holds the latest error only.
std::string lastError;

void RememberError(int, const char* description) { lastError = description ? description : "unknown"; }

// Clears the error as it hands it out, so that one failed attempt's reason is not reported again
// for the next.
std::string TakeError() {
    std::string error = lastError.empty() ? "no reason given" : lastError;
    lastError.clear();
    return error;
}

// Returns null when this kind of context can't be had. Hints stay set in GLFW from one call to the
// next, so each attempt begins from the defaults; otherwise the ES settings would leak into the
// desktop one.
GLFWwindow* TryContext(const Window::Options& options, bool es, int contextApi) {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    if (es) {
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, contextApi);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    } else {
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    }
    // A null monitor makes an ordinary window, which is also what fullscreen falls back to when
    // there is no primary monitor.
    GLFWmonitor* monitor = options.fullscreen ? glfwGetPrimaryMonitor() : nullptr;
    int width = options.width, height = options.height;
    if (monitor) {
        // Taking the monitor's current size keeps fullscreen from switching its resolution.
        const GLFWvidmode* mode = glfwGetVideoMode(monitor);
        width = mode->width;
        height = mode->height;
    }
    return glfwCreateWindow(width, height, "Starlane", monitor, nullptr);
}

// Keys without a name here still arrive, as Other; only those GLFW itself can't identify give
// nothing and are dropped by the key callback.
std::optional<WindowKey> KeyFor(int key, int mods) {
    switch (key) {
        case GLFW_KEY_C:
            return WindowKey::C;
        case GLFW_KEY_S:
            return WindowKey::S;
        case GLFW_KEY_P:
            return WindowKey::P;
        case GLFW_KEY_ESCAPE:
            return WindowKey::Escape;
        case GLFW_KEY_SPACE:
            return WindowKey::Space;
        case GLFW_KEY_M:
            return WindowKey::M;
        case GLFW_KEY_F11:
            return WindowKey::F11;
        case GLFW_KEY_1:
            return WindowKey::One;
        case GLFW_KEY_2:
            return WindowKey::Two;
        case GLFW_KEY_4:
            return WindowKey::Four;
        case GLFW_KEY_UP:
            return WindowKey::Up;
        case GLFW_KEY_DOWN:
            return WindowKey::Down;
        case GLFW_KEY_LEFT:
            return WindowKey::Left;
        case GLFW_KEY_RIGHT:
            return WindowKey::Right;
        case GLFW_KEY_W:
            return WindowKey::W;
        case GLFW_KEY_A:
            return WindowKey::A;
        case GLFW_KEY_D:
            return WindowKey::D;
        case GLFW_KEY_TAB:
            // Shift makes this a key of its own, so the receiver needs no modifiers.
            return (mods & GLFW_MOD_SHIFT) ? WindowKey::BackTab : WindowKey::Tab;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return WindowKey::Enter;
        case GLFW_KEY_UNKNOWN:
            return std::nullopt;
        default:
            return WindowKey::Other;
    }
}
}  // namespace

Window::Window(const Options& options, WindowEvents& events) : events_(events) {
    // Set before glfwInit, which GLFW allows, so that a failing start already has a reason to
    // report.
    glfwSetErrorCallback(RememberError);
    if (!glfwInit())
        throw std::runtime_error("cannot open a window: " + TakeError() +
                                 " (is there a display? --headless plays without one)");
    // Gathers each failed attempt's reason, joined by semicolons, for the message if all three
    // fail.
    std::string reasons;
    struct Attempt {
        bool es;
        int contextApi;
        const char* name;
    };
    for (const Attempt& attempt : {Attempt{true, GLFW_NATIVE_CONTEXT_API, "OpenGL ES 3.0"},
                                   Attempt{true, GLFW_EGL_CONTEXT_API, "OpenGL ES 3.0 through EGL"},
                                   Attempt{false, GLFW_NATIVE_CONTEXT_API, "OpenGL 3.3 core"}}) {
        window_ = TryContext(options, attempt.es, attempt.contextApi);
        if (window_) {
            // Records which kind of context was won, the ES ones counting as the same whichever
            // way they were created.
            api_ = attempt.es ? GlApi::Es30 : GlApi::Core33;
            break;
        }
        reasons += std::string(reasons.empty() ? "" : "; ") + attempt.name + ": " + TakeError();
    }
    if (!window_) {
        // The destructor doesn't run when a constructor throws, so GLFW has to be ended here.
        glfwTerminate();
        throw std::runtime_error("cannot get an OpenGL context (" + reasons + ")");
    }
    // glGetString below needs a current context, and so does SetSwapInterval later.
    glfwMakeContextCurrent(window_);
    description_ = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + " | " +
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Where to return to from fullscreen. The size is the one asked for, since a window that
    // starts fullscreen has the monitor's size by now.
    glfwGetWindowPos(window_, &windowedX_, &windowedY_);
    windowedWidth_ = options.width;
    windowedHeight_ = options.height;

    // Must come before the callbacks, which read it through From. It stores this object's address,
    // so the Window has to stay where it was made.
    glfwSetWindowUserPointer(window_, this);
    glfwSetKeyCallback(window_, [](GLFWwindow* w, int key, int, int action, int mods) {
        // GLFW has three actions; what is neither a press nor a repeat is a release.
        const KeyChange change = action == GLFW_PRESS    ? KeyChange::Down
                                 : action == GLFW_REPEAT ? KeyChange::Repeat
                                                         : KeyChange::Up;
        if (const std::optional<WindowKey> known = KeyFor(key, mods)) From(w).events_.OnKey(*known, change);
    });
    glfwSetWindowFocusCallback(window_,
                               [](GLFWwindow* w, int focused) { From(w).events_.OnFocus(focused == GLFW_TRUE); });
#ifdef __EMSCRIPTEN__
    page_ = std::make_unique<BrowserPage>(events_);
#else
    glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) {
        // Other mouse buttons are ignored; for the left one, anything but a press is passed on as
        // a release.
        if (button == GLFW_MOUSE_BUTTON_LEFT) From(w).events_.OnPointerButton(action == GLFW_PRESS);
    });
    glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) {
        // The position is in window coordinates, to be set against Size and not against Pixels.
        From(w).events_.OnPointerMove({static_cast<float>(x), static_cast<float>(y)});
    });
    glfwSetWindowIconifyCallback(
        window_, [](GLFWwindow* w, int iconified) { From(w).events_.OnVisible(iconified == GLFW_FALSE); });
#endif
}

Window::~Window() {
#ifdef __EMSCRIPTEN__
    // Members are destroyed only after this body has run, so the page is let go by hand while the
    // window and GLFW still exist.
    page_.reset();
#endif
    glfwDestroyWindow(window_);
    glfwTerminate();
}

Window& Window::From(GLFWwindow* window) { return *static_cast<Window*>(glfwGetWindowUserPointer(window)); }

bool Window::ShouldClose() const { return glfwWindowShouldClose(window_); }

void Window::PollEvents() {
    glfwPollEvents();
#ifdef __EMSCRIPTEN__
    page_->FitCanvas();
#endif
}

void Window::SwapBuffers() { glfwSwapBuffers(window_); }

void Window::SetSwapInterval(int interval) { glfwSwapInterval(interval); }

// The window's having a monitor is what tells that it is fullscreen now, so no flag of our own can
// fall out of step.
void Window::ToggleFullscreen() {
    if (glfwGetWindowMonitor(window_)) {
        glfwSetWindowMonitor(window_, nullptr, windowedX_, windowedY_, windowedWidth_, windowedHeight_, GLFW_DONT_CARE);
        return;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (!monitor) return;
    // Read before the switch: afterwards GLFW would report the fullscreen position and size, and
    // the way back would be lost.
    glfwGetWindowPos(window_, &windowedX_, &windowedY_);
    glfwGetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

// The first joystick with a gamepad mapping and a readable state wins; others are not merged in.
// Stick values pass through as read, with no dead zone applied. With none found the state returned
// is the default one.
GamepadState Window::Gamepad() const {
#ifdef __EMSCRIPTEN__
    return page_->Gamepad();
#else
    for (int joystick = GLFW_JOYSTICK_1; joystick <= GLFW_JOYSTICK_LAST; ++joystick) {
        GLFWgamepadstate state;
        if (!glfwJoystickIsGamepad(joystick) || !glfwGetGamepadState(joystick, &state)) continue;
        GamepadState pad;
        pad.connected = true;
        pad.leftStick = {state.axes[GLFW_GAMEPAD_AXIS_LEFT_X], state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y]};
        pad.a = state.buttons[GLFW_GAMEPAD_BUTTON_A] == GLFW_PRESS;
        pad.up = state.buttons[GLFW_GAMEPAD_BUTTON_DPAD_UP] == GLFW_PRESS;
        pad.down = state.buttons[GLFW_GAMEPAD_BUTTON_DPAD_DOWN] == GLFW_PRESS;
        pad.left = state.buttons[GLFW_GAMEPAD_BUTTON_DPAD_LEFT] == GLFW_PRESS;
        pad.right = state.buttons[GLFW_GAMEPAD_BUTTON_DPAD_RIGHT] == GLFW_PRESS;
        return pad;
    }
    return {};
#endif
}

// The size to draw at. On a high-density display it can exceed Size: a window 1280 wide may have
// 2560 pixels.
ScreenSize Window::Pixels() const {
    ScreenSize size;
    glfwGetFramebufferSize(window_, &size.width, &size.height);
    return size;
}

// In the same units as the pointer positions from GLFW, so dividing the one by the other gives a
// share of the window.
glm::vec2 Window::Size() const {
    int width = 0, height = 0;
    glfwGetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

ScreenInsets Window::SafeArea() const {
#ifdef __EMSCRIPTEN__
    return page_->SafeArea();
#else
    return {};
#endif
}

bool Window::Sideways() const {
#ifdef __EMSCRIPTEN__
    return page_->Sideways();
#else
    return false;
#endif
}

// Outside the browser this does nothing, and the attribute keeps the unused parameter from raising
// a warning there.
void Window::ShowNotice([[maybe_unused]] std::string_view text) {
#ifdef __EMSCRIPTEN__
    page_->ShowNotice(text);
#endif
}

// Browsers hold sound back until the user has acted on the page, so there the page is asked; a
// desktop window may play at once.
bool Window::SoundAllowed() const {
#ifdef __EMSCRIPTEN__
    return page_->Activated();
#else
    return true;
#endif
}
