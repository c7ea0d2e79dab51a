#include "app/browser/BrowserPage.hpp"

#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "app/input/WindowEvents.hpp"

namespace {
constexpr const char* kCanvas = "#canvas";

glm::vec2 CssSize() {
    double width = 0.0, height = 0.0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

glm::ivec2 CanvasSize() {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    return {width, height};
}
}  // namespace

BrowserPage::BrowserPage(WindowEvents& events) : events_(events) {
    Listen(this, OnTouch, OnMouse, OnVisibility, OnResize);
    FitCanvas();
}

BrowserPage::~BrowserPage() { Listen(nullptr, nullptr, nullptr, nullptr, nullptr); }

void BrowserPage::Listen(BrowserPage* page, TouchCallback touch, MouseCallback mouse, VisibilityCallback visibility,
                         ResizeCallback resize) {
    emscripten_set_touchstart_callback(kCanvas, page, true, touch);
    emscripten_set_touchmove_callback(kCanvas, page, true, touch);
    emscripten_set_touchend_callback(kCanvas, page, true, touch);
    emscripten_set_touchcancel_callback(kCanvas, page, true, touch);
    emscripten_set_mousedown_callback(kCanvas, page, true, mouse);
    emscripten_set_mousemove_callback(kCanvas, page, true, mouse);
    emscripten_set_mouseup_callback(kCanvas, page, true, mouse);
    emscripten_set_visibilitychange_callback(page, true, visibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, page, true, resize);
}

void BrowserPage::FitCanvas() {
    if (!unfitted_) return;
    const glm::vec2 css = CssSize();
    const double ratio = emscripten_get_device_pixel_ratio();
    const glm::ivec2 wanted(static_cast<int>(std::lround(css.x * ratio)), static_cast<int>(std::lround(css.y * ratio)));
    if (wanted.x <= 0 || wanted.y <= 0) return;  // not laid out yet: the next frame measures again
    unfitted_ = false;
    if (wanted == CanvasSize()) return;
    // Through the browser GLFW's own resize path, so that its window and framebuffer sizes follow.
    EM_ASM({ Browser.setCanvasSize($0, $1); }, wanted.x, wanted.y);
}

glm::vec2 BrowserPage::CanvasPixels(long x, long y) const {
    const glm::vec2 css = CssSize();
    const glm::vec2 pixels(CanvasSize());
    const glm::vec2 scale(css.x > 0.0f ? pixels.x / css.x : 1.0f, css.y > 0.0f ? pixels.y / css.y : 1.0f);
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale;
}

GamepadState BrowserPage::Gamepad() const {
    // The standard layout's places: A first, the d-pad from 12 on; the left stick's axes first.
    constexpr int kA = 0, kUp = 12, kDown = 13, kLeft = 14, kRight = 15;
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return {};
    const int count = emscripten_get_num_gamepads();
    for (int index = 0; index < count; ++index) {
        EmscriptenGamepadEvent state;
        if (emscripten_get_gamepad_status(index, &state) != EMSCRIPTEN_RESULT_SUCCESS || !state.connected) continue;
        if (state.numAxes < 2 || state.numButtons <= kRight) continue;
        GamepadState pad;
        pad.connected = true;
        pad.leftStick = {static_cast<float>(state.axis[0]), static_cast<float>(state.axis[1])};
        pad.a = state.digitalButton[kA];
        pad.up = state.digitalButton[kUp];
        pad.down = state.digitalButton[kDown];
        pad.left = state.digitalButton[kLeft];
        pad.right = state.digitalButton[kRight];
        return pad;
    }
    return {};
}

int BrowserPage::OnTouch(int type, const EmscriptenTouchEvent* event, void* userData) {
    BrowserPage& page = *static_cast<BrowserPage*>(userData);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && page.finger_ < 0) {
            page.finger_ = touch.identifier;
            page.events_.OnPointerMove(page.CanvasPixels(touch.targetX, touch.targetY));
            page.events_.OnPointerButton(true);
        } else if (touch.identifier == page.finger_) {
            page.events_.OnPointerMove(page.CanvasPixels(touch.targetX, touch.targetY));
            if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                page.events_.OnPointerButton(false);
                page.finger_ = -1;
            }
        }
    }
    return EM_TRUE;
}

int BrowserPage::OnMouse(int type, const EmscriptenMouseEvent* event, void* userData) {
    BrowserPage& page = *static_cast<BrowserPage*>(userData);
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    page.events_.OnPointerMove(page.CanvasPixels(event->targetX, event->targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) page.events_.OnPointerButton(true);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) page.events_.OnPointerButton(false);
    return EM_TRUE;
}

int BrowserPage::OnResize(int, const EmscriptenUiEvent*, void* userData) {
    static_cast<BrowserPage*>(userData)->unfitted_ = true;
    return EM_FALSE;
}

int BrowserPage::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
    static_cast<BrowserPage*>(userData)->events_.OnVisible(!event->hidden);
    return EM_FALSE;
}
