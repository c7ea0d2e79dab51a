#pragma once

class Button;

// How a button looks under the finger, for the eye alone: while held it sinks a little and
// lightens, and after the release it springs back with a small overshoot. Whether and what it
// clicks is ButtonDispatch's; the buttons here are compared by address, never used, since one
// may be gone by the next frame.
class PressLook {
public:
    static constexpr float kPressedScale = 0.93f;
    static constexpr float kSinkSeconds = 0.08f;
    static constexpr float kSpringSeconds = 0.35f;
    static constexpr float kLift = 0.2f;  // toward white, fully pressed

    struct Look {
        float scale = 1.0f;
        float lift = 0.0f;
    };
    // Held for `seconds`: from 1 down to kPressedScale, and there.
    static Look Held(float seconds);
    // `seconds` after a release at scale `from` (at least kPressedScale): from `from` back to
    // exactly 1 at kSpringSeconds, overshooting no further above 1 than `from` lay below it.
    static Look Released(float seconds, float from);

    // Once per drawn frame: the button held now (null: none), at `now` seconds of the front end's clock.
    void Update(const Button* held, double now);
    Look Of(const Button& button) const;

private:
    const Button* held_ = nullptr;
    const Button* released_ = nullptr;
    double heldSince_ = 0.0;
    double releasedAt_ = 0.0;
    float releasedFrom_ = 1.0f;
    double now_ = 0.0;
};
