/*
 * Keeps a phase, the set of reasons for being away, and whether the pause is the player's. A count
 * starts only from Paused with no reason left, and Update, called regularly, turns it into play.
 */
#include "app/window/PauseState.hpp"

#include <algorithm>
#include <cmath>

void PauseState::Pause() {
    phase_ = Phase::Paused;
    byPlayer_ = true;
}

void PauseState::Away(unsigned reason) {
    away_ |= reason;
    // Play, or a count under way, stops; the count starts again in full once the game is back.
    if (phase_ == Phase::Paused) return;
    phase_ = Phase::Paused;
    byPlayer_ = false;
}

void PauseState::Back(unsigned reason, double now) {
    // A reason never reported by Away is ignored, so it can't start a count.
    if (!(away_ & reason)) return;
    away_ &= ~reason;
    if (away_ == 0 && phase_ == Phase::Paused && !byPlayer_) StartCount(now);
}

void PauseState::GoOn(double now) {
    if (phase_ != Phase::Paused) return;
    byPlayer_ = false;
    if (away_ == 0) StartCount(now);
}

void PauseState::SkipCount() {
    if (phase_ == Phase::CountingDown) phase_ = Phase::Playing;
}

void PauseState::Update(double now) {
    if (phase_ == Phase::CountingDown && now >= countEnds_) phase_ = Phase::Playing;
}

int PauseState::Count(double now) const {
    if (phase_ != Phase::CountingDown) return 0;
    // Rounds up: 2.5 s left shows 3. The tiny minimum keeps 1 showing until Update ends the count.
    return static_cast<int>(std::ceil(std::max(countEnds_ - now, 1e-9)));
}

void PauseState::StartCount(double now) {
    phase_ = Phase::CountingDown;
    countEnds_ = now + kCountdownSeconds;
}
