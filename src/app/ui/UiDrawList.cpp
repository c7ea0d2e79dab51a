/*
 * Turns the canvas tree into a flat list of quads and makes its press and popup motions by going
 * back over that list. Visit places an element, appends its own quads and then its children's, so
 * a subtree is the unbroken tail of quads_ from the index noted on entry, and a motion reshapes
 * just that tail once it is complete. Opacity, inertness and slides travel down the recursion as
 * arguments instead. A frame runs Clear, then Animate if motions are wanted, then the canvases,
 * since Animate sets the time and frame number the popup fades are updated with.
 */
#include "app/ui/UiDrawList.hpp"

#include <algorithm>
#include <span>

#include <glm/common.hpp>

#include "app/text/GlyphSource.hpp"
#include "app/ui/Easing.hpp"
#include "app/ui/PictureBook.hpp"
#include "game/content/UiStyle.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"
#include "platform/ui/ProgressIndicator.hpp"
#include "platform/ui/RawImage.hpp"

namespace {
constexpr float kRingThickness = 0.16f;  // of the ring's diameter
constexpr float kTrackAlpha = 0.3f;
// Tested both ways round: 150 by 100 and 100 by 150 are still rings, 151 by 100 is a bar.
constexpr float kRingAspect = 1.5f;  // wider than this: a bar
constexpr float kTextInset = 0.12f;  // of the label's height, kept clear at both sides

TextAlign AlignFor(float pivotX) {
    if (pivotX < 0.34f) return TextAlign::Left;
    if (pivotX > 0.66f) return TextAlign::Right;
    return TextAlign::Center;
}

glm::vec4 Faded(glm::vec4 color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// Quads drawn `scale` times their size about `centre`, faded by `alpha` and lifted toward white
// by `lift`: what a motion does to a drawn element and everything on it.
void Shape(std::span<UiQuad> quads, glm::vec2 centre, float scale, float alpha, float lift) {
    for (UiQuad& quad : quads) {
        quad.min = centre + (quad.min - centre) * scale;
        quad.max = centre + (quad.max - centre) * scale;
        // Skews, like radii and rims, are lengths on the quad and must shrink with it, or a sunken
        // button's slanted glyphs would lean further than before.
        quad.skewTop *= scale;
        quad.skewBottom *= scale;
        if (quad.mode != UiMode::Glyph && quad.mode != UiMode::Picture) quad.radius *= scale;
        if (quad.mode != UiMode::Ring) quad.rim *= scale;  // a ring's is how full it is
        // Opacity multiplies, so shaping the same quads twice, for an element within another
        // moving one, adds up properly. A lift of 0.2 takes a channel from 0.5 to 0.6.
        quad.color = glm::vec4(glm::mix(glm::vec3(quad.color), glm::vec3(1.0f), lift), quad.color.a * alpha);
    }
}
}  // namespace

// Returns opacity in x and offset in y. "Show" starts 60 units low and rises into place; "Hide"
// goes on upward, but only by 30. For "Open" the eased value is below 0 until 1.2 s and reaches 1
// at 1.7 s. Any other state leaves the element as it is.
glm::vec2 UiDrawList::Reveal(std::string_view state, float timeInState) {
    const float t = SmoothStep(timeInState / kRevealSeconds);
    if (state == "Show") return {t, -(1.0f - t) * kRevealSlide};
    if (state == "Hide") return {1.0f - t, t * kRevealSlide * 0.5f};
    if (state == "Open") return {SmoothStep((timeInState - kOpenDelay) / kOpenSeconds), 0.0f};
    return {1.0f, 0.0f};
}

void UiDrawList::Animate(double now, const Button* held) {
    animated_ = true;
    now_ = now;
    // Counted up before the sweep below: a fade last met in frame 6 survives the sweep of frame 7,
    // as 6 + 1 < 7 is false, and is dropped in frame 8.
    ++frame_;
    press_.Update(held, now);
    // Popups not met in the last frame are gone with their scene.
    std::erase_if(fades_, [this](const PopupFade& fade) { return fade.LastFrame() + 1 < frame_; });
}

void UiDrawList::AddCanvas(const Canvas& canvas) {
    if (!canvas.gameObject().ActiveInHierarchy()) return;
    const PixelRect bleed = canvas.BleedRect();
    Visit(canvas.gameObject(), canvas.ScreenRect(), canvas.Scale(), 1.0f, false, &bleed);
}

// An inactive object is still asked for its popup, because a popup just hidden has a fading
// picture to draw; its children are not visited. Without Animate no popup or press is looked up at
// all.
void UiDrawList::Visit(const GameObject& object, const PixelRect& parent, float scale, float alpha, bool inert,
                       const PixelRect* bleed) {
    const Popup* popup = animated_ ? object.GetComponent<Popup>() : nullptr;
    // An index and not a pointer or iterator: the children's quads may make the vector reallocate.
    const std::size_t first = quads_.size();
    std::size_t own = first;
    PixelRect rect = parent;
    if (const ElementRect* element = object.GetComponent<ElementRect>()) rect = element->PlaceIn(parent, scale);
    if (object.ActiveInHierarchy()) {
        if (const auto* animation = object.GetComponent<AnimationController>()) {
            // The offset moves this element's rectangle before the children are placed in it, so
            // the subtree slides along. Opacity multiplies on the way down: 0.5 inside 0.5 draws
            // at 0.25.
            const glm::vec2 reveal = Reveal(animation->CurrentState(), animation->TimeInState());
            alpha *= reveal.x;
            rect.min.y += reveal.y * scale;
            rect.max.y += reveal.y * scale;
        }
        // At no opacity the whole subtree is skipped, and a popup here counts as not drawn.
        if (alpha > 0.0f) {
            const Button* button = object.GetComponent<Button>();
            inert = inert || (button && !button->IsInteractable());
            // The match has to be exact: an element inset by even a fraction of a pixel keeps its
            // own rectangle. Only the picture is widened; text and children still go by rect.
            const bool fills = bleed && rect.min == parent.min && rect.max == parent.max;
            AddOwn(object, rect, scale, alpha, inert, fills ? *bleed : rect);
            // Marks where the object's own quads end and its children's begin, which FadePopup
            // needs to treat the two differently.
            own = quads_.size();
            const PixelRect* under = object.GetComponent<Canvas>() ? bleed : nullptr;
            for (std::size_t i = 0; i < object.ChildCount(); ++i)
                Visit(object.Child(i), rect, scale, alpha, inert, under);
        }
    }
    // Comes after the children, so that captions and icons move with what they sit on. Inner
    // elements have had their motion by now, and the outer one acts on the result.
    if (popup) {
        FadePopup(*popup, first, own, rect);
    } else if (const Button* button = animated_ ? object.GetComponent<Button>() : nullptr) {
        // At a scale of 0.93 an edge 100 pixels from the button's centre is drawn 93 from it.
        const PressLook::Look look = press_.Of(*button);
        if (look.scale != 1.0f || look.lift != 0.0f)
            Shape(std::span(quads_).subspan(first), rect.Centre(), look.scale, 1.0f, look.lift);
    }
}

void UiDrawList::AddOwn(const GameObject& object, const PixelRect& rect, float scale, float alpha, bool inert,
                        const PixelRect& pictureRect) {
    const ElementRect* element = object.GetComponent<ElementRect>();
    if (!element) return;
    const Image* image = object.GetComponent<Image>();
    const ProgressIndicator* progress = object.GetComponent<ProgressIndicator>();
    const bool imageShown = image && image->IsEnabled();
    if (progress) {
        // A missing or disabled image gives white; otherwise the indicator takes the image's
        // colour, and the image itself is not drawn.
        AddProgress(*progress, rect, Faded(imageShown ? image->Color() : glm::vec4(1.0f), alpha));
    } else if (imageShown) {
        PictureStyle style = pictures_.Find(image->Picture());
        glm::vec4 color = image->Color();
        // An inert button keeps its shape and loses its colour, the same for every kind.
        if (inert && object.GetComponent<Button>()) {
            // AddPicture multiplies by the style's colour, so white is what lets the grey through
            // unchanged. The style is a local copy, which leaves the picture book as it was.
            style.color = glm::vec4(1.0f);
            color = UiStyle::kInert;
        }
        AddPicture(style, pictureRect, Faded(color, alpha), scale);
    }
    if (const auto* raw = object.GetComponent<RawImage>(); raw && raw->IsEnabled()) {
        AddPicture(pictures_.Find(raw->Picture()), rect, Faded(raw->Color(), alpha), scale);
        // Taken after the raw image's own quad, so that this quad lies under the camera's picture,
        // while the label and children added later lie over it.
        if (raw->Source()) views_.push_back({quads_.size(), rect, raw->Source()});
    }
    if (const auto* label = object.GetComponent<Label>(); label && label->IsEnabled() && !label->Text().empty()) {
        // Capped at a quarter of the width, so at least half of it stays for the text: at 20 wide
        // and 100 high the inset is 5, not 12.
        const float inset = std::min(rect.Size().y * kTextInset, rect.Size().x * 0.25f);
        const PixelRect inner{{rect.min.x + inset, rect.min.y}, {rect.max.x - inset, rect.max.y}};
        const glm::vec4 color = inert ? glm::vec4(glm::vec3(UiStyle::kInertText), label->Color().a) : label->Color();
        AddText(label->Text(), inner, Faded(color, alpha), scale, AlignFor(element->Layout().pivot.x),
                label->WrittenSize());
    }
}

// Runs for each popup met, shown or not, since the fade has to learn of the frame in which the
// popup stops being drawn.
void UiDrawList::FadePopup(const Popup& popup, std::size_t first, std::size_t own, const PixelRect& rect) {
    PopupFade& fade = FadeOf(popup);
    const bool drawn = quads_.size() > first;
    const float openness = fade.Update(drawn, now_, frame_);
    // Remembered before Shape touches the quads: the stored picture is the unshaped one, and each
    // frame of the fade-out starts from it rather than from an already shrunken copy.
    if (drawn) {
        fade.Remember(std::span(quads_).subspan(first), own - first, rect.Centre());
    } else if (openness > 0.0f) {
        // The popup drew nothing, so `first` is the end of the list and the copy becomes its tail;
        // `own` is then set from the backdrop count stored with the picture.
        quads_.insert(quads_.end(), fade.Picture().begin(), fade.Picture().end());
        own = first + fade.Backdrop();
    }
    if (openness >= 1.0f || quads_.size() == first) return;
    const PopupFade::Look look = PopupFade::At(openness);
    const std::span<UiQuad> quads = std::span(quads_).subspan(first);
    // The popup's own quads, its backdrop, only fade and keep their size; what stands on it also
    // scales.
    Shape(quads.first(own - first), fade.Centre(), 1.0f, look.alpha, 0.0f);
    Shape(quads.subspan(own - first), fade.Centre(), look.scale, look.alpha, 0.0f);
}

// A popup met for the first time gets a new entry. The reference holds only until another entry is
// added or Animate erases some, so don't keep it.
PopupFade& UiDrawList::FadeOf(const Popup& popup) {
    for (PopupFade& fade : fades_)
        if (fade.Of() == &popup) return fade;
    return fades_.emplace_back(popup);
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
        const float half = std::min(size.x, size.y) * 0.5f;
        quad.mode = UiMode::Box;
        // No radius may pass half the shorter side: on 200 by 60 a pill gets 30, and a box asking
        // for 40 gets 30 too.
        quad.radius = style.kind == PictureStyle::Kind::Pill ? half : std::min(style.radius * scale, half);
        quad.rim = style.rim * scale;
    }
    quads_.push_back(quad);
}

void UiDrawList::AddOutline(const GameObject& element, const PixelRect& rect, glm::vec4 color, float scale,
                            float margin, float width) {
    const Image* image = element.GetComponent<Image>();
    const PictureStyle& style = pictures_.Find(image ? image->Picture() : std::string_view());
    UiQuad ring;
    ring.min = rect.min - glm::vec2(margin * scale);
    ring.max = rect.max + glm::vec2(margin * scale);
    ring.color = color;
    ring.mode = UiMode::Outline;
    const glm::vec2 size = ring.max - ring.min;
    // Measured on the grown rectangle, margin included. With a corner of 12, a margin of 4 and a
    // scale of 2, the ring's radius is 32 where the box has 24.
    const float half = std::min(size.x, size.y) * 0.5f;
    // Round with the shape it rings: a pill's ends, a box's corners grown by the margin.
    ring.radius = style.kind == PictureStyle::Kind::Pill ? half : std::min((style.radius + margin) * scale, half);
    ring.rim = width * scale;
    quads_.push_back(ring);
}

void UiDrawList::AddProgress(const ProgressIndicator& progress, const PixelRect& rect, glm::vec4 color) {
    const float value = std::clamp(progress.Value(), 0.0f, 1.0f);
    const glm::vec2 size = rect.Size();
    if (size.x <= 0.0f || size.y <= 0.0f || color.a <= 0.0f) return;
    // At zero an indicator that is animating still draws its track or empty ring.
    if (value <= 0.0f && !progress.IsAnimating()) return;
    if (size.x <= size.y * kRingAspect && size.y <= size.x * kRingAspect) {
        const float side = std::min(size.x, size.y);
        const glm::vec2 centre = rect.min + size * 0.5f;
        UiQuad ring;
        ring.min = centre - side * 0.5f;
        ring.max = centre + side * 0.5f;
        ring.color = color;
        ring.mode = UiMode::Ring;
        ring.radius = side * kRingThickness;
        // In a ring the rim carries the share filled, 0 to 1, not a length, which is why Shape
        // leaves it alone.
        ring.rim = value;
        quads_.push_back(ring);
        return;
    }
    // A bar fills along its longer side: left to right, or bottom up when it stands.
    UiQuad track;
    track.min = rect.min;
    track.max = rect.max;
    track.color = Faded(color, kTrackAlpha);
    // Half the thickness rounds the ends fully; the mode stays the default Box.
    track.radius = std::min(size.x, size.y) * 0.5f;
    quads_.push_back(track);
    if (value <= 0.0f) return;
    UiQuad fill = track;
    fill.color = color;
    // The fill is never shorter than it is thick, so its round ends keep their shape: a 200 by 20
    // bar at 5 percent fills 20 pixels, not 10. At 100 percent it meets the track's end exactly.
    if (size.x >= size.y)
        fill.max.x = rect.min.x + std::max(size.x * value, size.y);
    else
        fill.max.y = rect.min.y + std::max(size.y * value, size.x);
    quads_.push_back(fill);
}

void UiDrawList::AddText(std::string_view text, const PixelRect& rect, glm::vec4 color, float scale, TextAlign align,
                         float writtenSize) {
    if (!glyphs_ || color.a <= 0.0f || scale <= 0.0f) return;
    // Back from pixels to reference units, as Layout is handed the scale separately; this division
    // is why a scale of 0 is turned away above.
    const float size = rect.Size().y / scale * TextLayout::kSizeOfHeight;
    // The last argument is how much larger the text is drawn than it was written: 60 against 40
    // gives 1.5, and an unknown written size gives 1. The parser and layout are members used again
    // by each call, so their results must be turned into quads before the next.
    rich_.Parse(text, size, writtenSize > 0.0f ? size / writtenSize : 1.0f);
    layout_.Layout(rich_.Runs(), *glyphs_, rect, scale, align);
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
