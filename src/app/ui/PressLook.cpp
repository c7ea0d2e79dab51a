#include "app/ui/PressLook.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "app/ui/Easing.hpp"

namespace {
// The lightening follows how deep the button is in: none at rest or above it.
PressLook::Look WithLift(float scale) {
    const float depth = std::clamp((1.0f - scale) / (1.0f - PressLook::kPressedScale), 0.0f, 1.0f);
    return {scale, PressLook::kLift * depth};
}
}  // namespace

PressLook::Look PressLook::Held(float seconds) {
    return WithLift(1.0f - (1.0f - kPressedScale) * SmoothStep(seconds / kSinkSeconds));
}

PressLook::Look PressLook::Released(float seconds, float from) {
    if (seconds >= kSpringSeconds) return {};
    const float u = std::max(seconds, 0.0f) / kSpringSeconds;
    // One and a half swings under a fading envelope: up past rest, a little back, then still.
    const float envelope = (1.0f - u) * (1.0f - u);
    return WithLift(1.0f - (1.0f - from) * envelope * std::cos(3.0f * glm::pi<float>() * u));
}

void PressLook::Update(const Button* held, double now) {
    if (held != held_) {
        if (held_) {
            released_ = held_;
            releasedAt_ = now;
            releasedFrom_ = Held(static_cast<float>(now - heldSince_)).scale;
        }
        held_ = held;
        heldSince_ = now;
    }
    now_ = now;
}

PressLook::Look PressLook::Of(const Button& button) const {
    if (&button == held_) return Held(static_cast<float>(now_ - heldSince_));
    if (&button == released_) return Released(static_cast<float>(now_ - releasedAt_), releasedFrom_);
    return {};
}
