#pragma once

#include "platform/scene/Component.hpp"

// A value from 0 to 1 that a ring, a bar or a scale shows: set at once, or animated linearly to a
// target over the indicator's own duration in seconds of game time. The value follows the game
// clock whenever it is read, so it is the same for every reader within a frame, lands exactly on
// the target once the duration has passed (in the same frame as a wait of that length), and runs
// on while the object is inactive.
class ProgressIndicator final : public Component {
public:
    float Value() const;
    // Ends a running animation.
    void SetValue(float value);
    // From the current value to `target` over Duration(); at once when the duration is 0.
    void AnimateTo(float target);
    // Ends a running animation; the value stays where it is.
    void Stop();
    bool IsAnimating() const;

    float Duration() const { return duration_; }
    // Read by the next AnimateTo; an animation already running keeps its own.
    void SetDuration(float seconds);

    // When on, the value drops to 0 (ending any animation) each time the object becomes active,
    // so that a pooled object starts empty on every spawn.
    void SetResetOnEnable(bool on) { resetOnEnable_ = on; }
    // The same, each time the object becomes inactive.
    void SetResetOnDisable(bool on) { resetOnDisable_ = on; }

    void OnActivate() override;
    void OnDeactivate() override;

private:
    double Now() const;

    float from_ = 0.0f;
    float to_ = 0.0f;
    double start_ = 0.0;
    double end_ = 0.0;
    float duration_ = 1.0f;
    bool animating_ = false;  // else the value is to_
    bool resetOnEnable_ = false;
    bool resetOnDisable_ = false;
};
