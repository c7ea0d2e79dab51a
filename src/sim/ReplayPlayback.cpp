/*
 * Plays a recording forward once, moving its frame, action and repeat positions together.
 */
#include "sim/ReplayPlayback.hpp"

#include <utility>

ReplayPlayback::ReplayPlayback(ReplayFormat::Recording recording, std::string source)
    : recording_(std::move(recording)), source_(std::move(source)) {}

ReplayPlayback::Frame ReplayPlayback::Next(const std::function<void(const SessionAction&)>& act) {
    // Testing for equality is enough because actions are in frame order and no frame is skipped.
    while (nextAction_ < recording_.actions.size() && recording_.actions[nextAction_].frame == frame_)
        act(recording_.actions[nextAction_++].action);
    if (Done()) throw ReplayFormat::Error("the recording " + source_ + " ends before the session does");
    const ReplayFormat::Repeat& repeat = recording_.input[repeat_];
    // An entry with count 42 gives 42 frames; moving on at once keeps NextDelta on the coming
    // frame.
    if (++repeatPlayed_ == repeat.count) {
        ++repeat_;
        repeatPlayed_ = 0;
    }
    ++frame_;
    return {repeat.snapshot, repeat.delta};
}

void ReplayPlayback::CheckDone() const {
    if (!Done()) throw ReplayFormat::Error("the recording " + source_ + " goes on after the session ends");
}
