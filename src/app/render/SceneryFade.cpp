#include "app/render/SceneryFade.hpp"

#include <algorithm>

#include "platform/ui/Canvas.hpp"

namespace {
// Reference units below the canvas's top: the badges, the seats and the pause button under the
// multiplier end there.
constexpr float kBandHeight = 320.0f;
constexpr float kFadeHeight = 240.0f;
}  // namespace

float SceneryFade::BandBottom(ScreenSize screen, const ScreenInsets& insets) {
    return Canvas::ScreenRectFor(screen, insets).max.y - kBandHeight * Canvas::ScaleFor(screen, insets);
}

float SceneryFade::Span(ScreenSize screen, const ScreenInsets& insets) {
    return kFadeHeight * Canvas::ScaleFor(screen, insets);
}

float SceneryFade::At(float top, float bandBottom, float span) {
    if (span <= 0.0f) return top < bandBottom ? 1.0f : 0.0f;
    const float t = std::clamp((bandBottom - top) / span, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
