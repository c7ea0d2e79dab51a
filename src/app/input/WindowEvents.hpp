#pragma once

#include <glm/vec2.hpp>

#include "app/input/WindowKey.hpp"

// What the window tells the front end; called from Window::PollEvents.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void OnKey(WindowKey key, KeyChange change) = 0;
    virtual void OnPointerButton(bool down) = 0;
    virtual void OnPointerMove(glm::vec2 windowPoint) = 0;
    virtual void OnFocus(bool focused) = 0;
    // Minimised or restored; in the browser, the page hidden or shown again.
    virtual void OnVisible(bool visible) = 0;
    // The browser took the graphics context away (every GPU resource with it), or gave a new one.
    virtual void OnGraphicsLost(bool lost) = 0;
};
