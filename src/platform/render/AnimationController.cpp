/*
 * Keeps an index into the list of state names and the game time at which that state was entered.
 * Time in state is derived from that stamp on request, so nothing is updated per frame.
 */
#include "platform/render/AnimationController.hpp"

#include <algorithm>

#include "platform/core/GameTime.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/GameObject.hpp"

void AnimationController::AddState(std::string name) {
    // Only the first state starts the clock; later additions leave the current state's time alone.
    if (states_.empty()) enteredAt_ = Time().time;
    states_.push_back(std::move(name));
}

void AnimationController::Play(std::string_view state) {
    const auto found = std::find(states_.begin(), states_.end(), state);
    if (found == states_.end()) {
        Log::Line("animation controller of " + gameObject().Name() + " has no state " + std::string(state));
        return;
    }
    current_ = static_cast<std::size_t>(found - states_.begin());
    enteredAt_ = Time().time;
}

const std::string& AnimationController::CurrentState() const {
    static const std::string none;
    return states_.empty() ? none : states_[current_];
}

// Subtracts in double before narrowing, so short times stay precise late in a long game.
float AnimationController::TimeInState() const { return static_cast<float>(Time().time - enteredAt_); }

void AnimationController::OnActivate() {
    if (restartOnEnable_) enteredAt_ = Time().time;
}
