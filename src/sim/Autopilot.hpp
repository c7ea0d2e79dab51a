#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "sim/LaneView.hpp"

class Camera;
class Game;
class PlayerControl;
class UIManager;

// A bot that flies the ship as a person would: it looks at what is on screen and holds the
// finger where it wants the ship to go. Every other frame it tries a fan of lateral courses,
// follows each for three seconds with the ship's own handling (the fraction of the way to the
// finger it covers per second and its sideways damping), and takes the course that meets
// nothing and picks up the most: space men while the HUD shows a free seat, stations while it
// shows anyone aboard, cash and power-ups. It keeps away from where obstacles have come lately.
class Autopilot {
public:
    explicit Autopilot(Game& game);

    // After a frame: where to hold the pointer during the next one, in screen pixels.
    glm::vec2 Steer(float deltaTime);

private:
    static constexpr int kCourses = 61;  // goals from -15 to 15 across the lane and beyond its edges
    static constexpr int kSteps = 60;    // look ahead 3 s
    static constexpr float kStep = 0.05f;
    // A person reacts in a tenth of a second or so: planning every other frame is quick enough.
    static constexpr int kPlanEvery = 2;

    // Every course in step, so that each step of all of them is one vector operation.
    using Across = std::array<float, kCourses>;

    void Plan(const PlayerControl& ship, float radius, float elapsed);
    void Fly(float x, float rate, const PlayerControl& ship);
    void Score(float shipZ, float radius, float elapsed);
    // How many seats the HUD shows taken and free.
    void LookAtSeats();
    float Value(LaneView::Kind kind) const;
    glm::vec2 PointerAt(float x, float z) const;

    const Camera& camera_;
    LaneView view_;
    const UIManager& hud_;
    int takenSeats_ = 0;
    int freeSeats_ = 0;
    Across goals_{};
    std::array<Across, kSteps + 1> paths_{};  // the ship's x on each course at each step
    Across cost_{};
    Across hitAt_{};
    Across closest_{};
    Across closestAt_{};
    // Where obstacles have come through lately, fading: a player soon learns where they never come.
    Across heat_{};
    float goal_ = 0.0f;
    float sinceLook_ = 0.0f;
    int frame_ = 0;
    float screenLeft_ = 0.0f;
    float screenRight_ = 0.0f;
};
