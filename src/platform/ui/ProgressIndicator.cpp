#include "platform/ui/ProgressIndicator.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/GameTime.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/GameObject.hpp"

namespace {
// Bad values from the game or the designer: logged, then taken as the nearest good one.
float Checked(float value, float low, float high, const GameObject& object, const char* what) {
    if (value >= low && value <= high) return value;
    const float safe = std::isnan(value) ? low : std::fmin(std::fmax(value, low), high);
    Log::Line("progress indicator on " + object.Name() + ": " + what + " " + std::to_string(value) + " taken as " +
              std::to_string(safe));
    return safe;
}
}  // namespace

double ProgressIndicator::Now() const { return Time().time; }

float ProgressIndicator::Value() const {
    if (!IsAnimating()) return to_;
    const double done = (Now() - start_) / (end_ - start_);
    return from_ + (to_ - from_) * static_cast<float>(done);
}

// The end is compared as the task scheduler compares a due time, so both agree on the frame.
bool ProgressIndicator::IsAnimating() const { return animating_ && Now() < end_; }

void ProgressIndicator::SetValue(float value) {
    to_ = Checked(value, 0.0f, 1.0f, gameObject(), "value");
    animating_ = false;
}

void ProgressIndicator::AnimateTo(float target) {
    from_ = Value();
    to_ = Checked(target, 0.0f, 1.0f, gameObject(), "target");
    start_ = Now();
    end_ = start_ + duration_;
    animating_ = duration_ > 0.0f;
}

void ProgressIndicator::Stop() {
    to_ = Value();
    animating_ = false;
}

void ProgressIndicator::SetDuration(float seconds) {
    duration_ = Checked(seconds, 0.0f, std::numeric_limits<float>::max(), gameObject(), "duration");
}

void ProgressIndicator::OnActivate() {
    if (resetOnEnable_) SetValue(0.0f);
}

void ProgressIndicator::OnDeactivate() {
    if (resetOnDisable_) SetValue(0.0f);
}
