#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "app/text/RichText.hpp"
#include "app/text/TextLayout.hpp"
#include "app/ui/PictureBook.hpp"
#include "app/ui/PopupFade.hpp"
#include "app/ui/PressLook.hpp"
#include "app/ui/UiQuad.hpp"
#include "platform/ui/ElementRect.hpp"

class Button;
class Camera;
class Canvas;
class GameObject;
class GlyphSource;
class Popup;
class ProgressIndicator;

// The UI of one frame as quads in drawing order: the canvas tree depth first, later siblings
// over earlier ones and children over their parent (the order Canvas::ElementsAt assumes), and
// on one element its image, then its progress, then its text. Elements that are inactive or
// graphics that are disabled draw nothing. An element whose animation controller is in "Show"
// or "Hide" fades (and slides) in or out with its whole subtree; one in "Open" stays out of
// sight for a moment, so that what happened as it opened is seen, then fades in where it is. A
// progress indicator draws as a ring on a square-ish element and as a bar on a wide one, in the
// colour of the element's image if it has one (which it then replaces); an empty bar or ring at
// rest has nothing to say and draws nothing. A button that is not interactable is drawn inert,
// grey with a faint caption, whatever its kind.
// Text keeps clear of its rectangle's sides and is aligned after the pivot: left, centre or right.
// A raw image with a camera as its source leaves a view in the list: the camera's picture goes
// over the quads before it and under those after it.
// Once animated (see Animate), the list also moves what the game leaves still: the held button
// sinks and springs back (PressLook), and a popup grows in and, hidden, fades out as the picture
// it last showed (PopupFade). Where a press lands is the game's tree alone: a popup fading out
// stops nothing, a sunken button takes the press it always did.
class UiDrawList {
public:
    static constexpr float kRevealSeconds = 0.35f;
    static constexpr float kRevealSlide = 60.0f;  // reference units
    // A crash's explosion burns for 1.5 s: the screen that opens over it waits out most of it,
    // and is whole before the restart two seconds after the crash.
    static constexpr float kOpenDelay = 1.2f;
    static constexpr float kOpenSeconds = 0.5f;

    // `glyphs` may be null (no font): text is then left out.
    UiDrawList(const PictureBook& pictures, const GlyphSource* glyphs) : pictures_(pictures), glyphs_(glyphs) {}

    struct View {
        std::size_t firstQuadOver;
        PixelRect rect;
        const Camera* camera;
    };

    void Clear() {
        quads_.clear();
        views_.clear();
    }
    // From this frame on, the motions above, at `now` seconds of the front end's clock, with
    // `held` the button under the finger (null: none; compared only). Once a frame, before the
    // canvases; a list never animated draws the tree exactly as it stands.
    void Animate(double now, const Button* held);
    void AddCanvas(const Canvas& canvas);
    // For the front end's own overlays.
    void AddPicture(const PictureStyle& style, const PixelRect& rect, glm::vec4 color, float scale);
    // A ring `width` wide `margin` outside `rect`, the element's, following the shape of its
    // picture (reference units).
    void AddOutline(const GameObject& element, const PixelRect& rect, glm::vec4 color, float scale, float margin,
                    float width);
    // `writtenSize`: see Label::WrittenSize.
    void AddText(std::string_view text, const PixelRect& rect, glm::vec4 color, float scale, TextAlign align,
                 float writtenSize = 0.0f);

    const std::vector<UiQuad>& Quads() const { return quads_; }
    // In drawing order.
    const std::vector<View>& Views() const { return views_; }

    // Opacity and upward offset (reference units) of an element in an animation state.
    static glm::vec2 Reveal(std::string_view state, float timeInState);

private:
    // `inert`: inside a button that cannot be pressed. `bleed`: where a picture that fills
    // `parent` is drawn instead (see Canvas::BleedRect), for the canvas and its own children;
    // null below them.
    void Visit(const GameObject& object, const PixelRect& parent, float scale, float alpha, bool inert,
               const PixelRect* bleed = nullptr);
    void AddOwn(const GameObject& object, const PixelRect& rect, float scale, float alpha, bool inert,
                const PixelRect& pictureRect);
    // Follows `popup`, whose own quads (when shown) run from `first` to `own`, its subtree's to the end.
    void FadePopup(const Popup& popup, std::size_t first, std::size_t own, const PixelRect& rect);
    PopupFade& FadeOf(const Popup& popup);
    void AddProgress(const ProgressIndicator& progress, const PixelRect& rect, glm::vec4 color);

    const PictureBook& pictures_;
    const GlyphSource* glyphs_;
    RichText rich_;
    TextLayout layout_;
    std::vector<UiQuad> quads_;
    std::vector<View> views_;
    bool animated_ = false;
    double now_ = 0.0;
    std::size_t frame_ = 0;
    PressLook press_;
    std::vector<PopupFade> fades_;
};
