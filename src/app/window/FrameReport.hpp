#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/ScreenSize.hpp"

// Frame times and draw calls of a session, for --frame-stats: one JSON line at the end. A window's
// session adds the intervals between the frames it showed.
class FrameReport {
public:
    FrameReport() {
        frames_.reserve(kMostFrames);
        intervals_.reserve(kMostFrames);
    }

    // `frameMs` the CPU time of the whole frame, `drawMs` of drawing it (with the GPU's work
    // finished, which under llvmpipe is CPU time too).
    void Add(double frameMs, double drawMs, int drawCalls, std::size_t meshes);
    // The time from the frame shown before to this one, and the period the frames were paced at.
    void AddInterval(double intervalMs, double periodMs);
    std::string Json(ScreenSize screen, const std::string& gl) const;

private:
    static constexpr std::size_t kMostFrames = 1 << 16;
    struct Frame {
        double frameMs;
        double drawMs;
        int drawCalls;
        std::size_t meshes;
    };
    struct Interval {
        double ms;
        double periodMs;
    };
    std::vector<Frame> frames_;
    std::vector<Interval> intervals_;
};
