#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "app/ui/UiQuad.hpp"

class Popup;

// One popup's entrance and exit, for the eye alone: it fades in growing to its size as it shows
// and, once the game has hidden it, fades out shrinking as the picture it last showed, which this
// remembers. The game's popup is shown or hidden at once as before; this only follows it, so
// nothing of it (a press, a timing) waits for the motion.
class PopupFade {
public:
    static constexpr float kSeconds = 0.2f;
    static constexpr float kSmallest = 0.9f;  // of its size, as it starts to show or ends hiding

    struct Look {
        float alpha = 1.0f;
        float scale = 1.0f;
    };
    // How far open (0 to 1) the popup is, as it looks.
    static Look At(float openness);

    explicit PopupFade(const Popup& popup) : popup_(&popup) {}
    // Compared only: the popup may be gone.
    const Popup* Of() const { return popup_; }

    // Once per drawn frame, `frame`: whether the popup draws anything now, at `now` seconds of
    // the front end's clock; returns how open it is. The first frame it is seen it stands as it is.
    float Update(bool showing, double now, std::size_t frame);
    std::size_t LastFrame() const { return frame_; }

    // The picture of this frame, while it shows: its quads, of which the first `backdrop` lie
    // behind it (its dim layer: faded, never shrunk), and the point it grows from.
    void Remember(std::span<const UiQuad> quads, std::size_t backdrop, glm::vec2 centre);
    std::span<const UiQuad> Picture() const { return picture_; }
    std::size_t Backdrop() const { return backdrop_; }
    glm::vec2 Centre() const { return centre_; }

private:
    const Popup* popup_;
    bool seen_ = false;
    bool showing_ = false;
    float openAtChange_ = 0.0f;
    double changedAt_ = 0.0;
    std::vector<UiQuad> picture_;
    std::size_t backdrop_ = 0;
    glm::vec2 centre_{0.0f};
    std::size_t frame_ = 0;
};
