#include "game/world/CameraShake.hpp"

#include "game/core/GameEvents.hpp"
#include "game/core/GameSettings.hpp"
#include "platform/core/PortableMath.hpp"
#include "platform/scene/Scene.hpp"

namespace {
constexpr float kTau = 6.2831853f;

// A wobble in [-1, 1] that never repeats within a shake: sines of unrelated rates and phases.
float Wobble(float t, float rate, float phase) {
    return 0.6f * PortableMath::Sin(kTau * rate * t + phase) +
           0.4f * PortableMath::Sin(kTau * rate * 1.618f * t + 2.0f * phase);
}
}  // namespace

void CameraShake::OnCreate() {
    if (GameEvents* events = scene().FindComponent<GameEvents>())
        crash_ = events->shipLost.Connect([this] { Begin(); });
}

void CameraShake::Begin() {
    if (GameSettings.reducedMotion) return;
    // A second crash within a shake starts it again around the same rest.
    if (!shaking_) rest_ = transform().LocalPosition();
    shaking_ = true;
    elapsed_ = 0.0f;
}

void CameraShake::LateFrameStep() {
    if (!shaking_) return;
    elapsed_ += Time().deltaTime;
    if (elapsed_ >= duration || GameSettings.reducedMotion) return End();
    const float left = 1.0f - elapsed_ / duration;
    const float reach = amplitude * left * left;
    const glm::vec3 offset{Wobble(elapsed_, 19.0f, 0.3f), 0.3f * Wobble(elapsed_, 11.0f, 1.7f),
                           Wobble(elapsed_, 23.0f, 4.1f)};
    transform().SetLocalPosition(rest_ + reach * offset);
}

void CameraShake::OnDeactivate() {
    if (shaking_) End();
}

void CameraShake::End() {
    transform().SetLocalPosition(rest_);
    shaking_ = false;
}
