#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"
#include "platform/scene/Euler.hpp"
#include "platform/scene/Transform.hpp"

// Steady motion as data: a velocity, along the object's own axes or the world's, and a turn
// about one of the object's own axes, applied to its pose every frame while it is active. The
// scene moves every active one together, in one pass before the frame's steps (see MotionPass),
// so that simple motion costs no step of its own. Each frame turns first, then moves.
class Motion final : public Component {
public:
    // `velocity` in metres a second; `degreesPerSecond` about `axis`, a unit vector of the
    // object's own frame.
    explicit Motion(glm::vec3 velocity, Space space = Space::Self, glm::vec3 axis = glm::vec3(0, 1, 0),
                    float degreesPerSecond = 0.0f);

    glm::vec3 Velocity() const { return velocity_; }
    float DegreesPerSecond() const { return degreesPerSecond_; }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    friend class MotionPass;

    // One frame of `delta` seconds.
    void Apply(float delta) {
        if (degreesPerSecond_ != 0.0f) {
            if (delta != turnDelta_) {
                turnDelta_ = delta;
                turn_ = Euler::AboutAxis(degreesPerSecond_ * delta, axis_);
            }
            transform().Rotate(turn_);
        }
        if (moves_) transform().Translate(velocity_ * delta, space_);
    }

    glm::vec3 velocity_;
    Space space_;
    bool moves_;
    glm::vec3 axis_;
    float degreesPerSecond_;
    // The turn of one frame, kept for its delta, which is the same frame after frame.
    float turnDelta_ = 0.0f;
    glm::quat turn_{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint32_t listed_;  // in the scene's motion pass, or kNotListed
};
