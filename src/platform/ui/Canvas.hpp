#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/ScreenSize.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/UiEvents.hpp"

class Popup;

// The root of the UI: maps the portrait reference canvas onto the screen, finds popups by name,
// lists the elements under a screen point and carries the named UI events.
class Canvas final : public Component {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    Canvas() { hits_.reserve(32); }

    // Pixels per reference unit. The whole reference canvas always fits: on a screen taller than
    // 9:16 (every phone held upright) its width is matched and the extra height goes to the
    // anchors; on a wider one (a tablet, a desktop window) its height is matched.
    static float ScaleFor(ScreenSize screen);
    static PixelRect ScreenRectFor(ScreenSize screen);
    float Scale() const;
    PixelRect ScreenRect() const;

    // The popup of that name anywhere under the canvas, shown or not; null when there is none.
    Popup* FindPopup(std::string_view name) const;

    // The active hit-target elements whose rectangles hold `point` (pixels), topmost first: the
    // tree is drawn depth first, so later siblings and deeper children lie on top. The list is
    // valid until the next call.
    const std::vector<ElementRect*>& ElementsAt(glm::vec2 point);

    UiEvents& Events() { return events_; }

private:
    void CollectHits(const GameObject& object, const PixelRect& parent, float scale, glm::vec2 point);

    std::vector<ElementRect*> hits_;
    UiEvents events_;
};
