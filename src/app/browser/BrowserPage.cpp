/*
 * Ties the game to its web page: browser events are passed on to WindowEvents, and the canvas is
 * kept at the size the page lays out for it. Listen registers the static handlers with this
 * object's address, which they turn back into a BrowserPage. A resize only sets unfitted_, and a
 * later FitCanvas does the measuring. Pointer positions arrive in CSS pixels and pass through
 * CanvasPixels, so the game gets them in canvas pixels, the unit safeArea_ uses too.
 */
#include "app/browser/BrowserPage.hpp"

#include <algorithm>
#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>
#include <string>

#include "app/input/WindowEvents.hpp"

namespace {
constexpr const char* kCanvas = "#canvas";

// The size the page shows the canvas at, in CSS pixels; CanvasSize gives the pixels it is drawn
// with. The two differ on a dense screen.
glm::vec2 CssSize() {
    double width = 0.0, height = 0.0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// One side of the safe area in CSS pixels, as the page's probe element holds it in its padding.
double SafeInset(const char* side) {
    // A missing probe element, or padding that is no number, counts as 0.
    return EM_ASM_DOUBLE(
        {
            const probe = document.getElementById('safe-area');
            return probe ? parseFloat(getComputedStyle(probe)[UTF8ToString($0)]) || 0 : 0;
        },
        side);
}

glm::ivec2 CanvasSize() {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    return {width, height};
}
}  // namespace

BrowserPage::BrowserPage(WindowEvents& events) : events_(events) {
    // Anything but a ratio from 1 to 4 leaves the cap as it is.
    const double asked = EM_ASM_DOUBLE({ return Number(new URLSearchParams(location.search).get('pixelratio')) || 0; });
    // A missing parameter and one that is no number both arrive as 0, which fails this test.
    if (asked >= 1.0 && asked <= 4.0) mostRatio_ = asked;
    Listen(true);
    FitCanvas();
}

// The browser holds this object's address until the listeners are removed.
BrowserPage::~BrowserPage() { Listen(false); }

// Registers the handlers, or removes them by setting null in their place. Both ways run through
// the same calls, so a listener added here is also taken away.
void BrowserPage::Listen(bool on) {
    void* page = on ? this : nullptr;
    const auto touch = on ? OnTouch : nullptr;
    const auto mouse = on ? OnMouse : nullptr;
    emscripten_set_touchstart_callback(kCanvas, page, true, touch);
    emscripten_set_touchmove_callback(kCanvas, page, true, touch);
    emscripten_set_touchend_callback(kCanvas, page, true, touch);
    emscripten_set_touchcancel_callback(kCanvas, page, true, touch);
    emscripten_set_mousedown_callback(kCanvas, page, true, mouse);
    emscripten_set_mousemove_callback(kCanvas, page, true, mouse);
    emscripten_set_mouseup_callback(kCanvas, page, true, mouse);
    emscripten_set_visibilitychange_callback(page, true, on ? OnVisibility : nullptr);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, page, true, on ? OnResize : nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, page, true, on ? OnFocus : nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, page, true, on ? OnFocus : nullptr);
    const auto context = on ? OnContext : nullptr;
    emscripten_set_webglcontextlost_callback(kCanvas, page, true, context);
    emscripten_set_webglcontextrestored_callback(kCanvas, page, true, context);
}

// Does its work only when something has marked the page as unfitted, so it is cheap to call often.
// The page's flag is read and cleared before that test, or a move of the safe area alone would go
// unnoticed.
void BrowserPage::FitCanvas() {
    // The page's script notes the safe area's moves (a rotation, a new inset) that come
    // without a resize.
    if (EM_ASM_INT({
            const moved = Module.safeAreaMoved;
            Module.safeAreaMoved = false;
            return moved ? 1 : 0;
        }))
        unfitted_ = true;
    if (!unfitted_) return;
    const glm::vec2 css = CssSize();
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), mostRatio_);
    // With a ratio of 2, a canvas laid out at 390 x 844 gets 780 x 1688 pixels. The cap keeps very
    // dense screens from asking for more pixels than mostRatio_ allows.
    const glm::ivec2 wanted(static_cast<int>(std::lround(css.x * ratio)), static_cast<int>(std::lround(css.y * ratio)));
    if (wanted.x <= 0 || wanted.y <= 0) return;  // not laid out yet: the next frame measures again
    unfitted_ = false;
    // Taken from the rounded size, so insets match the real canvas: at a scale of 2 a padding of
    // 20 becomes 40. Both sides of css are above 0 here, since wanted is.
    const glm::vec2 scale = glm::vec2(wanted) / css;
    safeArea_ = {static_cast<float>(SafeInset("paddingTop") * scale.y),
                 static_cast<float>(SafeInset("paddingBottom") * scale.y),
                 static_cast<float>(SafeInset("paddingLeft") * scale.x),
                 static_cast<float>(SafeInset("paddingRight") * scale.x)};
    // Wider than high, with a coarse pointer and at most 599 CSS pixels of height: a touch screen
    // of 844 x 390 qualifies, one of 1180 x 820 does not.
    sideways_ = css.x > css.y &&
                EM_ASM_INT({ return matchMedia('(pointer: coarse) and (max-height: 599px)').matches ? 1 : 0; }) != 0;
    // Setting a canvas's size clears it even when the size is the same. The insets are stored
    // before this return because they can move while the size stays.
    if (wanted == CanvasSize()) return;
    // Through the browser GLFW's own resize path, so that its window and framebuffer sizes follow.
    EM_ASM({ Browser.setCanvasSize($0, $1); }, wanted.x, wanted.y);
}

// Module.gestured is read afresh on each call, and counts as false while unset.
bool BrowserPage::Activated() const {
    return EM_ASM_INT({ return Module.gestured ? 1 : 0; }) != 0;
}

void BrowserPage::ShowNotice(std::string_view text) {
    // A string_view need not end in a zero, which UTF8ToString looks for. An empty text hides the
    // notice.
    const std::string line(text);
    EM_ASM(
        {
            const notice = document.getElementById('notice');
            if (!notice) return;
            notice.textContent = UTF8ToString($0);
            notice.hidden = notice.textContent.length == 0;
        },
        line.c_str());
}

// Scales by the canvas as it is now, not by the ratio, because a resize may still wait for
// FitCanvas. With 780 x 1688 pixels shown at 390 x 844, the point (100, 200) becomes (200, 400). A
// side without layout keeps a scale of 1.
glm::vec2 BrowserPage::CanvasPixels(long x, long y) const {
    const glm::vec2 css = CssSize();
    const glm::vec2 pixels(CanvasSize());
    const glm::vec2 scale(css.x > 0.0f ? pixels.x / css.x : 1.0f, css.y > 0.0f ? pixels.y / css.y : 1.0f);
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale;
}

// Takes the first connected pad that has all the controls read here, else returns a default state.
// The browser's data must be sampled before any pad's status is asked for.
GamepadState BrowserPage::Gamepad() const {
    // The standard layout's places: A first, the d-pad from 12 on; the left stick's axes first.
    constexpr int kA = 0, kUp = 12, kDown = 13, kLeft = 14, kRight = 15;
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return {};
    const int count = emscripten_get_num_gamepads();
    for (int index = 0; index < count; ++index) {
        EmscriptenGamepadEvent state;
        if (emscripten_get_gamepad_status(index, &state) != EMSCRIPTEN_RESULT_SUCCESS || !state.connected) continue;
        // Button 15 is the highest one read, so a pad needs at least 16 buttons and two axes.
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

// Follows one finger as the pointer. finger_ holds its identifier, or -1 when none is down; a
// second finger is ignored until the first one lifts.
int BrowserPage::OnTouch(int type, const EmscriptenTouchEvent* event, void* userData) {
    BrowserPage& page = *static_cast<BrowserPage*>(userData);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds fingers that took no part in this event.
        if (!touch.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && page.finger_ < 0) {
            page.finger_ = touch.identifier;
            page.events_.OnPointerMove(page.CanvasPixels(touch.targetX, touch.targetY));
            page.events_.OnPointerButton(true);
        } else if (touch.identifier == page.finger_) {
            // The move goes ahead of the release, so that the button comes up where the finger
            // left.
            page.events_.OnPointerMove(page.CanvasPixels(touch.targetX, touch.targetY));
            if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                page.events_.OnPointerButton(false);
                page.finger_ = -1;
            }
        }
    }
    // Taking the event keeps the browser from scrolling and from sending mouse events for the same
    // touch, which OnMouse would report as a second press.
    return EM_TRUE;
}

int BrowserPage::OnMouse(int type, const EmscriptenMouseEvent* event, void* userData) {
    BrowserPage& page = *static_cast<BrowserPage*>(userData);
    // Presses and releases of other buttons are left to the browser, while moves pass whatever
    // their button field says.
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    page.events_.OnPointerMove(page.CanvasPixels(event->targetX, event->targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) page.events_.OnPointerButton(true);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) page.events_.OnPointerButton(false);
    return EM_TRUE;
}

int BrowserPage::OnResize(int, const EmscriptenUiEvent*, void* userData) {
    // Only noted here, so several resizes in a row cost one measurement.
    static_cast<BrowserPage*>(userData)->unfitted_ = true;
    return EM_FALSE;
}

int BrowserPage::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
    static_cast<BrowserPage*>(userData)->events_.OnVisible(!event->hidden);
    return EM_FALSE;
}

// Serves both blur and focus; the event type tells which one came.
int BrowserPage::OnFocus(int type, const EmscriptenFocusEvent*, void* userData) {
    static_cast<BrowserPage*>(userData)->events_.OnFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

// Serves both loss and return of the WebGL context, and reports them through one call with true or
// false.
int BrowserPage::OnContext(int type, const void*, void* userData) {
    BrowserPage& page = *static_cast<BrowserPage*>(userData);
    const bool lost = type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST;
    // A new context has none of the old one's extensions: enabled again before anything is made.
    if (!lost)
        EM_ASM({
            GL.currentContext.initExtensionsDone = false;
            GL.initExtensions(GL.currentContext);
        });
    page.events_.OnGraphicsLost(lost);
    // Taken: the browser is asked for a new context instead of leaving the canvas without one.
    return EM_TRUE;
}
