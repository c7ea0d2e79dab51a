#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/ScreenInsets.hpp"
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

    // Phones held upright run from 9:16 to about 9:20; taller than that, the canvas stops growing.
    static constexpr float kTallestHeight = kReferenceWidth * 20.0f / 9.0f;

    // Pixels per reference unit. The whole reference canvas always fits the screen's safe area
    // (the screen less `insets`): on one taller than 9:16 (every phone held upright) its width is
    // matched and the extra height, up to 9:20, goes to the anchors; on a wider one (a tablet, a
    // desktop window in landscape) its height is matched.
    static float ScaleFor(ScreenSize screen, const ScreenInsets& insets = {});
    // Where the canvas lies on the screen, in pixels: the whole safe area from 9:16 to 9:20, else
    // a rectangle of the nearer of the two in its middle, so that a landscape window keeps the
    // HUD beside the lane instead of at its far corners, and a very tall one keeps it together.
    // Every element anchors to it, so nothing of the UI lies under a notch or a home bar.
    static PixelRect ScreenRectFor(ScreenSize screen, const ScreenInsets& insets = {});
    float Scale() const;
    PixelRect ScreenRect() const;
    // The canvas's rectangle run out over the safe area's insets on each side where it meets
    // them: where a backdrop that fills the canvas (a popup's dim, a screen's night) is drawn, so
    // that a notch or a home bar shows no strip of what lies behind. The canvas's own rectangle
    // where there are no insets.
    PixelRect BleedRect() const;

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
