#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

// Shakes the camera it sits on for a moment when the ship is lost: around the position it rests
// in, then back to it exactly; never while GameSettings.reducedMotion is on. Only the position
// moves (the view keeps its angle), by a sum of fixed sines that fades out, so nothing is drawn
// from the game's random numbers; and it starts at the crash, when no run is steered through
// the camera any more.
class CameraShake : public Component {
public:
    float duration = 0.4f;   // seconds
    float amplitude = 0.8f;  // world units at the start, falling to nothing at the end

    void OnCreate() override;
    void LateFrameStep() override;
    void OnDeactivate() override;

    bool Shaking() const { return shaking_; }

private:
    void Begin();
    void End();

    Connection crash_;
    glm::vec3 rest_{0.0f};
    float elapsed_ = 0.0f;
    bool shaking_ = false;
};
