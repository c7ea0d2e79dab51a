/*
 * Turns the scene's screen size and insets into the canvas's pixel rectangle and scale, and
 * searches the object tree below the canvas. Rectangle and scale are worked out afresh on each
 * call, so a changed screen takes effect at the next read. A hit search starts from both and hands
 * each element's placed rectangle down to its children.
 */
#include "platform/ui/Canvas.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Popup.hpp"

namespace {
// Looks at the object before its children, so of two popups with the same name the first in
// depth-first order wins.
Popup* FindPopupIn(const GameObject& object, std::string_view name) {
    if (Popup* popup = object.GetComponent<Popup>(); popup && popup->Name() == name) return popup;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (Popup* popup = FindPopupIn(object.Child(i), name)) return popup;
    return nullptr;
}
}  // namespace

namespace {
// The screen less its insets, in pixels with the origin at the bottom left; never turned inside out.
PixelRect SafeRect(ScreenSize screen, const ScreenInsets& insets) {
    const glm::vec2 size{static_cast<float>(std::max(screen.width, 0)), static_cast<float>(std::max(screen.height, 0))};
    const glm::vec2 min = glm::min(glm::vec2{std::max(insets.left, 0.0f), std::max(insets.bottom, 0.0f)}, size);
    const glm::vec2 max = glm::max(size - glm::vec2{std::max(insets.right, 0.0f), std::max(insets.top, 0.0f)}, min);
    return {min, max};
}
}  // namespace

float Canvas::ScaleFor(ScreenSize screen, const ScreenInsets& insets) {
    const glm::vec2 size = SafeRect(screen, insets).Size();
    return std::min(size.x / kReferenceWidth, size.y / kReferenceHeight);
}

// A 1920x1080 window without insets has scale min(1.78, 0.5625) = 0.5625; the width is cut to 1080
// * 0.5625 = 607.5 pixels, and the canvas starts at x = (1920 - 607.5) / 2 = 656.25.
PixelRect Canvas::ScreenRectFor(ScreenSize screen, const ScreenInsets& insets) {
    const PixelRect safe = SafeRect(screen, insets);
    const float scale = ScaleFor(screen, insets);
    const glm::vec2 kept = glm::min(safe.Size(), glm::vec2{kReferenceWidth, kTallestHeight} * scale);
    const glm::vec2 min = safe.min + (safe.Size() - kept) * 0.5f;
    return {min, min + kept};
}

float Canvas::Scale() const { return ScaleFor(scene().Screen(), scene().SafeArea()); }

PixelRect Canvas::ScreenRect() const { return ScreenRectFor(scene().Screen(), scene().SafeArea()); }

PixelRect Canvas::BleedRect() const {
    const ScreenSize screen = scene().Screen();
    const PixelRect safe = SafeRect(screen, scene().SafeArea());
    PixelRect rect = ScreenRect();
    constexpr float kTouching = 0.5f;  // pixels
    // The half-pixel tolerance absorbs rounding from the scaling and centring, which could
    // otherwise leave a strip uncovered along a side that does meet the inset.
    if (rect.min.x <= safe.min.x + kTouching) rect.min.x = 0.0f;
    if (rect.min.y <= safe.min.y + kTouching) rect.min.y = 0.0f;
    if (rect.max.x >= safe.max.x - kTouching) rect.max.x = std::max(rect.max.x, static_cast<float>(screen.width));
    if (rect.max.y >= safe.max.y - kTouching) rect.max.y = std::max(rect.max.y, static_cast<float>(screen.height));
    return rect;
}

Popup* Canvas::FindPopup(std::string_view name) const { return FindPopupIn(gameObject(), name); }

const std::vector<ElementRect*>& Canvas::ElementsAt(glm::vec2 point) {
    hits_.clear();
    CollectHits(gameObject(), ScreenRect(), Scale(), point);
    // The walk adds parents before children and earlier siblings before later ones, which is
    // drawing order; reversed, the topmost comes first.
    std::reverse(hits_.begin(), hits_.end());
    return hits_;
}

void Canvas::CollectHits(const GameObject& object, const PixelRect& parent, float scale, glm::vec2 point) {
    if (!object.ActiveInHierarchy()) return;
    PixelRect placed = parent;
    if (ElementRect* rect = object.GetComponent<ElementRect>()) {
        placed = rect->PlaceIn(parent, scale);
        if (rect->IsHitTarget() && placed.Contains(point)) hits_.push_back(rect);
    }
    // Children are visited even when the point misses this object, since an element may reach
    // outside its parent's rectangle.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectHits(object.Child(i), placed, scale, point);
}
