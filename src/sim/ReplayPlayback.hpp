#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "sim/ReplayFormat.hpp"

// Walks a recording frame by frame: the actions taken before each frame, its input and its delta.
class ReplayPlayback {
public:
    // `source` names the recording in errors.
    ReplayPlayback(ReplayFormat::Recording recording, std::string source);

    const ReplayFormat::Header& Header() const { return recording_.header; }
    bool Done() const { return frame_ == recording_.frames; }
    // How long the next frame lasts; the playback must not be done.
    float NextDelta() const { return recording_.input[repeat_].delta; }

    struct Frame {
        InputSnapshot input;
        float delta;
    };
    // Hands the actions due before the next frame to `act`, in order, and gives that frame.
    // Throws ReplayFormat::Error when the recording has no frame left.
    Frame Next(const std::function<void(const SessionAction&)>& act);
    // Throws ReplayFormat::Error unless every frame has been played.
    void CheckDone() const;

private:
    ReplayFormat::Recording recording_;
    std::string source_;
    std::uint64_t frame_ = 0;
    std::size_t nextAction_ = 0;
    std::size_t repeat_ = 0;          // the input being played
    std::uint64_t repeatPlayed_ = 0;  // frames of it played so far
};
