/*
 * Works out where an element lies in pixels from its layout and the rectangle above it. ScreenRect
 * climbs through ParentFrame to the nearest enclosing element or canvas, then comes back down
 * through PlaceIn. Nothing is cached, so a changed layout shows at the next read.
 */
#include "platform/ui/ElementRect.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

bool ElementRect::IsHitTarget() const {
    if (hitTarget_) return *hitTarget_;
    return gameObject().GetComponent<Image>() || gameObject().GetComponent<Button>();
}

// With a parent from x = 0 to 1000, both anchors and the pivot at 0.5, position 100, size 200 and
// scale 0.5, the pivot lands at 500 + 50 = 550, the width is 100 and the element spans 500 to 600.
PixelRect ElementRect::PlaceIn(const PixelRect& parent, float scale) const {
    const glm::vec2 anchorLow = parent.min + parent.Size() * layout_.anchorMin;
    const glm::vec2 anchorHigh = parent.min + parent.Size() * layout_.anchorMax;
    const glm::vec2 size = anchorHigh - anchorLow + layout_.size * scale;
    const glm::vec2 pivot = anchorLow + (anchorHigh - anchorLow) * layout_.pivot + layout_.anchoredPosition * scale;
    const glm::vec2 min = pivot - size * layout_.pivot;
    return {min, min + size};
}

PixelRect ElementRect::ScreenRect() const {
    const Frame parent = ParentFrame();
    return PlaceIn(parent.rect, parent.scale);
}

glm::vec2 ElementRect::ScreenPosition() const {
    const PixelRect rect = ScreenRect();
    return rect.min + rect.Size() * layout_.pivot;
}

ElementRect::Frame ElementRect::ParentFrame() const {
    for (const GameObject* at = gameObject().Parent(); at; at = at->Parent()) {
        if (const auto* rect = at->GetComponent<ElementRect>()) {
            const Frame above = rect->ParentFrame();
            return {rect->PlaceIn(above.rect, above.scale), above.scale};
        }
        if (const auto* canvas = at->GetComponent<Canvas>()) return {canvas->ScreenRect(), canvas->Scale()};
    }
    // Outside any canvas the element is laid out as if a canvas held the whole screen.
    const ScreenSize screen = scene().Screen();
    return {Canvas::ScreenRectFor(screen, scene().SafeArea()), Canvas::ScaleFor(screen, scene().SafeArea())};
}
