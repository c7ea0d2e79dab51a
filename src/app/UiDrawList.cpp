/*
 * Flattens a canvas's object tree into a list of quads in painting order, a parent before its
 * children and earlier siblings before later ones. The walk carries a rectangle, a scale and an
 * opacity downwards; each object places itself in its parent's rectangle, applies its animation,
 * then adds its picture or progress, raw image and text. Live views are noted separately with
 * their position in the quad list. Sizes in styles and animations are in reference units and are
 * multiplied by the canvas scale.
 */
#include "UiDrawList.hpp"

#include <algorithm>

#include "GlyphSource.hpp"
#include "PictureBook.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressIndicator.hpp"
#include "platform/ui/RawImage.hpp"

namespace {
constexpr float kRingThickness = 0.16f;  // of the ring's diameter
constexpr float kTrackAlpha = 0.3f;
constexpr float kRingAspect = 1.5f;      // wider than this: a bar
constexpr float kTextInset = 0.12f;      // of the label's height, kept clear at both sides
constexpr float kDisabledShade = 0.55f;  // a button that cannot be pressed looks darker

// Eases from 0 to 1. Clamping first lets callers pass times before the start or after the end,
// which hold at 0 and 1.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A label's pivot decides its alignment: 0 gives left, 0.5 centre and 1 right, with each taking
// about a third of the range.
TextAlign AlignFor(float pivotX) {
    if (pivotX < 0.34f) return TextAlign::Left;
    if (pivotX > 0.66f) return TextAlign::Right;
    return TextAlign::Center;
}

glm::vec4 Faded(glm::vec4 color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }
}  // namespace

// Returns the opacity in x and a vertical shift in reference units in y. Show rises into place
// from below: halfway it is half opaque and half the slide down. Hide fades while moving up by
// half the slide. Open stays unseen until its delay has passed, then fades in without moving.
// Other states are fully shown.
glm::vec2 UiDrawList::Reveal(std::string_view state, float timeInState) {
    const float t = Smooth(timeInState / kRevealSeconds);
    if (state == "Show") return {t, -(1.0f - t) * kRevealSlide};
    if (state == "Hide") return {1.0f - t, t * kRevealSlide * 0.5f};
    if (state == "Open") return {Smooth((timeInState - kOpenDelay) / kOpenSeconds), 0.0f};
    return {1.0f, 0.0f};
}

void UiDrawList::AddCanvas(const Canvas& canvas) {
    if (!canvas.gameObject().ActiveInHierarchy()) return;
    Visit(canvas.gameObject(), canvas.ScreenRect(), canvas.Scale(), 1.0f);
}

// Opacity multiplies down the tree, so a half-faded child of a half-faded parent is drawn at a
// quarter.
void UiDrawList::Visit(const GameObject& object, const PixelRect& parent, float scale, float alpha) {
    if (!object.ActiveInHierarchy()) return;
    PixelRect rect = parent;
    // An object without an ElementRect draws nothing itself but hands its parent's rectangle on to
    // its children.
    const ElementRect* element = object.GetComponent<ElementRect>();
    if (element) rect = element->PlaceIn(parent, scale);
    if (const auto* animation = object.GetComponent<AnimationController>()) {
        const glm::vec2 reveal = Reveal(animation->CurrentState(), animation->TimeInState());
        alpha *= reveal.x;
        // Both edges move together, so the size is kept, and the children follow because they are
        // placed in the moved rectangle.
        rect.min.y += reveal.y * scale;
        rect.max.y += reveal.y * scale;
    }
    // Skips the children too, as their opacity could not rise above zero again.
    if (alpha <= 0.0f) return;
    if (element) {
        const Button* button = object.GetComponent<Button>();
        // Darkens the colour but not the alpha. It is applied to the Image alone, so a label on
        // the same object keeps its colour.
        const glm::vec4 shade =
            button && !button->IsInteractable() ? glm::vec4(glm::vec3(kDisabledShade), 1.0f) : glm::vec4(1.0f);
        const Image* image = object.GetComponent<Image>();
        const ProgressIndicator* progress = object.GetComponent<ProgressIndicator>();
        const bool imageShown = image && image->IsEnabled();
        // Progress takes the place of the object's image: it borrows the image's colour, or white
        // if none is shown, and the picture itself is not drawn.
        if (progress) {
            AddProgress(*progress, rect, Faded(imageShown ? image->Color() : glm::vec4(1.0f), alpha));
        } else if (imageShown) {
            AddPicture(pictures_.Find(image->Picture()), rect, Faded(image->Color() * shade, alpha), scale);
        }
        if (const auto* raw = object.GetComponent<RawImage>(); raw && raw->IsEnabled()) {
            AddPicture(pictures_.Find(raw->Picture()), rect, Faded(raw->Color(), alpha), scale);
            // Taken after the picture is added, so the number counts the quads that come before
            // the view, its own backing picture among them.
            if (raw->Source()) views_.push_back({quads_.size(), rect, raw->Source()});
        }
        if (const auto* label = object.GetComponent<Label>(); label && label->IsEnabled() && !label->Text().empty()) {
            // A label 50 high keeps 6 clear at each side. The cap of a quarter of the width leaves
            // at least half of a narrow label for text.
            const float inset = std::min(rect.Size().y * kTextInset, rect.Size().x * 0.25f);
            const PixelRect inner{{rect.min.x + inset, rect.min.y}, {rect.max.x - inset, rect.max.y}};
            AddText(label->Text(), inner, Faded(label->Color(), alpha), scale, AlignFor(element->Layout().pivot.x),
                    label->WrittenSize());
        }
    }
    // Children come last, so they paint over their parent.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), rect, scale, alpha);
}

void UiDrawList::AddPicture(const PictureStyle& style, const PixelRect& rect, glm::vec4 color, float scale) {
    if (color.a <= 0.0f) return;
    UiQuad quad;
    quad.min = rect.min;
    quad.max = rect.max;
    quad.color = color * style.color;
    if (style.kind == PictureStyle::Kind::Icon) {
        quad.mode = UiMode::Picture;
        quad.uvMin = style.region.uvMin;
        quad.uvMax = style.region.uvMax;
    } else {
        const glm::vec2 size = rect.Size();
        // The corner radius cannot pass half the shorter side: in a box of 80 by 40, a style
        // radius of 12 at scale 2 asks for 24 and gets 20. A pill takes the full 20.
        const float half = std::min(size.x, size.y) * 0.5f;
        quad.mode = UiMode::Box;
        quad.radius = style.kind == PictureStyle::Kind::Pill ? half : std::min(style.radius * scale, half);
        quad.rim = style.rim * scale;
    }
    quads_.push_back(quad);
}

void UiDrawList::AddProgress(const ProgressIndicator& progress, const PixelRect& rect, glm::vec4 color) {
    const float value = std::clamp(progress.Value(), 0.0f, 1.0f);
    const glm::vec2 size = rect.Size();
    if (size.x <= 0.0f || size.y <= 0.0f || color.a <= 0.0f) return;
    // Nearly square rectangles get a ring: 60 by 40 is just within the limit, 90 by 40 becomes a
    // bar.
    if (size.x <= size.y * kRingAspect && size.y <= size.x * kRingAspect) {
        const float side = std::min(size.x, size.y);
        const glm::vec2 centre = rect.min + size * 0.5f;
        UiQuad ring;
        ring.min = centre - side * 0.5f;
        ring.max = centre + side * 0.5f;
        ring.color = color;
        ring.mode = UiMode::Ring;
        // In ring mode two fields change meaning: radius carries the band's thickness, 16 for a
        // side of 100, and rim carries the filled share from 0 to 1.
        ring.radius = side * kRingThickness;
        ring.rim = value;
        quads_.push_back(ring);
        return;
    }
    // A bar fills along its longer side: left to right, or bottom up when it stands.
    if (value <= 0.0f && !progress.IsAnimating()) return;
    // The faint track is drawn at zero too while the indicator is animating; an idle empty bar has
    // already returned.
    UiQuad track;
    track.min = rect.min;
    track.max = rect.max;
    track.color = Faded(color, kTrackAlpha);
    track.radius = std::min(size.x, size.y) * 0.5f;
    quads_.push_back(track);
    if (value <= 0.0f) return;
    // Copying the track keeps the starting edge and the corner radius the same, so the fill sits
    // exactly on it.
    UiQuad fill = track;
    fill.color = color;
    // The fill is never shorter than the bar is thick, which leaves room for its round ends: 2% of
    // a bar 200 by 10 would be 4 long and is drawn as 10.
    if (size.x >= size.y)
        fill.max.x = rect.min.x + std::max(size.x * value, size.y);
    else
        fill.max.y = rect.min.y + std::max(size.y * value, size.x);
    quads_.push_back(fill);
}

void UiDrawList::AddText(std::string_view text, const PixelRect& rect, glm::vec4 color, float scale, TextAlign align,
                         float writtenSize) {
    if (!glyphs_ || color.a <= 0.0f || scale <= 0.0f) return;
    // Back to reference units, because the layout applies the scale itself: 60 pixels at scale 2
    // are 30 units, which gives text of size 15.
    const float size = rect.Size().y / scale * TextLayout::kSizeOfHeight;
    // The last argument is the ratio of the size used to the size written: 15 for a written 30
    // gives 0.5. Without a written size it is 1.
    rich_.Parse(text, size, writtenSize > 0.0f ? size / writtenSize : 1.0f);
    layout_.Layout(rich_.Runs(), *glyphs_, rect, scale, align);
    // The layout reuses its glyph list on the next call, so the glyphs are copied into quads right
    // away.
    for (const PlacedGlyph& glyph : layout_.Glyphs()) {
        UiQuad quad;
        quad.min = glyph.min;
        quad.max = glyph.max;
        quad.uvMin = glyph.uvMin;
        quad.uvMax = glyph.uvMax;
        quad.color = color;
        quad.mode = UiMode::Glyph;
        quad.skewTop = glyph.skewTop;
        quad.skewBottom = glyph.skewBottom;
        quads_.push_back(quad);
    }
}
