/*
 * Fits the reference canvas to the screen and searches the object tree below it. ScaleFor and
 * ScreenRectFor depend only on the screen size, and ElementsAt starts from their results, passing
 * each element's rectangle down to its children. The hit list is one reused member, so each call
 * overwrites the last result.
 */
#include "platform/ui/Canvas.hpp"

#include <algorithm>

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Popup.hpp"

namespace {
Popup* FindPopupIn(const GameObject& object, std::string_view name) {
    // The object itself is checked before its children, so of two popups with the same name the
    // first in depth-first order wins.
    if (Popup* popup = object.GetComponent<Popup>(); popup && popup->Name() == name) return popup;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (Popup* popup = FindPopupIn(object.Child(i), name)) return popup;
    return nullptr;
}
}  // namespace

float Canvas::ScaleFor(ScreenSize screen) {
    const float scale = std::min(screen.width / kReferenceWidth, screen.height / kReferenceHeight);
    return std::max(scale, 0.0f);
}

PixelRect Canvas::ScreenRectFor(ScreenSize screen) {
    const glm::vec2 size{static_cast<float>(std::max(screen.width, 0)), static_cast<float>(std::max(screen.height, 0))};
    const float scale = ScaleFor(screen);
    // A 1920 by 1080 window has scale 0.5625, so 607.5 pixels of width are kept with 656.25 on
    // either side, while the full height stays.
    const glm::vec2 kept{std::min(size.x, kReferenceWidth * scale), std::min(size.y, kTallestHeight * scale)};
    const glm::vec2 margin = (size - kept) * 0.5f;
    return {margin, margin + kept};
}

float Canvas::Scale() const { return ScaleFor(scene().Screen()); }

PixelRect Canvas::ScreenRect() const { return ScreenRectFor(scene().Screen()); }

Popup* Canvas::FindPopup(std::string_view name) const { return FindPopupIn(gameObject(), name); }

const std::vector<ElementRect*>& Canvas::ElementsAt(glm::vec2 point) {
    hits_.clear();
    CollectHits(gameObject(), ScreenRect(), Scale(), point);
    // Hits were gathered in drawing order, so reversing puts the topmost first.
    std::reverse(hits_.begin(), hits_.end());
    return hits_;
}

void Canvas::CollectHits(const GameObject& object, const PixelRect& parent, float scale, glm::vec2 point) {
    // An inactive object hides its whole subtree from hits.
    if (!object.ActiveInHierarchy()) return;
    PixelRect placed = parent;
    if (ElementRect* rect = object.GetComponent<ElementRect>()) {
        placed = rect->PlaceIn(parent, scale);
        if (rect->IsHitTarget() && placed.Contains(point)) hits_.push_back(rect);
    }
    // Children are tested even when the point misses this object, since they may reach outside its
    // rectangle. An object without an ElementRect hands on its parent's rectangle unchanged.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectHits(object.Child(i), placed, scale, point);
}
