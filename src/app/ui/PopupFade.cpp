/*
 * Works out openness from the time since the popup last turned, not by adding up frames, and keeps
 * a copy of its quads to draw while it fades out.
 */
#include "app/ui/PopupFade.hpp"

#include <algorithm>

#include "app/ui/Easing.hpp"

PopupFade::Look PopupFade::At(float openness) {
    const float t = SmoothStep(openness);
    return {t, kSmallest + (1.0f - kSmallest) * t};
}

float PopupFade::Update(bool showing, double now, std::size_t frame) {
    frame_ = frame;
    const float moved = static_cast<float>(now - changedAt_) / kSeconds;
    // Follows the direction held until now, so a turn midway carries on smoothly: hidden 0.05 s
    // after it began to open, it closes from 0.25.
    const float open = !seen_     ? (showing ? 1.0f : 0.0f)
                       : showing_ ? std::min(openAtChange_ + moved, 1.0f)
                                  : std::max(openAtChange_ - moved, 0.0f);
    if (!seen_ || showing != showing_) {
        openAtChange_ = open;
        changedAt_ = now;
    }
    seen_ = true;
    showing_ = showing;
    return open;
}

void PopupFade::Remember(std::span<const UiQuad> quads, std::size_t backdrop, glm::vec2 centre) {
    picture_.assign(quads.begin(), quads.end());
    backdrop_ = std::min(backdrop, picture_.size());
    centre_ = centre;
}
