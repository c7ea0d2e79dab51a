#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/scene/Component.hpp"

// A rectangle on the screen in pixels, origin at the bottom left, as the pointer position is;
// it holds the points from min up to, not including, max.
struct PixelRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
};

// How an element sits in its parent's rectangle. Anchors are fractions (0..1) of the parent's
// rectangle; the pivot is a fraction of the element's own rectangle; the anchored position is the
// pivot's offset from the anchors' point under it, and the size is added to the span between the
// anchors (so it is the whole size where the two anchors meet). Position and size are in reference
// units of the canvas. The default fills the parent.
struct RectLayout {
    glm::vec2 anchorMin{0.0f};
    glm::vec2 anchorMax{1.0f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 size{0.0f};
};

// The rectangle of a UI element. Its parent rectangle is that of the nearest ancestor with an
// element rectangle, else the canvas above it (the whole screen). The object's transform plays no
// part in the layout.
class ElementRect final : public Component {
public:
    explicit ElementRect(const RectLayout& layout = {}) : layout_(layout) {}

    const RectLayout& Layout() const { return layout_; }
    void SetLayout(const RectLayout& layout) { layout_ = layout; }
    glm::vec2 AnchoredPosition() const { return layout_.anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 position) { layout_.anchoredPosition = position; }

    // Whether the pointer finds it: as set, else on exactly when the object has an image or a button.
    bool IsHitTarget() const;
    void SetHitTarget(bool on) { hitTarget_ = on; }

    // Where it is on the screen now, in pixels.
    PixelRect ScreenRect() const;
    // Its pivot on the screen, in pixels.
    glm::vec2 ScreenPosition() const;
    // Its rectangle inside `parent` at `scale` pixels per reference unit, for walks that carry
    // the parent's rectangle down the tree.
    PixelRect PlaceIn(const PixelRect& parent, float scale) const;

private:
    struct Frame {
        PixelRect rect;
        float scale;
    };
    Frame ParentFrame() const;

    RectLayout layout_;
    std::optional<bool> hitTarget_;
};
