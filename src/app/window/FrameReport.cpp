/*
 * Collects two separate series, frame costs and intervals between shown frames, and boils them
 * down to one JSON line on request. Both have the same size limit and leave out their first
 * samples by the same rule. Json works on copies, so it changes nothing and can be asked for more
 * than once.
 */
#include "app/window/FrameReport.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace {
// The first frames build caches (the sky, buffers): leave a second of them out.
std::size_t Skipped(std::size_t count) { return std::min<std::size_t>(60, count / 2); }

// `values` sorted.
double Quantile(const std::vector<double>& values, int percent) {
    // Rounds the index down: with 200 values, 95 percent picks index 190. Needs at least one value
    // and a percentage below 100 to stay in range.
    return values[values.size() * static_cast<std::size_t>(percent) / 100];
}
}  // namespace

void FrameReport::Add(double frameMs, double drawMs, int drawCalls, std::size_t meshes) {
    // Past the limit new frames are dropped and the earliest kept; within it the space reserved at
    // construction means no reallocation disturbs the timing.
    if (frames_.size() < kMostFrames) frames_.push_back({frameMs, drawMs, drawCalls, meshes});
}

void FrameReport::AddInterval(double intervalMs, double periodMs) {
    if (intervals_.size() < kMostFrames) intervals_.push_back({intervalMs, periodMs});
}

std::string FrameReport::Json(ScreenSize screen, const std::string& gl) const {
    std::vector<double> frame, draw;
    double calls = 0.0, meshes = 0.0;
    int mostCalls = 0;
    // From 120 frames on 60 are left out, below that half: 10 frames lose 5, a single one is kept.
    for (std::size_t i = Skipped(frames_.size()); i < frames_.size(); ++i) {
        frame.push_back(frames_[i].frameMs);
        draw.push_back(frames_[i].drawMs);
        calls += frames_[i].drawCalls;
        meshes += static_cast<double>(frames_[i].meshes);
        mostCalls = std::max(mostCalls, frames_[i].drawCalls);
    }
    // Takes its values by copy because it sorts them. Without values it yields a JSON null.
    auto summary = [](std::vector<double> values) {
        nlohmann::ordered_json out;
        if (values.empty()) return out;
        std::sort(values.begin(), values.end());
        double sum = 0.0;
        for (double v : values) sum += v;
        out["mean"] = sum / static_cast<double>(values.size());
        out["p95"] = Quantile(values, 95);
        out["max"] = values.back();
        return out;
    };
    // With no frames the sums are 0 too, so dividing by 1 reports means of 0.
    const double n = frame.empty() ? 1.0 : static_cast<double>(frame.size());
    nlohmann::ordered_json line;
    line["size"] = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    line["gl"] = gl;
    line["frames"] = frame.size();
    line["frame_ms"] = summary(frame);
    line["draw_ms"] = summary(draw);
    line["draw_calls"] = {{"mean", calls / n}, {"max", mostCalls}};
    line["meshes_mean"] = meshes / n;

    std::vector<double> intervals;
    std::size_t steady = 0;
    long missed = 0;
    for (std::size_t i = Skipped(intervals_.size()); i < intervals_.size(); ++i) {
        const Interval& interval = intervals_[i];
        intervals.push_back(interval.ms);
        // At a period of 20 ms, 21 ms is steady; 60 ms is three periods and so two frames missed.
        // An interval of 8 ms rounds to 0 periods, and the max keeps that from counting as -1.
        if (std::abs(interval.ms - interval.periodMs) <= 0.1 * interval.periodMs) ++steady;
        // An interval of about k periods stands where k frames should have been shown.
        missed += std::max(0L, std::lround(interval.ms / interval.periodMs) - 1);
    }
    if (!intervals.empty()) {
        std::sort(intervals.begin(), intervals.end());
        line["interval_ms"] = {
            {"p50", Quantile(intervals, 50)},
            {"p99", Quantile(intervals, 99)},
            {"max", intervals.back()},
            {"within_10_percent", static_cast<double>(steady) / static_cast<double>(intervals.size())},
            {"missed", missed}};
    }
    return line.dump();
}
