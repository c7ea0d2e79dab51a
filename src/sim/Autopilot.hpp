#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "sim/LaneView.hpp"

class Camera;
class Game;
class PlayerControl;

// A bot that flies the ship as a person would: it looks at what is on screen and holds the
// finger where it wants the ship to go. Each frame it tries a fan of lateral courses, follows
// each for a few seconds with the ship's own handling (the fraction of the way to the finger it
// covers per second and its sideways damping), and takes the course that meets nothing and
// picks up the most: space men while there is a free seat, stations while it carries anyone,
// cash and power-ups.
class Autopilot {
public:
    explicit Autopilot(Game& game);

    // After a frame: where to hold the pointer during the next one, in screen pixels.
    glm::vec2 Steer(float deltaTime);

    // The lateral position the ship is heading for.
    float Goal() const { return goal_; }

private:
    static constexpr int kCourses = 59;      // goals from -14.5 to 14.5 across the lane
    static constexpr int kSteps = 60;        // look ahead 3 s
    static constexpr float kStep = 0.05f;

    struct Course {
        float goal;
        std::array<float, kSteps + 1> x;  // the ship's x at each step
    };

    void Fly(Course& course, float x, float rate, const PlayerControl& ship) const;
    float Score(const Course& course, float shipZ, float radius) const;
    float Value(LaneView::Kind kind) const;
    glm::vec2 PointerAt(float x, float z) const;

    const Camera& camera_;
    LaneView view_;
    std::array<Course, kCourses> courses_{};
    float goal_ = 0.0f;
    float screenLeft_ = 0.0f;
    float screenRight_ = 0.0f;
};
